// SPDX-License-Identifier: MIT
#pragma once

#include "cage/cage_view.h"

namespace pikorino::fakes {

// A house window that ignores everything; tests override what they watch.
class NullCageView : public CageView {
  public:
    void BBfun_Main(std::int16_t, std::int16_t) override {}
    void BBfun_Sub() override {}
    void SetPointer(CagePointer) override {}
    void ShowLove(std::int32_t) override {}
    void ControlsChanged() override {}
    void CentreCursor() override {}
    void OpenRoamWindow() override {}
    void CloseRoamWindow() override {}
};

}  // namespace pikorino::fakes
