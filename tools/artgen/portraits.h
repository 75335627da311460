// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace artgen {

// The splash and naming-dialog pictures: each hamster sitting up with a seed, and the title.
QImage SplashPortrait(int slot);
QImage TitleLogo();
// The same title spelt in English.
QImage EnglishTitleLogo();

// Snapshot n (1-based) of a slot's hamster for the health dialog, 100 x 100.
QImage Photo(int slot, int n);
int PhotoCount(int slot);

}  // namespace artgen
