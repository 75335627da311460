// SPDX-License-Identifier: MIT
#pragma once

#include "core/context.h"
#include "fakes/fake_shell.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_store.h"
#include "fakes/recording_sound.h"
#include "fakes/scripted_random.h"

namespace pikorino::fakes {

// One program's worth of state with every outside seam faked.
struct TestWorld {
    ProgramState state;
    FixedClock clock;
    ScriptedRandom random;
    MemoryStore store;
    RecordingSound sound;
    FakeShell shell;
    Context ctx{state, clock, random, store, sound};
};

}  // namespace pikorino::fakes
