// SPDX-License-Identifier: MIT
#include "contact_sheets.h"

#include "asset_writer.h"
#include "cursors.h"
#include "icons.h"
#include "layout.h"
#include "portraits.h"
#include "raster.h"
#include "scene.h"
#include "sprite_sheets.h"

#include <QPainter>
#include <QTextStream>

#include <algorithm>

namespace artgen {

namespace {

constexpr int kZoom = 3;
const QColor kPaper(250, 248, 244);

QImage Zoom(const QImage& image, int k = kZoom) {
    // Fast transformation scales by nearest neighbour, so enlarged pixels stay hard-edged and easy
    // to inspect.
    return image.scaled(image.width() * k, image.height() * k, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

// Lays labelled pictures out in rows no wider than maxWidth.
class Board {
  public:
    explicit Board(int maxWidth) : maxWidth_(maxWidth) {}
    // A picture that would pass maxWidth starts a new row, unless it is first in its row. An
    // oversized picture therefore still gets placed. Items sit 12 pixels apart, and each row
    // reserves 18 extra pixels for the label.
    void Add(const QString& label, const QImage& image) {
        if (x_ + image.width() > maxWidth_ && x_ > 0) {
            NewRow();
        }
        items_.push_back({label, image, QPoint(x_, y_)});
        x_ += image.width() + 12;
        rowHeight_ = std::max(rowHeight_, image.height() + 18);
    }
    // Rows are 6 pixels apart. Calling this on an empty row still advances 6, leaving a small gap.
    void NewRow() {
        x_ = 0;
        y_ += rowHeight_ + 6;
        rowHeight_ = 0;
    }
    // The canvas fits the furthest item plus a 16-pixel margin. Each label's baseline is 20 below
    // the item's corner, and the picture starts 26 below it.
    QImage Render() const {
        int w = 0, h = 0;
        for (const Item& item : items_) {
            w = std::max(w, item.at.x() + item.image.width());
            h = std::max(h, item.at.y() + item.image.height() + 18);
        }
        QImage out(w + 16, h + 16, QImage::Format_RGB32);
        out.fill(kPaper);
        QPainter p(&out);
        p.setPen(QColor(60, 60, 70));
        for (const Item& item : items_) {
            p.drawText(item.at + QPoint(8, 20), item.label);
            p.drawImage(item.at + QPoint(8, 26), item.image);
        }
        return out;
    }

  private:
    struct Item {
        QString label;
        QImage image;
        QPoint at;
    };
    std::vector<Item> items_;
    int maxWidth_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};

// A frame and its mask, laid over a patch of the cage floor by the scene's two passes.
QImage OverFloor(const QImage& cage, const QImage& sheet, QSize cell, int frame) {
    // Takes a cell-sized patch centred on (130, 150) of the cage. In the sheet, pictures fill the
    // top row of cells and masks the row below; frame is 1-based, so frame 1 starts at x 0. Alpha
    // is dropped and the result made opaque.
    QImage patch = cage.copy(QRect(QPoint(130 - cell.width() / 2, 150 - cell.height() / 2), cell));
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const int sx = (frame - 1) * cell.width() + x;
            const QRgb m = sheet.pixel(sx, y + cell.height()) & 0xffffffu;
            const QRgb i = sheet.pixel(sx, y) & 0xffffffu;
            const QRgb d = patch.pixel(x, y) & 0xffffffu;
            patch.setPixel(x, y, 0xff000000u | ((m & ~d) ^ i));
        }
    }
    return patch;
}

// Frames whose drawing runs into the top or the sides of the cell were probably cut off (the
// feet may stand on the bottom row, whiskers may touch a side), so only more is reported.
void ReportCutOff(const SlotPictures& pics, int sheet, int frame) {
    // Counts mask pixels that are 0, reported as opaque, along the left, top and right edges of
    // the cell, leaving the bottom row out. With 32-wide cells, frame 3 starts at x 64. More than
    // 6 such pixels is reported.
    const QSize cell = Cell(SheetIn(pics.slot, sheet).cell);
    const QImage& image = pics.sheets[static_cast<std::size_t>(sheet)];
    const int x0 = (frame - 1) * cell.width();
    int edge = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const bool border = x == 0 || y == 0 || x == cell.width() - 1;
            edge += border && (image.pixel(x0 + x, cell.height() + y) & 0xffffffu) == 0 ? 1 : 0;
        }
    }
    if (edge > 6) {
        QTextStream(stdout) << "slot " << pics.slot << " sheet " << sheet << " frame " << frame
                            << ": " << edge << " opaque pixels on the top or sides of the cell\n";
    }
}

QImage SpriteBoard(const SlotPictures& pics) {
    // One row per sheet that has frames. Sheets with no frames add no row break, so they leave no
    // blank rows.
    Board board(1900);
    for (int sheet = 0; sheet < pikorino::kMaxSheets; ++sheet) {
        const pikorino::SheetLayout& layout = SheetIn(pics.slot, sheet);
        const int frames = layout.frames;
        for (int f = 1; f <= frames; ++f) {
            // Barrel-play frames are left out of the cut-off check.
            if (sheet != pikorino::BarrelPlay) {
                ReportCutOff(pics, sheet, f);
            }
            board.Add(QString("sheet %1 frame %2").arg(sheet).arg(f),
                      Zoom(OverFloor(pics.cage, pics.sheets[static_cast<std::size_t>(sheet)],
                                     Cell(layout.cell), f)));
        }
        if (frames > 0) {
            board.NewRow();
        }
    }
    return board.Render();
}

QImage SceneBoard(const SlotPictures& pics) {
    const int slot = pics.slot;
    struct Shot {
        QString label;
        SceneState state;
    };
    // The dish sits 32 pixels further right in slot 2's cage.
    const QPoint dish = slot == 1 ? QPoint(192, 160) : QPoint(224, 160);
    using enum pikorino::Sheet;
    std::vector<Shot> shots = {
        {"walking down (64,144)", {WalkDown, 1, {64, 144}}},
        {"walking up into the house", {WalkUp, 2, {208, 112}}},
        {"wheel", {RunInWheel, 1, {96, 96}}},
        {"drinking", {WalkRight, 1, {208, 144}}},
        {"eating", {Eat, 1, dish}},
        {"toilet", {OnToilet, 1, {48, 176}}},
        {"sand bath", {DigSand, 1, {64, 192}}},
        {"gnawing", {WalkLeft, 2, {48, 144}}},
        {"burrowing", {Burrow, 2, {120, 176}}},
        {"looking", {LookAround, 1, {128, 120}}},
        {"stretching", {Stretch, 2, {208, 144}}},
        {"looking up", {LookUp, 1, {96, 176}}},
        {"barrel inside", {BarrelPlay, 2, {160, 144}}},
        {"barrel looking out", {BarrelPlay, 3, {160, 176}}},
        {"barrel on top", {BarrelPlay, 4, {160, 144}}},
        {"barrel climbing down", {BarrelPlay, 5, {160, 144}}},
        {"coming out 1", {ComeOut, 1, {208, 104}, true}},
        {"coming out 3", {ComeOut, 3, {208, 104}, true}},
        {"coming out 4", {ComeOut, 4, {208, 104}}},
        {"winter, at the door", {WalkUp, 1, {208, 120}, true}},
        {"winter, empty", {-1, 1, {208, 104}, true, false, false, false}},
        {"all used up", {-1, 1, {64, 144}, false, false, false, false}},
    };
    if (slot == 2) {
        shots.push_back({"hanging", {HangByTeeth, 1, {120, 120}}});
        shots.push_back({"fallen", {FallAndLand, 3, {80, 160}}});
    }
    // Each Add advances by the cage width plus 12, so a fourth picture still fits and a fifth
    // wraps: exactly four scenes per row.
    Board board(4 * (kCageSize.width() + 12));
    for (const Shot& shot : shots) {
        board.Add(shot.label, ComposeScene(pics, shot.state));
    }
    return board.Render();
}

}  // namespace

bool WriteContactSheets(const QString& dir) {
    bool ok = true;
    const auto save = [&](const QImage& image, const QString& name) {
        // Calling save before reading ok means every sheet is still written after an earlier
        // failure.
        ok = SavePng(image, dir + "/" + name) && ok;
    };
    // These three boards collect entries from both slots and are rendered only after the loop.
    Board roam(1900), photos(1900), small(1900);
    for (int slot : {1, 2}) {
        const SlotPictures pics = LoadSlotPictures(slot);
        save(SpriteBoard(pics), QString("sprites_slot%1.png").arg(slot));
        save(SceneBoard(pics), QString("scenes_slot%1.png").arg(slot));
        SceneState rest;
        rest.sheet = pikorino::WalkDown;
        rest.pos = QPoint(slot == 1 ? 96 : 120, 168);
        save(ComposeScene(pics, rest), QString("cage_slot%1.png").arg(slot));
        const std::vector<QImage> frames = RoamingFrames(slot);
        for (std::size_t n = 0; n < frames.size(); ++n) {
            roam.Add(QString("slot %1 walk%2").arg(slot).arg(n), Zoom(frames[n]));
        }
        roam.NewRow();
        for (int n = 1; n <= PhotoCount(slot); ++n) {
            photos.Add(QString("slot %1 photo %2").arg(slot).arg(n), Zoom(Photo(slot, n)));
        }
        photos.NewRow();
        // Splash pictures are only doubled, not tripled like the other entries.
        photos.Add(QString("splash %1").arg(slot), Zoom(SplashPortrait(slot), 2));
    }
    photos.Add("logo", Zoom(TitleLogo(), 2));
    photos.Add("logo_en", Zoom(EnglishTitleLogo(), 2));
    save(roam.Render(), "roaming.png");
    save(photos.Render(), "photos.png");
    small.Add("vitamin", Zoom(VitaminIcon()));
    small.Add("yogurt", Zoom(YogurtIcon()));
    small.Add("ointment", Zoom(OintmentIcon()));
    small.NewRow();
    for (const QImage& cursor : {OpenHandCursor(), OutlineHandCursor(), SeedHandCursor()}) {
        for (const QColor& ground : {QColor(Qt::white), QColor(70, 120, 90)}) {
            // Each cursor is shown flattened on white and on a dark green, zoomed four times.
            small.Add("cursor", Zoom(FlattenOn(cursor, ground), 4));
        }
    }
    small.NewRow();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // Icons are shown at their own size, flattened on a pale blue.
        small.Add(QString("icon %1").arg(size), FlattenOn(AppIcon(size), QColor(220, 230, 240)));
    }
    save(small.Render(), "icons_cursors.png");
    return ok;
}

}  // namespace artgen
