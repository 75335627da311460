// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace pikorino {

// What the friendly hamster does close to the hand in play mode. PlayState holds one of these,
// or below them the direction of the step under way.
enum class PlayReaction : std::int16_t {
    EatFromHand = 5,
    Look = 7,
    WashFace = 8,
    LookUp = 9,
    StandUp = 10,
    Groom = 11,
    // Slot 2 only: bites the hand, hangs from it, lets go and falls.
    Bite = 12,
    Hang = 13,
    LetGo = 14,
    Fall = 15,
    Land = 16,
};

}  // namespace pikorino
