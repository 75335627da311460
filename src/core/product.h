// SPDX-License-Identifier: MIT
#pragma once

#include "core/shown_text.h"

namespace pikorino {

// The program's name as its titles and messages show it.
inline constexpr const char* kProductName = SHOWN_TEXT("Shown", "ピコリノ2");

}  // namespace pikorino
