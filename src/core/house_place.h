// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "core/shell.h"

namespace pikorino {

// Whether a window whose outer rectangle starts at topLeft shows enough of its title bar on one
// of the screens to be taken hold of: 32 x 16 pixels of its top edge.
bool TitleBarOnAScreen(Twips topLeft, Twips windowSize, const std::vector<ScreenRect>& screens);

// Where a house window goes for a position: there, while its title bar shows on a screen;
// otherwise centred on the primary screen, where nobody could reach it again.
Twips ReachableHouseWindowPlace(const Shell& shell, Twips topLeft);

}  // namespace pikorino
