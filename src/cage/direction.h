// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace pikorino {

// Which way a step goes, in the cage and on the desktop alike.
enum class Direction : std::int16_t {
    None = 0,  // no step chosen yet
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    InPlace = 5,  // the roaming hamster grooms where it sits; a wander draw of it stays put
};

constexpr bool IsVertical(Direction dir) {
    return dir == Direction::Up || dir == Direction::Down;
}

constexpr bool IsHorizontal(Direction dir) {
    return dir == Direction::Left || dir == Direction::Right;
}

}  // namespace pikorino
