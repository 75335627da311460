// SPDX-License-Identifier: MIT
#include "poses.h"

namespace artgen {

// Of the two coats, only this one sets the white muzzle and back stripe flags.
Coat GreyCoat() {
    Coat c;
    c.fur = QColor(156, 158, 170);
    c.furLight = QColor(198, 200, 210);
    c.furDark = QColor(112, 114, 128);
    c.belly = QColor(253, 251, 248);
    c.outline = QColor(72, 70, 82);
    c.earOuter = QColor(168, 166, 178);
    c.earInner = QColor(244, 170, 182);
    c.nose = QColor(238, 120, 146);
    c.paw = QColor(250, 198, 204);
    c.pawLine = QColor(200, 128, 144);
    c.eye = QColor(26, 20, 30);
    c.whisker = QColor(110, 108, 122);
    c.blush = QColor(255, 140, 165, 95);
    c.whiteMuzzle = true;
    c.backStripe = true;
    return c;
}

Coat WhiteCoat() {
    Coat c;
    c.fur = QColor(255, 255, 255);
    // Fur and light fur are the same white, so the only shading on this coat comes from furDark.
    c.furLight = QColor(255, 255, 255);
    c.furDark = QColor(226, 226, 234);
    c.belly = QColor(255, 255, 255);
    c.outline = QColor(146, 146, 156);
    c.earOuter = QColor(252, 220, 226);
    c.earInner = QColor(246, 164, 180);
    c.nose = QColor(240, 124, 150);
    c.paw = QColor(251, 202, 208);
    c.pawLine = QColor(206, 142, 156);
    c.eye = QColor(30, 18, 28);
    c.whisker = QColor(160, 160, 170);
    c.blush = QColor(255, 140, 165, 95);
    c.whiteMuzzle = false;
    c.backStripe = false;
    return c;
}

Character Hamster(int slot) {
    // Any slot other than 1 gets the white hamster.
    return slot == 1 ? Character{GreyCoat(), 1, 14.0} : Character{WhiteCoat(), 2, 12.5};
}

// Translating before scaling maps a point x to width − x. The flip stays in effect for everything
// drawn afterwards until the painter is restored or reset.
void MirrorX(QPainter& p, double width) {
    p.translate(width, 0);
    p.scale(-1, 1);
}

}  // namespace artgen
