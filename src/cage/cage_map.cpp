// SPDX-License-Identifier: MIT
#include "cage/cage_map.h"

namespace pikorino {

void CageMap::BuildCageMap() {
    // Left and right walls.
    for (int x : {0, 8, 16, 24, 32, 256, 264, 272}) {
        for (int y = 48; y <= 224; ++y) {
            Block(x, y);
        }
    }
    // Back wall (with the lower part of the wheel's place) and front wall.
    for (int y : {48, 56, 64, 72, 80, 208, 216, 224}) {
        for (int x = 16; x <= 272; ++x) {
            Block(x, y);
        }
    }
    // The house, left and right of its door.
    for (int x : {160, 168, 176, 184, 192, 224, 232, 240, 248, 256, 264, 272}) {
        for (int y = 64; y <= 128; y += 8) {
            Block(x, y);
        }
    }
    // The house's front edge, closing the door opening below.
    for (int x = 160; x <= 272; x += 8) {
        Block(x, 128);
    }
    // The rim of the food dish.
    for (int x = 192; x <= 272; x += 8) {
        Block(x, 192);
    }
}

std::int16_t CageMap::At(int x, int y) const {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) {
        return 1;
    }
    return cells_[static_cast<std::size_t>(x) * kHeight + y] ? 1 : 0;
}

int CageMap::BlockedCount() const {
    return static_cast<int>(cells_.count());
}

}  // namespace pikorino
