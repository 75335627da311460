#pragma once

#include <array>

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

inline constexpr ItemLayout kToiletLayout{{30, 183}, {98, 33}, 2};
inline constexpr ItemLayout kWaterLayout{{245, 59}, {44, 94}, 3};
inline constexpr ItemLayout kFoodLayout{{193, 173}, {68, 41}, 3};
inline constexpr ItemLayout kCarLayout{{35, 0}, {118, 122}, 2};

inline constexpr int kMaxSheets = 19;
inline constexpr int kBarrelSheet = 13;
inline constexpr int kHouseExitSheet = 16;
inline constexpr int kWheelSheet = 5;

// Everything in which the two house windows' scenes differ.
struct SceneLayout {
    // Sheets 0..sheets-1 exist; the rest of the table is empty.
    int sheets = 0;
    std::array<SheetLayout, kMaxSheets> sheet{};
    // Three rows of an image cell with its mask cell to the right.
    CellSize houseCell;
    ScenePoint housePoint;
    // The barrel is placed by its top-left corner; its cell is sheet 13's.
    ScenePoint barrelPoint;
    // Sheet 16, coming out of the house, always lands here.
    ScenePoint houseExitPoint;
};

inline constexpr SceneLayout kSceneLayout1{
    17,
    {{
        {{46, 64}, 2},
        {{44, 60}, 2},
        {{83, 40}, 2},
        {{83, 40}, 2},
        {{57, 48}, 2},
        {{82, 44}, 2},
        {{47, 51}, 2},
        {{47, 66}, 2},
        {{56, 49}, 2},
        {{72, 61}, 2},
        {{42, 71}, 2},
        {{41, 71}, 2},
        {{99, 48}, 3},
        {{93, 97}, 5},
        {{44, 49}, 2},
        {{53, 54}, 3},
        {{48, 56}, 4},
    }},
    {114, 130},
    {158, 1},
    {96, 112},
    {190, 88},
};

inline constexpr SceneLayout kSceneLayout2{
    19,
    {{
        {{42, 52}, 2}, {{37, 56}, 2}, {{71, 39}, 2}, {{71, 39}, 2},  {{53, 44}, 2},
        {{78, 51}, 2}, {{40, 47}, 2}, {{43, 64}, 2}, {{55, 40}, 2},  {{60, 56}, 2},
        {{55, 49}, 2}, {{34, 72}, 2}, {{74, 40}, 3}, {{93, 102}, 5}, {{51, 58}, 2},
        {{52, 49}, 2}, {{39, 54}, 4}, {{46, 95}, 2}, {{71, 57}, 3},
    }},
    {113, 105},
    {156, 16},
    {128, 112},
    {220, 88},
};

// Slot 1 is the grey hamster's window; any other slot number the white one's.
inline const SceneLayout& SceneLayoutOf(int slot) {
    return slot == 1 ? kSceneLayout1 : kSceneLayout2;
}

}  // namespace pikorino
