// SPDX-License-Identifier: MIT
#include "sprite_sheets.h"

#include "layout.h"
#include "raster.h"

#include <array>

namespace artgen {

namespace {

// Pairs a sheet id with the function that draws its pose. kPoses is indexed directly by sheet id,
// so entry n must be the one for sheet n.
struct SheetPose {
    pikorino::Sheet sheet;
    PoseFn draw;
};

// Sized to kMaxSheets. If fewer entries were listed, the rest would be value-initialised with a
// null draw pointer, and PosesInSheetOrder would reject that at compile time.
constexpr std::array<SheetPose, pikorino::kMaxSheets> kPoses{{
    {pikorino::WalkDown, WalkDown},
    {pikorino::WalkUp, WalkUp},
    {pikorino::WalkLeft, WalkLeft},
    {pikorino::WalkRight, WalkRight},
    {pikorino::Eat, Eat},
    {pikorino::RunInWheel, RunInWheel},
    {pikorino::OnToilet, OnToilet},
    {pikorino::LookAround, LookAround},
    {pikorino::WashFace, WashFace},
    {pikorino::Stretch, Stretch},
    {pikorino::LookUp, LookUp},
    {pikorino::StandBack, StandBack},
    {pikorino::Burrow, Burrow},
    {pikorino::BarrelPlay, BarrelPlay},
    {pikorino::DigSand, DigSand},
    {pikorino::Groom, Groom},
    {pikorino::ComeOut, ComeOut},
    {pikorino::HangByTeeth, HangByTeeth},
    {pikorino::FallAndLand, FallAndLand},
}};

// Runs at compile time. It checks that each entry sits at the index of its own sheet and has a
// drawing function, which lets SpriteCanvas index kPoses by sheet without searching.
constexpr bool PosesInSheetOrder() {
    for (std::size_t n = 0; n < kPoses.size(); ++n) {
        if (kPoses[n].sheet != static_cast<int>(n) || kPoses[n].draw == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(PosesInSheetOrder(), "pose n must draw sheet n");

}  // namespace

// The canvas takes the cell size of this slot's sheet, and antialiasing is on before the pose
// draws. at() throws std::out_of_range for a sheet outside the table.
QImage SpriteCanvas(pikorino::Sheet sheet, int slot, int frame) {
    const QSize cell = Cell(SheetIn(slot, sheet).cell);
    QImage canvas = MakeCanvas(cell.width(), cell.height());
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    kPoses.at(static_cast<std::size_t>(sheet)).draw(p, Hamster(slot), QSizeF(cell), frame);
    return canvas;
}

// The image is frames cells wide and two cells high. For example, a 32x32 cell with 4 frames gives
// 128x64, and frame 3 lands at x=64 with its mask at (64, 32). Frames run from 1, as SpriteCanvas
// expects.
QImage SpriteSheet(pikorino::Sheet sheet, int slot) {
    const QSize cell = Cell(SheetIn(slot, sheet).cell);
    const int frames = SheetIn(slot, sheet).frames;
    QImage image(cell.width() * frames, cell.height() * 2, QImage::Format_RGB32);
    QPainter p(&image);
    for (int frame = 1; frame <= frames; ++frame) {
        const MaskedCell flat = Flatten(SpriteCanvas(sheet, slot, frame));
        p.drawImage((frame - 1) * cell.width(), 0, flat.image);
        p.drawImage((frame - 1) * cell.width(), cell.height(), flat.mask);
    }
    return image;
}

// One picture per entry of kRoamingFrames, kept in that order. Each entry names its own sheet and
// frame.
std::vector<QImage> RoamingFrames(int slot) {
    std::vector<QImage> frames;
    for (const pikorino::SheetFrame& frame : pikorino::kRoamingFrames) {
        frames.push_back(FlattenOnGreen(SpriteCanvas(frame.sheet, slot, frame.frame)));
    }
    return frames;
}

}  // namespace artgen
