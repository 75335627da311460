#pragma once

namespace pikorino::keys {

inline constexpr const char* kFlgGame = "flg_Game";
inline constexpr const char* kHamName = "ham_Name";
inline constexpr const char* kCntMove = "cnt_Move";
inline constexpr const char* kCntClick = "cnt_Click";
inline constexpr const char* kValLove = "val_Love";
inline constexpr const char* kValAge = "val_Age";
inline constexpr const char* kWleft = "Wleft";
inline constexpr const char* kWtop = "Wtop";
inline constexpr const char* kFlgFood = "flg_Food";
inline constexpr const char* kFlgWater = "flg_Water";
inline constexpr const char* kFlgToilet = "flg_Toilet";
inline constexpr const char* kLastdate = "Lastdate";
inline constexpr const char* kLastdate2 = "Lastdate2";
inline constexpr const char* kLastdate3[3] = {"Lastdate3-1", "Lastdate3-2", "Lastdate3-3"};
inline constexpr const char* kLastdate4 = "Lastdate4";
inline constexpr const char* kValState = "val_State";
// Everything a slot's section holds about its hamster.
inline constexpr const char* kPerSlot[] = {
    kFlgGame,   kHamName,      kCntMove,      kCntClick,     kValLove,   kValAge,
    kWleft,     kWtop,         kFlgFood,      kFlgWater,     kFlgToilet, kLastdate,
    kLastdate2, kLastdate3[0], kLastdate3[1], kLastdate3[2], kLastdate4, kValState};
// Program-wide options, in section "setting" only.
inline constexpr const char* kFlgSound = "flg_Sound";
inline constexpr const char* kWpos = "Wpos";

}  // namespace pikorino::keys
