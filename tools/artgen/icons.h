// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace artgen {

// Treatment buttons of the health dialog, 60 x 60, opaque.
QImage VitaminIcon();
QImage YogurtIcon();
QImage OintmentIcon();

// The application icon: a hamster face on a transparent ground, drawn at its own size.
QImage AppIcon(int size);

}  // namespace artgen
