// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "synth.h"

namespace soundgen {

struct SoundRecipe {
    const char* file;
    Buffer (*make)();
    // Level of the loudest sample; the quiet, close-up sounds sit lower.
    double peakDb;
};

// Every sound the program plays, in the order they are written.
std::span<const SoundRecipe> Catalogue();

// The care buttons: longer sounds of the keeper's hands.
Buffer SeedsIntoDish();
Buffer WaterIntoBottle();
Buffer SandSweptAndPoured();

// The hamster's own small noises, repeated every few hundred milliseconds.
Buffer Crunch();
Buffer DripAndLick();
Buffer ScratchInSand();
Buffer BeddingRustle();
Buffer WheelSqueakAndRattle();
Buffer GnawOnBar();

}  // namespace soundgen
