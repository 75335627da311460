// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pikorino {

// What the hamster in its cage is doing, by the codes the whole behaviour shares.
enum class Action : std::int16_t {
    None = 0,  // before the first decision
    Eat = 5,
    Drink = 6,
    UseToilet = 7,
    RunInWheel = 8,
    Wander = 9,
    Sleep = 10,
    LookUp = 11,        // Move_Lookup1: facing the viewer
    StandUp = 12,       // Move_Lookup2: standing up, seen from behind
    WashFace = 13,      // Move_Tleat
    Burrow = 14,        // into the bedding
    PlayInBarrel = 15,  // Move_Taru
    SandBath = 16,
    Beg = 17,    // Move_Gari: gnaws the bars, begging to be fed from the hand
    Groom = 18,  // Move_Tleat2: curled up; only a very friendly hamster
};

// Everything the program knows about one kept hamster. Fields keep the names of the store keys
// they are saved under; 16- and 32-bit widths are those of the saved and shown values.
struct PetState {
    // The slot holds a kept hamster.
    bool flg_Game = false;
    std::string ham_Name;
    // Whole days kept.
    std::int32_t val_Age = 0;
    // Friendliness; at 0 or less after the catch-up the hamster runs away.
    std::int32_t val_Love = 0;
    std::int32_t Exercise = 0;
    // [0] appetite, [1] thirst, [2] toilet urge.
    std::array<std::int32_t, 3> Needs{};
    // Cursor travel since the start or the last outing; a full vigour meter lets the hamster out.
    std::int32_t Vigour = 0;
    // Growth of the needs earned by the same cursor travel.
    std::int32_t NeedsGain = 0;
    bool flg_Food = false;
    bool flg_Water = false;
    // The toilet is clean.
    bool flg_Toilet = false;
    // The day of adoption.
    double Lastdate = 0;
    // The previous load of the slot; days away count from it.
    double Lastdate2 = 0;
    // [0] last feeding, [1] last water change, [2] last toilet cleaning.
    std::array<double, 3> Lastdate3{};
    // The last update of the health condition.
    double Lastdate4 = 0;
    // Health condition: 0 well, else a complaint.
    std::int16_t val_State = 0;
    std::int16_t PosX = 0;
    std::int16_t PosY = 0;
    // Where the walk under way goes, or the hand during play.
    std::int16_t DestX = 0;
    std::int16_t DestY = 0;
    // Qualified: the field takes the type's name.
    pikorino::Action Action = pikorino::Action::None;
    // Ticks of the action left to play.
    std::int16_t ActionCount = 0;
    // cnt_Move and cnt_Click as read during a load, used only there.
    std::int32_t LoadedExercise = 0;
    std::int32_t LoadedNeeds = 0;
};

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Where a slot's record, window or roaming window stands in a pair: slot 1 first, any other slot
// number is slot 2.
inline constexpr std::size_t SlotIndex(int slot) {
    return slot == 1 ? 0 : 1;
}

// The program-wide state: both slots and the values every window shares.
struct ProgramState {
    std::array<PetState, 2> pets;
    // 1 plays the sounds; anything else is silent.
    std::int16_t flg_Sound = 0;
    // The slot the open dialog acts on.
    std::int16_t DialogSlot = 0;
    // When the running load began: the "now" of its catch-up.
    double LoadTime = 0;
    // Mouse-timer samples, shared by both house windows.
    ScreenPoint CursorPos;
    ScreenPoint CursorLast;

    PetState& Pet(int slot) { return pets[SlotIndex(slot)]; }
    const PetState& Pet(int slot) const { return pets[SlotIndex(slot)]; }
};

inline int OtherSlot(int slot) {
    return slot == 1 ? 2 : 1;
}

}  // namespace pikorino
