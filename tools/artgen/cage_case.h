// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace artgen {

// The empty cage: wire back, plastic tray, bedding; no props.
QImage CageBackground();

// The background picture of a slot's cage, with the house, toilet, bottle and dish painted in
// where their layers cover them; the house door shows its dark inside.
QImage CageCase(int slot);

}  // namespace artgen
