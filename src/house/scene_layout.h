// SPDX-License-Identifier: MIT
#pragma once

// The one table of the sprite sheets and of where the cage scene lays every picture: the
// program composes by it, the artwork generator draws by it and the asset tests check by it.

#include <array>
#include <cstddef>

#include "cage/sheet.h"

namespace pikorino {

struct ScenePoint {
    int x = 0;
    int y = 0;
};

struct CellSize {
    int width = 0;
    int height = 0;
};

// One sprite sheet: frames side by side in the top row, each frame's mask below it.
struct SheetLayout {
    CellSize cell;
    int frames = 0;
};

// A one-row picture of equal cells and where the scene puts it.
struct ItemLayout {
    ScenePoint point;
    CellSize cell;
    int cells = 0;
};

inline constexpr int kSceneWidth = 294;
inline constexpr int kSceneHeight = 221;
inline constexpr CellSize kCaseSize{290, 217};

// The toilet's cells are clean and soiled; the last cell of the others masks the cells before.
inline constexpr ItemLayout kToiletLayout{{30, 183}, {98, 33}, 2};
inline constexpr ItemLayout kWaterLayout{{245, 59}, {44, 94}, 3};
inline constexpr ItemLayout kFoodLayout{{193, 173}, {68, 41}, 3};
inline constexpr ItemLayout kCarLayout{{35, 0}, {118, 122}, 2};

// Below this line the hamster stands in front of the barrel.
inline constexpr int kBarrelFrontEdgeY = 160;

inline constexpr int kMaxSheets = FallAndLand + 1;

// A sheet's cells in each slot's window; no frames: the slot has no such sheet.
struct SheetRow {
    Sheet sheet;
    SheetLayout slot1;
    SheetLayout slot2;
};

inline constexpr std::array<SheetRow, kMaxSheets> kSheetTable{{
    {WalkDown, {{46, 64}, 2}, {{42, 52}, 2}}, {WalkUp, {{44, 60}, 2}, {{37, 56}, 2}},
    {WalkLeft, {{83, 40}, 2}, {{71, 39}, 2}}, {WalkRight, {{83, 40}, 2}, {{71, 39}, 2}},
    {Eat, {{57, 48}, 2}, {{53, 44}, 2}},      {RunInWheel, {{82, 44}, 2}, {{78, 51}, 2}},
    {OnToilet, {{47, 51}, 2}, {{40, 47}, 2}}, {LookAround, {{47, 66}, 2}, {{43, 64}, 2}},
    {WashFace, {{56, 49}, 2}, {{55, 40}, 2}}, {Stretch, {{72, 61}, 2}, {{60, 56}, 2}},
    {LookUp, {{42, 71}, 2}, {{55, 49}, 2}},   {StandBack, {{41, 71}, 2}, {{34, 72}, 2}},
    {Burrow, {{99, 48}, 3}, {{74, 40}, 3}},   {BarrelPlay, {{93, 97}, 5}, {{93, 102}, 5}},
    {DigSand, {{44, 49}, 2}, {{51, 58}, 2}},  {Groom, {{53, 54}, 3}, {{52, 49}, 2}},
    {ComeOut, {{48, 56}, 4}, {{39, 54}, 4}},  {HangByTeeth, {}, {{46, 95}, 2}},
    {FallAndLand, {}, {{71, 57}, 3}},
}};

// A frame of a sheet, counted from 1.
struct SheetFrame {
    Sheet sheet;
    int frame = 0;
};

// The roaming window's pictures walk0..walk9 as cut from the sheets: walking down, up, left and
// right, then grooming, two frames each.
inline constexpr std::array<SheetFrame, 10> kRoamingFrames{{
    {WalkDown, 1},
    {WalkDown, 2},
    {WalkUp, 1},
    {WalkUp, 2},
    {WalkLeft, 1},
    {WalkLeft, 2},
    {WalkRight, 1},
    {WalkRight, 2},
    {Groom, 1},
    {Groom, 2},
}};

// Everything in which the two house windows' scenes differ.
struct SceneLayout {
    // Sheets 0..sheets-1 exist; the rest of the table is empty.
    int sheets = 0;
    std::array<SheetLayout, kMaxSheets> sheet{};
    // Three rows of an image cell with its mask cell to the right.
    CellSize houseCell;
    ScenePoint housePoint;
    // The barrel is placed by its top-left corner; its cell is the BarrelPlay sheet's.
    ScenePoint barrelPoint;
    // Coming out of the house always lands here.
    ScenePoint houseExitPoint;
};

// One slot's column of the sheet table.
constexpr std::array<SheetLayout, kMaxSheets> SheetsOfSlot(int slot) {
    std::array<SheetLayout, kMaxSheets> sheets{};
    for (std::size_t n = 0; n < sheets.size(); ++n) {
        sheets[n] = slot == 1 ? kSheetTable[n].slot1 : kSheetTable[n].slot2;
    }
    return sheets;
}

// How many sheets a slot has, provided they all come before those it lacks; -1 otherwise.
constexpr int SheetCountOfSlot(int slot) {
    const std::array<SheetLayout, kMaxSheets> sheets = SheetsOfSlot(slot);
    int count = 0;
    while (count < kMaxSheets && sheets[static_cast<std::size_t>(count)].frames > 0) {
        ++count;
    }
    for (int n = count; n < kMaxSheets; ++n) {
        if (sheets[static_cast<std::size_t>(n)].frames > 0) {
            return -1;
        }
    }
    return count;
}

constexpr bool RowsInSheetOrder() {
    for (std::size_t n = 0; n < kSheetTable.size(); ++n) {
        if (kSheetTable[n].sheet != static_cast<int>(n)) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInSheetOrder(), "row n of the sheet table must be sheet n");
static_assert(SheetCountOfSlot(1) > 0 && SheetCountOfSlot(2) > 0,
              "a slot's sheets must all come before the ones it lacks");

inline constexpr SceneLayout kSceneLayout1{
    .sheets = SheetCountOfSlot(1),
    .sheet = SheetsOfSlot(1),
    .houseCell = {114, 130},
    .housePoint = {158, 1},
    .barrelPoint = {96, 112},
    .houseExitPoint = {190, 88},
};

inline constexpr SceneLayout kSceneLayout2{
    .sheets = SheetCountOfSlot(2),
    .sheet = SheetsOfSlot(2),
    .houseCell = {113, 105},
    .housePoint = {156, 16},
    .barrelPoint = {128, 112},
    .houseExitPoint = {220, 88},
};

// Slot 1 is the grey hamster's window; any other slot number the white one's.
inline const SceneLayout& SceneLayoutOf(int slot) {
    return slot == 1 ? kSceneLayout1 : kSceneLayout2;
}

}  // namespace pikorino
