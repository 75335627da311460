// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/carrying_case.h"

namespace pikorino {

// The carrying case's messages as modal desktop message boxes.
class MessageBoxes final : public CarryingCaseMessages {
  public:
    void ShowInformation(std::string_view title, std::string_view text) override;
    void ShowCritical(std::string_view title, std::string_view text,
                      std::string_view path) override;
};

}  // namespace pikorino
