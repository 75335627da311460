#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "house/cage_map.h"

namespace pikorino {

// Everything the program knows about one kept hamster. Fields keep the names of the store keys
// they are saved under; 16- and 32-bit widths are those of the saved and shown values.
struct PetState {
    bool flg_Game = false;
    std::string ham_Name;
    std::int32_t val_Age = 0;
    std::int32_t val_Love = 0;
    std::int32_t Exercise = 0;
    // [0] appetite, [1] thirst, [2] toilet urge.
    std::array<std::int32_t, 3> Needs{};
    std::int32_t Vigour = 0;
    std::int32_t NeedsGain = 0;
    bool flg_Food = false;
    bool flg_Water = false;
    bool flg_Toilet = false;
    double Lastdate = 0;
    double Lastdate2 = 0;
    // [0] last feeding, [1] last water change, [2] last toilet cleaning.
    std::array<double, 3> Lastdate3{};
    double Lastdate4 = 0;
    std::int16_t val_State = 0;
    std::int16_t PosX = 0;
    std::int16_t PosY = 0;
    std::int16_t DestX = 0;
    std::int16_t DestY = 0;
    std::int16_t Action = 0;
    std::int16_t ActionCount = 0;
    std::int32_t LoadedExercise = 0;
    std::int32_t LoadedNeeds = 0;
};

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The program-wide state: both slots and the values every window shares.
struct ProgramState {
    std::array<PetState, 2> pets;
    std::int16_t flg_Sound = 0;
    std::int16_t DialogSlot = 0;
    double LoadTime = 0;
    CageMap cageMap;
    // Mouse-timer samples, shared by both house windows.
    ScreenPoint CursorPos;
    ScreenPoint CursorLast;

    // Slot 1 is the first record; any other slot number means slot 2.
    PetState& Pet(int slot) { return pets[slot == 1 ? 0 : 1]; }
    const PetState& Pet(int slot) const { return pets[slot == 1 ? 0 : 1]; }
};

inline int OtherSlot(int slot) {
    return slot == 1 ? 2 : 1;
}

}  // namespace pikorino
