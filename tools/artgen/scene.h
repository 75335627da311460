// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

namespace artgen {

// The pictures of one slot as the program loads them.
struct SlotPictures {
    int slot;
    QImage cage, toilet, water, food, car, house;
    std::vector<QImage> sheets;
};
SlotPictures LoadSlotPictures(int slot);

struct SceneState {
    int sheet = 0;  // -1: no hamster
    int frame = 1;
    QPoint pos{64, 144};
    bool winter = false;
    bool food = true, water = true, toiletClean = true;
};

// Lays the layers one over the other as the house window does, with the same two-pass
// mask-and-image raster operations, so the review shows exactly what the program will.
QImage ComposeScene(const SlotPictures& pictures, const SceneState& state);

}  // namespace artgen
