// SPDX-License-Identifier: MIT
#include "sounds.h"

namespace soundgen {

// The static table outlives the call, so the returned span stays valid. A peakDb of -8 sets the
// loudest sample to 10^(-8/20) ≈ 0.40 of full scale.
std::span<const SoundRecipe> Catalogue() {
    static constexpr SoundRecipe kSounds[] = {
        {"food0.wav", SeedsIntoDish, -3.0},
        {"water0.wav", WaterIntoBottle, -3.0},
        {"toilet0.wav", SandSweptAndPoured, -4.0},
        {"food.wav", Crunch, -4.0},
        {"water.wav", DripAndLick, -5.0},
        {"toilet.wav", ScratchInSand, -8.0},
        {"hide.wav", BeddingRustle, -6.0},
        {"car.wav", WheelSqueakAndRattle, -5.0},
        {"gari.wav", GnawOnBar, -4.0},
    };
    return kSounds;
}

}  // namespace soundgen
