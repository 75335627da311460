// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace pikorino {

// The house window's mouse pointer over the cage: the default arrow or one of the hands of
// pic_hand.
enum class CagePointer {
    Default,
    OpenHand,     // pic_hand(0)
    OutlineHand,  // pic_hand(1)
    SeedHand,     // pic_hand(2)
};

// What the behaviour engine asks of its house window.
class CageView {
  public:
    virtual ~CageView() = default;

    // Composes the cage with the hamster as one frame of one sheet and presents it.
    virtual void BBfun_Main(std::int16_t sheet, std::int16_t frame) = 0;
    // Composes the cage after the dish, the bottle or the toilet changed.
    virtual void BBfun_Sub() = 0;
    virtual void SetPointer(CagePointer pointer) = 0;
    // lbl_love.
    virtual void ShowLove(std::int32_t love) = 0;
    // A timer was switched, or Command4's caption or enabled state or Command5's enabled state
    // changed; the window mirrors them.
    virtual void ControlsChanged() = 0;

    // Window jobs of the play button.
    virtual void CentreCursor() = 0;
    virtual void OpenRoamWindow() = 0;
    virtual void CloseRoamWindow() = 0;
};

}  // namespace pikorino
