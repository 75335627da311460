#include "sprite_sheets.h"

#include "raster.h"

#include <utility>

namespace artgen {

const std::vector<SheetLayout>& SpriteSheets() {
    static const std::vector<SheetLayout> kSheets = {
        {0, {QSize(46, 64), QSize(42, 52)}, {2, 2}, WalkDown},
        {1, {QSize(44, 60), QSize(37, 56)}, {2, 2}, WalkUp},
        {2, {QSize(83, 40), QSize(71, 39)}, {2, 2}, WalkLeft},
        {3, {QSize(83, 40), QSize(71, 39)}, {2, 2}, WalkRight},
        {4, {QSize(57, 48), QSize(53, 44)}, {2, 2}, Eat},
        {5, {QSize(82, 44), QSize(78, 51)}, {2, 2}, RunInWheel},
        {6, {QSize(47, 51), QSize(40, 47)}, {2, 2}, OnToilet},
        {7, {QSize(47, 66), QSize(43, 64)}, {2, 2}, LookAround},
        {8, {QSize(56, 49), QSize(55, 40)}, {2, 2}, WashFace},
        {9, {QSize(72, 61), QSize(60, 56)}, {2, 2}, Stretch},
        {10, {QSize(42, 71), QSize(55, 49)}, {2, 2}, LookUp},
        {11, {QSize(41, 71), QSize(34, 72)}, {2, 2}, StandBack},
        {12, {QSize(99, 48), QSize(74, 40)}, {3, 3}, Burrow},
        {13, {QSize(93, 97), QSize(93, 102)}, {5, 5}, BarrelPlay},
        {14, {QSize(44, 49), QSize(51, 58)}, {2, 2}, DigSand},
        {15, {QSize(53, 54), QSize(52, 49)}, {3, 2}, Groom},
        {16, {QSize(48, 56), QSize(39, 54)}, {4, 4}, ComeOut},
        {17, {QSize(), QSize(46, 95)}, {0, 2}, HangByTeeth},
        {18, {QSize(), QSize(71, 57)}, {0, 3}, FallAndLand},
    };
    return kSheets;
}

const SheetLayout& Sheet(int number) {
    return SpriteSheets().at(static_cast<std::size_t>(number));
}

QImage SpriteCanvas(const SheetLayout& sheet, int slot, int frame) {
    const QSize cell = sheet.cell[slot - 1];
    QImage canvas = MakeCanvas(cell.width(), cell.height());
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    sheet.draw(p, Hamster(slot), QSizeF(cell), frame);
    return canvas;
}

QImage SpriteSheet(const SheetLayout& sheet, int slot) {
    const QSize cell = sheet.cell[slot - 1];
    const int frames = sheet.frames[slot - 1];
    QImage image(cell.width() * frames, cell.height() * 2, QImage::Format_RGB32);
    QPainter p(&image);
    for (int frame = 1; frame <= frames; ++frame) {
        const MaskedCell flat = Flatten(SpriteCanvas(sheet, slot, frame));
        p.drawImage((frame - 1) * cell.width(), 0, flat.image);
        p.drawImage((frame - 1) * cell.width(), cell.height(), flat.mask);
    }
    return image;
}

std::vector<QImage> RoamingFrames(int slot) {
    // Down, up, left, right, grooming: two frames each.
    static constexpr std::pair<int, int> kFrames[] = {{0, 1}, {0, 2}, {1, 1}, {1, 2},  {2, 1},
                                                      {2, 2}, {3, 1}, {3, 2}, {15, 1}, {15, 2}};
    std::vector<QImage> frames;
    for (const auto& [sheet, frame] : kFrames) {
        frames.push_back(FlattenOnGreen(SpriteCanvas(Sheet(sheet), slot, frame)));
    }
    return frames;
}

}  // namespace artgen
