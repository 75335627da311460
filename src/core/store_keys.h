// SPDX-License-Identifier: MIT
#pragma once

namespace pikorino::keys {

inline constexpr const char* kFlgGame = "flg_Game";
inline constexpr const char* kHamName = "ham_Name";
// Exercise plus vigour; the mouse timer writes vigour alone.
inline constexpr const char* kCntMove = "cnt_Move";
// One value for all three needs, plus their gain; the mouse timer writes the gain alone.
inline constexpr const char* kCntClick = "cnt_Click";
// Friendliness.
inline constexpr const char* kValLove = "val_Love";
// Days kept, written for show and never read back.
inline constexpr const char* kValAge = "val_Age";
// The house window's left and top edges, in twips.
inline constexpr const char* kWleft = "Wleft";
inline constexpr const char* kWtop = "Wtop";
inline constexpr const char* kFlgFood = "flg_Food";
inline constexpr const char* kFlgWater = "flg_Water";
inline constexpr const char* kFlgToilet = "flg_Toilet";
// The day of adoption.
inline constexpr const char* kLastdate = "Lastdate";
// The previous load of the slot.
inline constexpr const char* kLastdate2 = "Lastdate2";
// Last feeding, water change and toilet cleaning.
inline constexpr const char* kLastdate3[3] = {"Lastdate3-1", "Lastdate3-2", "Lastdate3-3"};
// The last update of the health condition.
inline constexpr const char* kLastdate4 = "Lastdate4";
// The health condition code.
inline constexpr const char* kValState = "val_State";
// Everything a slot's section holds about its hamster.
inline constexpr const char* kPerSlot[] = {
    kFlgGame,   kHamName,      kCntMove,      kCntClick,     kValLove,   kValAge,
    kWleft,     kWtop,         kFlgFood,      kFlgWater,     kFlgToilet, kLastdate,
    kLastdate2, kLastdate3[0], kLastdate3[1], kLastdate3[2], kLastdate4, kValState};
// Program-wide options, in section "setting" only.
inline constexpr const char* kFlgSound = "flg_Sound";
// 1 keeps the house windows above other windows.
inline constexpr const char* kWpos = "Wpos";

}  // namespace pikorino::keys
