// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "core/clock.h"
#include "core/pet_state.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "core/sound.h"

namespace pikorino {

// What every rule reaches besides its own window: the state, time, chance, the store and sound.
struct Context {
    ProgramState& state;
    const Clock& clock;
    Random& random;
    SettingsStore& store;
    SoundPlayer& sound;

    // Plays only while sound is switched on (flg_Sound 1).
    void PlaySound(std::string_view name) {
        if (state.flg_Sound == 1) {
            sound.Play(name);
        }
    }
};

}  // namespace pikorino
