// SPDX-License-Identifier: MIT
#include "cage/cage_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pikorino {
namespace {

// Builds a CageMap and checks At against hand-picked cells, then against a full model of the grid.
// In the model, lattice points, where both x and y are multiples of 8, are free only within fixed
// x ranges per row. Cells off the lattice are blocked only on the wall lines. The blocked total
// must come to 3489, and any cell outside the grid reads as blocked.
CageMap Built() {
    CageMap map;
    map.BuildCageMap();
    return map;
}

TEST(CageMap, AnswersTheKnownCellsAroundWallsHouseAndDish) {
    const CageMap map = Built();
    struct Case {
        int x, y, expected;
    };
    const Case cases[] = {
        {40, 88, 0},
        {32, 88, 1},
        {152, 136, 0},
        {160, 136, 0},
        {160, 128, 1},
        {36, 100, 0},
        {36, 48, 1},
        {200, 192, 1},
        {200, 200, 0},
        {200, 184, 0},
        {208, 104, 0},
        {208, 128, 1},
        {208, 80, 1},
        {0, 47, 0},
        {272, 47, 0},
        {16, 47, 0},
        {16, 48, 1},
        {8, 48, 1},
        {8, 47, 0},
        {272, 224, 1},
        // Outside the grid counts as blocked.
        {-1, 100, 1},
        {273, 100, 1},
        {100, -1, 1},
        {100, 225, 1},
    };
    // The stream suffix prints the coordinates, so a failure names the cell; EXPECT keeps checking
    // the remaining cases.
    for (const Case& c : cases) {
        EXPECT_EQ(map.At(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

// Free x ranges of the floor lattice (multiples of 8), row by row.
std::vector<std::pair<int, int>> FreeLatticeRanges(int y) {
    // Rows 0 to 40 are free across the whole width.
    if (y <= 40) {
        return {{0, 272}};
    }
    // Lattice rows 48 to 80 and 208 and below hold no free point at all.
    if (y <= 80 || y >= 208) {
        return {};
    }
    if (y <= 120) {
        return {{40, 152}, {200, 216}};
    }
    if (y == 128) {
        return {{40, 152}};
    }
    if (y == 192) {
        return {{40, 184}};
    }
    // Covers lattice rows 136 to 184 and row 200; rows 128 and 192 are shorter and handled above.
    return {{40, 248}};
}

// Off the lattice only the wall lines block.
bool OnWallLine(int x, int y) {
    const auto listed = [](int v, std::initializer_list<int> values) {
        return std::find(values.begin(), values.end(), v) != values.end();
    };
    // Vertical wall columns count only from y 48 down, and horizontal wall rows only from x 16
    // across.
    return (listed(x, {0, 8, 16, 24, 32, 256, 264, 272}) && y >= 48) ||
           (listed(y, {48, 56, 64, 72, 80, 208, 216, 224}) && x >= 16);
}

TEST(CageMap, MatchesTheFloorLatticeAndTheWallLinesEverywhere) {
    const CageMap map = Built();
    for (int y = 0; y < CageMap::kHeight; ++y) {
        for (int x = 0; x < CageMap::kWidth; ++x) {
            bool blocked = OnWallLine(x, y);
            // The lattice rule overrides the wall lines. For example, (32, 88) lies on wall column
            // 32 and in row 88, whose free range starts at 40, so it is blocked; (40, 88) is free.
            if (x % 8 == 0 && y % 8 == 0) {
                const auto ranges = FreeLatticeRanges(y);
                blocked = std::none_of(ranges.begin(), ranges.end(), [x](const auto& r) {
                    return x >= r.first && x <= r.second;
                });
            }
            // ASSERT stops at the first wrong cell instead of reporting every cell of the grid.
            ASSERT_EQ(map.At(x, y), blocked ? 1 : 0) << x << ", " << y;
        }
    }
    EXPECT_EQ(map.BlockedCount(), 3489);
}

}  // namespace
}  // namespace pikorino
