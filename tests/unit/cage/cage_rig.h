// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "cage/cage_engine.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_store.h"
#include "fakes/recording_view.h"
#include "fakes/scripted_random.h"
#include "unit/cage/code_printers.h"

namespace pikorino::cage_test {

using fakes::EventLog;
using fakes::LoggingSound;
using fakes::RecordingView;

// No cell of the cage lies more than 17 steps from a walk target. A walk takes two ticks a
// step, at most one more to set the hamster down where a walk can start and one to notice the
// arrival.
inline constexpr int kWalkTicks = 2 * 17 + 2;

// u for which R(n) gives v.
inline double UR(int n, int v) {
    return v == n ? 1.0 - 1e-9 : static_cast<double>(v) / n;
}
// u for which F(n) gives v.
inline double UF(int n, int v) {
    return (v + 0.5) / n;
}

// The cage map as the program builds it once.
inline const CageMap& BuiltCageMap() {
    static const CageMap map = [] {
        CageMap built;
        built.BuildCageMap();
        return built;
    }();
    return map;
}

// One house window's engine over a scripted world: the real cage map, sound on, the hamster
// at its start position with plenty of every need.
struct CageRig {
    explicit CageRig(int slot = 1) : slot(slot) {
        state.flg_Sound = 1;
        pet.PosX = 64;
        pet.PosY = 144;
        pet.Needs = {100, 100, 100};
        pet.Exercise = 10000;
        pet.val_Love = 10;
    }

    std::vector<std::string> Events() { return log.Take(); }
    // The frames drawn, "sheet/frame", without positions.
    std::vector<std::string> Draws() {
        std::vector<std::string> draws;
        for (const std::string& e : log.Take()) {
            if (e.starts_with("draw ")) {
                draws.push_back(e.substr(5, e.find(" at ") - 5));
            }
        }
        return draws;
    }
    std::vector<bool> Timers() const {
        std::vector<bool> on;
        for (int t = 1; t <= 6; ++t) {
            on.push_back(engine.TimerEnabled(t));
        }
        return on;
    }
    // Inside the map and on a cell where the hamster may stand.
    bool OnFreeCell() const { return BuiltCageMap().At(pet.PosX, pet.PosY) == 0; }
    // Leaves only the given timers on.
    void OnlyTimers(std::initializer_list<int> on) {
        for (int t = 1; t <= 6; ++t) {
            engine.SetTimerEnabled(t, false);
        }
        for (int t : on) {
            engine.SetTimerEnabled(t, true);
        }
    }

    int slot;
    ProgramState state;
    PetState& pet = state.Pet(slot);
    fakes::FixedClock clock;
    fakes::ScriptedRandom random;
    fakes::MemoryStore store;
    EventLog log;
    LoggingSound sound{log};
    Context ctx{state, clock, random, store, sound};
    RecordingView view{log, pet};
    CageEngine engine{slot, ctx, view, BuiltCageMap()};
};

}  // namespace pikorino::cage_test
