// SPDX-License-Identifier: MIT
#include "scene.h"

#include "cage_case.h"
#include "houses.h"
#include "layout.h"
#include "props.h"
#include "raster.h"
#include "sprite_sheets.h"

#include <cmath>

namespace artgen {

namespace {

enum class Rop { Copy, Erase, Invert };

// Combines pixels of src inside rect from into dst at position at, one pixel at a time. Any row or
// column outside either image is skipped, which clips partly off-screen rectangles. Alpha is
// dropped, and every written pixel is opaque.
void Blit(QImage& dst, QPoint at, const QImage& src, QRect from, Rop rop) {
    for (int y = 0; y < from.height(); ++y) {
        const int sy = from.y() + y, dy = at.y() + y;
        if (sy < 0 || sy >= src.height() || dy < 0 || dy >= dst.height()) {
            continue;
        }
        for (int x = 0; x < from.width(); ++x) {
            const int sx = from.x() + x, dx = at.x() + x;
            if (sx < 0 || sx >= src.width() || dx < 0 || dx >= dst.width()) {
                continue;
            }
            const QRgb s = src.pixel(sx, sy) & 0xffffffu;
            const QRgb d = dst.pixel(dx, dy) & 0xffffffu;
            const QRgb out = rop == Rop::Copy ? s : rop == Rop::Erase ? (s & ~d) : (s ^ d);
            dst.setPixel(dx, dy, 0xff000000u | (out & 0xffffffu));
        }
    }
}

// Mask first, then image. Where the mask is black, Erase gives 0 and Invert then leaves the image
// colour. Where the mask is white, Erase gives the inverted background and Invert with the white
// image turns it back, so the background shows through.
void Masked(QImage& dst, QPoint at, const QImage& src, QRect image, QRect mask) {
    Blit(dst, at, src, mask, Rop::Erase);
    Blit(dst, at, src, image, Rop::Invert);
}

// image and mask are 1-based cell indices along a one-row strip: index 3 reads from x = 2 * cell
// width.
void CellPair(QImage& dst, QPoint at, const QImage& src, QSize cell, int image, int mask) {
    Masked(dst, at, src, QRect(QPoint((image - 1) * cell.width(), 0), cell),
           QRect(QPoint((mask - 1) * cell.width(), 0), cell));
}

// Halves go to the even neighbour, as the program rounds.
int RoundHalfEven(double v) {
    // std::nearbyint uses the current rounding mode; in the default mode 82.5 gives 82 and 83.5
    // gives 84.
    return static_cast<int>(std::nearbyint(v));
}

void Sprite(QImage& dst, const SlotPictures& pics, int sheet, int frame, QPoint pos) {
    const QSize cell = Cell(SheetIn(pics.slot, sheet).cell);
    QPoint at;
    // The barrel and come-out sheets draw at fixed places for the slot and ignore pos.
    if (sheet == pikorino::BarrelPlay) {
        at = BarrelAt(pics.slot);
    } else if (sheet == pikorino::ComeOut) {
        at = HouseExitAt(pics.slot);
    } else {
        // Other sheets are centred on pos: x 100 with a 35 px cell gives 82.5, rounded to 82.
        at = QPoint(RoundHalfEven(pos.x() - cell.width() / 2.0),
                    RoundHalfEven(pos.y() - cell.height() / 2.0));
    }
    // frame is 1-based; each sheet holds its frames in a row, with each mask directly below its
    // image.
    const int column = (frame - 1) * cell.width();
    Masked(dst, at, pics.sheets[static_cast<std::size_t>(sheet)], QRect(QPoint(column, 0), cell),
           QRect(QPoint(column, cell.height()), cell));
}

// The house strip stacks one row per house picture, each row holding the image and then its mask
// side by side.
void House(QImage& dst, const SlotPictures& pics, int row) {
    const QSize cell = HouseCell(pics.slot);
    Masked(dst, HouseAt(pics.slot), pics.house, QRect(QPoint(0, row * cell.height()), cell),
           QRect(QPoint(cell.width(), row * cell.height()), cell));
}

}  // namespace

SlotPictures LoadSlotPictures(int slot) {
    SlotPictures pics;
    pics.slot = slot;
    pics.cage = CageCase(slot);
    pics.toilet = ToiletCells(CageBackground());
    // The cell order matches ComposeScene: water cell 1 is full and cell 2 empty, food cell 1 is
    // empty and cell 2 full, and the wheel's mask is cell 2.
    pics.water = CellsWithSharedMask({BottleCanvas(true), BottleCanvas(false)});
    pics.food = CellsWithSharedMask({DishCanvas(false), DishCanvas(true)});
    pics.car = CellsWithSharedMask({WheelCanvas()});
    std::vector<QImage> rows;
    for (HouseRow row : {HouseRow::Open, HouseRow::Heaped, HouseRow::Strip}) {
        const MaskedCell cell = Flatten(HousePicture(slot, row, false));
        rows.push_back(Row({cell.image, cell.mask}));
    }
    // The three flattened rows are stacked top to bottom in loop order, which gives the row
    // numbers House uses.
    pics.house = QImage(rows[0].width(), rows[0].height() * 3, QImage::Format_RGB32);
    QPainter p(&pics.house);
    for (int i = 0; i < 3; ++i) {
        p.drawImage(0, i * rows[0].height(), rows[static_cast<std::size_t>(i)]);
    }
    // Painting ends before pics is returned.
    p.end();
    for (int sheet = 0; sheet < pikorino::kMaxSheets; ++sheet) {
        // One entry is pushed per sheet number in order, with an empty image for sheets without
        // frames, so no number is skipped.
        pics.sheets.push_back(SheetIn(slot, sheet).frames > 0
                                  ? SpriteSheet(static_cast<pikorino::Sheet>(sheet), slot)
                                  : QImage());
    }
    return pics;
}

QImage ComposeScene(const SlotPictures& pics, const SceneState& s) {
    QImage buffer(pikorino::kSceneWidth, pikorino::kSceneHeight, QImage::Format_RGB32);
    buffer.fill(Qt::white);
    // Layers go back to front: cage, toilet, wheel, the first house row in winter, then hamster
    // and barrel in an order set by depth, the front house row, and finally bottle and dish over
    // everything.
    Blit(buffer, QPoint(0, 0), pics.cage, buffer.rect(), Rop::Copy);
    // s.toiletClean picks column 0, the clean tray; otherwise the second, soiled column is used.
    Blit(buffer, kToiletAt, pics.toilet,
         QRect(QPoint(s.toiletClean ? 0 : kToiletCell.width(), 0), kToiletCell), Rop::Copy);
    QPoint wheel = kWheelAt;
    if (s.sheet == pikorino::RunInWheel) {
        // The wheel shakes one pixel diagonally with the running hamster's steps.
        wheel += s.frame == 1 ? QPoint(1, 1) : QPoint(-1, -1);
    }
    CellPair(buffer, wheel, pics.car, kWheelCell, 1, 2);
    if (s.winter) {
        House(buffer, pics, 1);
    }
    // A hamster below the barrel's front edge (larger y) stands in front of it, so the resting
    // barrel is drawn first here; otherwise the barrel is drawn after the house further down.
    if (s.pos.y() > pikorino::kBarrelFrontEdgeY && s.sheet != pikorino::BarrelPlay) {
        Sprite(buffer, pics, pikorino::BarrelPlay, 1, s.pos);
    }
    // A negative sheet or frame 0 draws no hamster; the barrel sheet is drawn in its own later
    // slot.
    if (s.sheet >= 0 && s.sheet != pikorino::BarrelPlay && s.frame > 0) {
        Sprite(buffer, pics, s.sheet, s.frame, s.pos);
    }
    // The front house row is row 2 in winter and row 0 otherwise.
    House(buffer, pics, s.winter ? 2 : 0);
    if (s.sheet == pikorino::BarrelPlay) {
        Sprite(buffer, pics, pikorino::BarrelPlay, s.frame, s.pos);
    } else if (s.pos.y() <= pikorino::kBarrelFrontEdgeY) {
        Sprite(buffer, pics, pikorino::BarrelPlay, 1, s.pos);
    }
    CellPair(buffer, kBottleAt, pics.water, kBottleCell, s.water ? 1 : 2, 3);
    CellPair(buffer, kDishAt, pics.food, kDishCell, s.food ? 2 : 1, 3);
    // The buffer is scene-sized, but only the cage area is returned.
    return buffer.copy(QRect(QPoint(0, 0), kCageSize));
}

}  // namespace artgen
