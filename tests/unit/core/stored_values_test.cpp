// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/naming.h"
#include "core/options.h"
#include "core/startup.h"
#include "core/store_keys.h"
#include "fakes/test_world.h"

namespace pikorino {
namespace {

using fakes::TestWorld;

// Two kept hamsters whose stored values make a load that changes nothing: recent dates, the
// dish, bottle and toilet all cared for.
void StoreTwoHamsters(TestWorld& w) {
    // A tenth of a day old, so no day tick is due, in the same regional text form start-up parses.
    const std::string recent = RegionalDateText(w.clock.now - 0.1);
    for (const char* s : {"setting", "setting2"}) {
        const std::pair<const char*, std::string> values[] = {
            {keys::kFlgGame, "True"},      {keys::kHamName, "Hamu"},
            {keys::kCntMove, "2500"},      {keys::kCntClick, "90"},
            {keys::kValLove, "20"},        {keys::kWleft, "1500"},
            {keys::kWtop, "1500"},         {keys::kFlgFood, "True"},
            {keys::kFlgWater, "True"},     {keys::kFlgToilet, "True"},
            {keys::kLastdate, recent},     {keys::kLastdate2, recent},
            {keys::kLastdate3[0], recent}, {keys::kLastdate3[1], recent},
            {keys::kLastdate3[2], recent}, {keys::kLastdate4, recent},
            {keys::kValState, "0"},        {keys::kValAge, "0"},
        };
        for (const auto& [key, text] : values) {
            w.store.Put(s, key, text);
        }
    }
    // Program-wide options live only in section "setting".
    w.store.Put("setting", keys::kFlgSound, "1");
    w.store.Put("setting", keys::kWpos, "0");
}

enum class Outcome { kLoads, kRunsAway, kFailedLoad };

// Lets EXPECT_STREQ print outcomes as words. The "?" after the switch covers a value outside the
// enum.
const char* Name(Outcome o) {
    switch (o) {
        case Outcome::kLoads:
            return "loads";
        case Outcome::kRunsAway:
            return "runs away";
        case Outcome::kFailedLoad:
            return "failed load";
    }
    return "?";
}

// Start-up as the splash tick runs it: the ran-away dialog's OK forgets the hamster.
Outcome StartUp(TestWorld& w) {
    // Every random draw returns 0.95.
    w.random.values.assign(8, 0.95);
    w.shell.onRanAwayDialog = [&w](int) { ForgetRanAwayPet(w.ctx); };
    if (StartPets(w.ctx, w.shell)) {
        return Outcome::kLoads;
    }
    // StartPets returning false is taken as a failed load when the shell's first event is
    // "failure", and as a run-away otherwise.
    return w.shell.events.front() == "failure" ? Outcome::kFailedLoad : Outcome::kRunsAway;
}

struct Edit {
    const char* key;
    // nullopt: the key is missing.
    std::optional<std::string> text;
    // Edits default to slot one's section; a nullopt text deletes the key instead of writing it.
    const char* section = "setting";
};

struct StoredValueCase {
    std::vector<Edit> edits;
    Outcome outcome;
    // What the first edited key holds after start-up has saved ("(missing)" when a run-away
    // took the section; empty: only the outcome is checked).
    std::string saved;
};

// The missing-Lastdate case below shows the fake clock reads 01/05/27 10:00:00. That makes
// 2027-01-03 10:00 exactly two days earlier, enough for a day tick to read ValState.
const std::string kTwoDaysAgo = RegionalDateText(DateFromParts({2027, 1, 3, 10, 0, 0}));

TEST(StoredValues, EveryKeyWithGarbageMissingOutOfRangeOrHugeEndsInADefaultARepairOrTheFailure) {
    using O = Outcome;
    // Worked readings: "2.5" rounds half to even, giving 2. "2147483647.5" rounds to 2147483648,
    // which is past int32, so the default is used. Love 0 or below makes slot one run away, so its
    // section is missing, yet the outcome is still a load because slot two opens. "02/30/27" rolls
    // over to 03/02/27, while a bad month, a weekday or an embedded NUL fails the whole load.
    // 70000 is rejected for ValState and flg_Sound. Wpos "x" is left as written.
    const std::vector<StoredValueCase> cases = {
        {{{keys::kFlgGame, "yes", "setting2"}}, O::kLoads, "True"},
        {{{keys::kFlgGame, "", "setting2"}, {keys::kHamName, "", "setting2"}}, O::kLoads, "False"},
        {{{keys::kFlgGame, "2"}}, O::kLoads, "2"},
        {{{keys::kCntMove, "lots"}}, O::kLoads, "1000"},
        {{{keys::kCntMove, std::nullopt}}, O::kLoads, "1000"},
        {{{keys::kCntMove, "-2147483648"}}, O::kLoads, "-2147483648"},
        {{{keys::kCntMove, "2147483647.5"}}, O::kLoads, "1000"},
        {{{keys::kCntMove, "1e300"}}, O::kLoads, "1000"},
        {{{keys::kCntMove, "2.5"}}, O::kLoads, "2"},
        {{{keys::kCntClick, ""}}, O::kLoads, "100"},
        {{{keys::kCntClick, std::nullopt}}, O::kLoads, "100"},
        {{{keys::kCntClick, "-7"}}, O::kLoads, "-7"},
        {{{keys::kCntClick, "99999999999"}}, O::kLoads, "100"},
        {{{keys::kValLove, "lots"}}, O::kLoads, "10"},
        {{{keys::kValLove, std::nullopt}}, O::kLoads, "10"},
        {{{keys::kValLove, "0"}}, O::kLoads, "(missing)"},
        {{{keys::kValLove, "-1e9"}}, O::kLoads, "(missing)"},
        {{{keys::kValLove, "2147483647"}}, O::kLoads, "2147483647"},
        {{{keys::kValLove, "2147483648"}}, O::kLoads, "10"},
        {{{keys::kWleft, "abc"}}, O::kLoads, "6870"},
        {{{keys::kWleft, std::nullopt}}, O::kLoads, "6870"},
        {{{keys::kWleft, "-1e308"}}, O::kLoads, "6870"},
        {{{keys::kWtop, "1e999"}}, O::kLoads, "5055"},
        {{{keys::kFlgFood, "maybe"}}, O::kLoads, "False"},
        {{{keys::kFlgFood, ""}}, O::kLoads, "False"},
        {{{keys::kFlgToilet, "yes"}}, O::kLoads, "True"},
        {{{keys::kFlgFood, "2"}}, O::kLoads, "True"},
        {{{keys::kFlgFood, std::nullopt}}, O::kLoads, "False"},
        {{{keys::kFlgWater, " tRuE "}}, O::kLoads, "True"},
        {{{keys::kFlgToilet, std::nullopt}}, O::kLoads, "True"},
        {{{keys::kLastdate, "yesterday"}}, O::kFailedLoad, ""},
        {{{keys::kLastdate, "13/01/27 10:00:00"}}, O::kFailedLoad, ""},
        {{{keys::kLastdate, std::string("01/05/27 10:00:00\0 later", 24)}}, O::kFailedLoad, ""},
        {{{keys::kLastdate, "02/30/27 10:00:00"}}, O::kLoads, "03/02/27 10:00:00"},
        {{{keys::kLastdate, std::nullopt}}, O::kLoads, "01/05/27 10:00:00"},
        {{{keys::kLastdate2, "Tue 01/05/27 10:00:00"}}, O::kFailedLoad, ""},
        {{{keys::kLastdate3[1], "x"}}, O::kFailedLoad, ""},
        {{{keys::kLastdate4, "x", "setting2"}}, O::kFailedLoad, ""},
        {{{keys::kValState, "x"}}, O::kLoads, "0"},
        {{{keys::kValState, "x"}, {keys::kLastdate4, kTwoDaysAgo}}, O::kLoads, "0"},
        {{{keys::kValState, "70000"}, {keys::kLastdate4, kTwoDaysAgo}}, O::kLoads, "0"},
        {{{keys::kValState, "9"}, {keys::kLastdate4, kTwoDaysAgo}}, O::kLoads, "9"},
        {{{keys::kValAge, "x"}}, O::kLoads, "0"},
        {{{keys::kFlgSound, "x"}}, O::kLoads, "1"},
        {{{keys::kFlgSound, "70000"}}, O::kLoads, "1"},
        {{{keys::kFlgSound, "2"}}, O::kLoads, "2"},
        {{{keys::kWpos, "x"}}, O::kLoads, "x"},
    };
    for (const auto& c : cases) {
        // Only the first edit's key is checked after start-up. Later edits only set up the
        // conditions for it.
        const Edit& first = c.edits.front();
        SCOPED_TRACE(std::string(first.section) + "/" + first.key + " = " +
                     first.text.value_or("(missing)"));
        TestWorld w;
        StoreTwoHamsters(w);
        for (const auto& e : c.edits) {
            if (e.text) {
                w.store.Put(e.section, e.key, *e.text);
            } else {
                w.store.Delete(e.section, e.key);
            }
        }

        const Outcome outcome = StartUp(w);

        EXPECT_STREQ(Name(outcome), Name(c.outcome));
        // An empty expected text means only the outcome is checked, as for the failed loads.
        if (!c.saved.empty()) {
            EXPECT_EQ(w.store.Get(first.section, first.key).value_or("(missing)"), c.saved);
        }
    }
}

TEST(StoredValues, AnUnreadableKeepOnTopOptionCountsAsOff) {
    fakes::MemoryStore store;
    // Garbage, empty text, an out-of-range number and a huge one all read as 0, keep-on-top off.
    for (const char* text : {"x", "", "70000", "1e300"}) {
        store.Put("setting", keys::kWpos, text);
        EXPECT_EQ(ReadWpos(store), 0) << text;
    }
}

struct ClockCase {
    const char* what;
    // The clock's move since every stored date was written, in days.
    double jump;
    int love;
    Outcome outcome;
    std::int32_t age;
    std::int32_t expectedLove;
};

// A clock set back leaves the stored dates in the future: nothing is charged and the days kept
// count below zero. A clock set forward charges the whole absence at once.
TEST(StoredValues, AClockSetBackOrForwardByYearsChargesOnlyAbsenceForward) {
    const ClockCase cases[] = {
        {"back five years", -1826, 20, Outcome::kLoads, -1826, 20},
        {"back one hour", -1.0 / 24, 20, Outcome::kLoads, 0, 20},
        {"forward two years, much friendliness", 730, 100000, Outcome::kLoads, 730, 99270},
        {"forward five years", 1826, 20, Outcome::kRunsAway, 1826, 20 - 1826},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        StoreTwoHamsters(w);
        // Love is set per case so a long absence can either be absorbed or drive the pet to run
        // away.
        w.store.Put("setting", keys::kValLove, std::to_string(c.love));
        // Everything stored at the same moment, one hundredth of a day before the clock moved.
        const std::string then = RegionalDateText(w.clock.now - 0.01);
        for (const char* s : {"setting", "setting2"}) {
            for (const char* key : {keys::kLastdate, keys::kLastdate2, keys::kLastdate3[0],
                                    keys::kLastdate3[1], keys::kLastdate3[2], keys::kLastdate4}) {
                w.store.Put(s, key, then);
            }
        }
        // The clock moves only after all dates are written, so every date sits jump + 0.01 days
        // behind it, or ahead of it when jump is negative.
        w.clock.now += c.jump;

        EXPECT_STREQ(Name(StartUp(w)), Name(c.outcome));
        EXPECT_EQ(w.state.Pet(1).val_Age, c.age);
        // Forward 730 days charges 1 love per day: 100000 - 730 = 99270. Forward 1826 drives love
        // from 20 to -1806, so slot one runs away. Back one hour gives an age of 0, while back
        // five years counts -1826.
        EXPECT_EQ(w.state.Pet(1).val_Love, c.expectedLove);
    }
}

}  // namespace
}  // namespace pikorino
