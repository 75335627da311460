// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace pikorino {

// The hamster's sprite sheets by the number the behaviour draws them with and their files are
// named by. Unscoped: the window's drawing call takes the number, with -1 for no hamster.
enum Sheet : std::int16_t {
    WalkDown = 0,
    WalkUp = 1,
    WalkLeft = 2,
    WalkRight = 3,
    Eat = 4,
    RunInWheel = 5,
    OnToilet = 6,
    LookAround = 7,
    WashFace = 8,
    Stretch = 9,
    LookUp = 10,
    StandBack = 11,
    Burrow = 12,
    BarrelPlay = 13,
    DigSand = 14,
    Groom = 15,
    ComeOut = 16,
    HangByTeeth = 17,
    FallAndLand = 18,
};

}  // namespace pikorino
