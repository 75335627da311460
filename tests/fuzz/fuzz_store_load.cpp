// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/naming.h"
#include "core/settings_store.h"
#include "core/startup.h"
#include "core/store_keys.h"
#include "core/text_forms.h"
#include "fakes/test_world.h"
#include "fuzz_check.h"
#include "store_text.h"

using pikorino::fuzz::Require;

namespace pikorino {
namespace {

const char* const kDateKeys[] = {keys::kLastdate,     keys::kLastdate2,    keys::kLastdate3[0],
                                 keys::kLastdate3[1], keys::kLastdate3[2], keys::kLastdate4};

bool Saw(const fakes::FakeShell& shell, std::string_view event) {
    return std::find(shell.events.begin(), shell.events.end(), event) != shell.events.end();
}

bool ReadsAsDate(const fakes::MemoryStore& store, const char* section, const char* key) {
    const auto text = store.Get(section, key);
    return text && ParseRegionalDate(*text);
}

// One start-up on the store: the naming dialog is closed without a name and the ran-away
// dialog's OK forgets the hamster, as a user would. Checks that it ended in one of the ways a
// start-up may end, and returns the store it left.
fakes::MemoryStore StartUp(const fakes::MemoryStore& before, bool& failed) {
    fakes::TestWorld w;
    w.store = before;
    // Day ticks of the health update draw at most twice per load; alternate sick and well.
    for (int i = 0; i < 64; ++i) {
        w.random.values.push_back(i % 2 == 0 ? 0.05 : 0.95);
    }
    w.shell.onRanAwayDialog = [&w](int) { ForgetRanAwayPet(w.ctx); };

    // Nothing a start-up reads may escape it: an unreadable value is repaired or fails the load.
    const bool started = StartPets(w.ctx, w.shell);

    failed = Saw(w.shell, "failure");
    if (started) {
        for (int slot : {1, 2}) {
            Require(!w.state.Pet(slot).flg_Game || w.shell.open[slot - 1],
                    "no window opens on a hamster that was not loaded");
        }
    }
    Require(started != w.shell.ended, "a start-up either runs on or has ended the program");
    if (failed) {
        Require(!started && w.shell.events.back() == "end", "a failed load ends the program");
        for (const char* s : {"setting", "setting2"}) {
            for (const char* key : kDateKeys) {
                Require(!w.store.Has(s, key), "a failed load removes every stored date");
            }
        }
    } else if (!started) {
        Require(Saw(w.shell, "ranaway 1") || Saw(w.shell, "ranaway 2"),
                "a load ends the program only by a failure or a hamster running away");
    } else {
        for (int slot : {1, 2}) {
            const char* s = SectionOf(slot);
            const bool kept = w.state.Pet(slot).flg_Game;
            Require(w.shell.open[slot - 1] == kept, "exactly the kept hamsters get a window");
            if (!kept) {
                continue;
            }
            for (const char* key : {keys::kCntMove, keys::kCntClick, keys::kValLove}) {
                Require(IsWholeNumberText(w.store.Get(s, key).value_or("")),
                        "a kept hamster's totals are saved as 32-bit numbers");
            }
            for (const char* key : {keys::kWleft, keys::kWtop}) {
                Require(ParseNumber(w.store.Get(s, key).value_or("")).has_value(),
                        "a kept hamster's window position is saved as a number");
            }
            for (const char* key : kDateKeys) {
                Require(ReadsAsDate(w.store, s, key), "a kept hamster's dates are saved readable");
            }
        }
    }
    return w.store;
}

}  // namespace
}  // namespace pikorino

// The whole settings file as outside input: start-up takes defaults, repairs, lets a hamster
// run away or takes the failure path, and whatever it left starts up again without failing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pikorino;
    const auto store =
        fuzz::StoreFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    bool failed = false;
    const auto saved = StartUp(store, failed);
    // After a failure too: the failure path removes the dates, the only values it is for, so
    // no stored value can lock the user out.
    StartUp(saved, failed);
    Require(!failed, "what a start-up left starts up again");
    return 0;
}
