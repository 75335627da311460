// SPDX-License-Identifier: MIT
// Checks the committed pictures against what the program expects of them: sizes, cell layouts,
// the white-where-transparent mask convention, the green key of the desktop frames and the
// hand cursors' hot spots.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "house/scene_layout.h"

namespace {

// Paths are relative to PIKORINO_ASSETS_DIR; a missing or unreadable file gives a null QImage,
// which the tests that check isNull catch first.
QImage Load(const QString& path) {
    return QImage(QStringLiteral(PIKORINO_ASSETS_DIR "/") + path);
}

constexpr QRgb kWhite = 0xffffffu;
constexpr QRgb kBlack = 0x000000u;
constexpr QRgb kGreen = 0x00ff00u;

// The alpha byte is dropped, so a pixel compares the same whether or not the picture has an alpha
// channel.
QRgb Rgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xffffffu;
}

std::string Where(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Empty when the image cell and its mask cell keep the convention: the mask is pure black or
// pure white, the image is pure white wherever the mask is white, and something is opaque.
std::string MaskFault(const QImage& picture, QPoint image, QPoint mask, QSize cell) {
    // Only the first fault is reported, with coordinates relative to the cell, not the picture.
    int opaque = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb m = Rgb(picture, mask.x() + x, mask.y() + y);
            if (m != kWhite && m != kBlack) {
                return "mask pixel neither black nor white at " + Where(x, y);
            }
            if (m == kWhite && Rgb(picture, image.x() + x, image.y() + y) != kWhite) {
                return "image not white under a white mask at " + Where(x, y);
            }
            opaque += m == kBlack ? 1 : 0;
        }
    }
    // A mask that is white all over fails even though every pixel keeps the convention.
    return opaque == 0 ? "nothing opaque in the cell" : "";
}

QSize SizeOf(pikorino::CellSize cell) {
    return {cell.width, cell.height};
}

QPoint PointOf(pikorino::ScenePoint point) {
    return {point.x, point.y};
}

// One sheet picture of one slot, as the program's table lays it out.
struct SheetFile {
    // number is the sheet's index in the slot's layout, counting from 0.
    int slot, number;
    pikorino::SheetLayout layout;
};

// Numbers below 10 get a leading zero: slot 1, number 3 gives "cage/slot1/ham03.png"; number 12
// gives "ham12.png".
std::string SheetPath(const SheetFile& s) {
    return "cage/slot" + std::to_string(s.slot) + "/ham" + (s.number < 10 ? "0" : "") +
           std::to_string(s.number) + ".png";
}

// One entry for each sheet the layout table declares for slot 1 and slot 2, so adding a sheet to
// the table adds a test case.
std::vector<SheetFile> SheetFiles() {
    std::vector<SheetFile> files;
    for (int slot : {1, 2}) {
        const pikorino::SceneLayout& layout = pikorino::SceneLayoutOf(slot);
        for (int n = 0; n < layout.sheets; ++n) {
            files.push_back({slot, n, layout.sheet[static_cast<std::size_t>(n)]});
        }
    }
    return files;
}

// Lets gtest print a failing parameter as its file path rather than as raw bytes.
void PrintTo(const SheetFile& s, std::ostream* os) {
    *os << SheetPath(s);
}

// Pure green pixels that cannot be reached from the frame's edge through pure green: key colour
// enclosed by the animal, which the shaped window would punch out as a hole.
int EnclosedGreen(const QImage& frame) {
    // Flood fill with an explicit stack instead of recursion; seen marks every green pixel reached
    // from the edge.
    const int w = frame.width(), h = frame.height();
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    std::vector<QPoint> todo;
    const auto visit = [&](int x, int y) {
        // For an off-frame point i is out of range, but seen[i] is read only after the bounds
        // tests pass, because && stops at the first false test.
        const std::size_t i = static_cast<std::size_t>(y * w + x);
        if (x >= 0 && y >= 0 && x < w && y < h && !seen[i] && Rgb(frame, x, y) == kGreen) {
            seen[i] = 1;
            todo.emplace_back(x, y);
        }
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    // Any green pixel still unseen is cut off from the edge by non-green pixels.
    int enclosed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            enclosed += Rgb(frame, x, y) == kGreen && !seen[static_cast<std::size_t>(y * w + x)];
        }
    }
    return enclosed;
}

class SpriteSheetTest : public testing::TestWithParam<SheetFile> {};

TEST_P(SpriteSheetTest, HasEveryFrameAboveItsMaskInTheConvention) {
    const SheetFile& s = GetParam();
    const QSize cell = SizeOf(s.layout.cell);
    const QImage sheet = Load(QString::fromStdString(SheetPath(s)));
    ASSERT_FALSE(sheet.isNull()) << SheetPath(s);
    // Frames sit side by side with their masks in a second row of the same height: 8 frames of 40
    // x 30 make a 320 x 60 sheet.
    ASSERT_EQ(sheet.size(), QSize(cell.width() * s.layout.frames, cell.height() * 2))
        << SheetPath(s);
    for (int frame = 0; frame < s.layout.frames; ++frame) {
        const QPoint image(frame * cell.width(), 0);
        // Each mask cell lies directly under its image cell.
        EXPECT_EQ(MaskFault(sheet, image, image + QPoint(0, cell.height()), cell), "")
            << SheetPath(s) << " frame " << frame + 1;
    }
}

// Test names read like "slot1_sheet0".
INSTANTIATE_TEST_SUITE_P(BothSlots, SpriteSheetTest, testing::ValuesIn(SheetFiles()),
                         [](const testing::TestParamInfo<SheetFile>& info) {
                             return "slot" + std::to_string(info.param.slot) + "_sheet" +
                                    std::to_string(info.param.number);
                         });

TEST(PropPictures, ShareTheirLastCellAsTheMaskOfEveryImageCell) {
    struct Prop {
        const char* path;
        pikorino::ItemLayout layout;
    };
    for (const Prop& prop : {Prop{"cage/water.png", pikorino::kWaterLayout},
                             Prop{"cage/food.png", pikorino::kFoodLayout},
                             Prop{"cage/car.png", pikorino::kCarLayout}}) {
        const QSize cell = SizeOf(prop.layout.cell);
        const int cells = prop.layout.cells;
        const QImage picture = Load(prop.path);
        ASSERT_EQ(picture.size(), QSize(cell.width() * cells, cell.height())) << prop.path;
        // With cells = 3, image cells start at x 0 and width and the mask at 2 * width.
        const QPoint mask((cells - 1) * cell.width(), 0);
        // n + 1 < cells keeps the mask cell from being checked against itself.
        for (int n = 0; n + 1 < cells; ++n) {
            EXPECT_EQ(MaskFault(picture, QPoint(n * cell.width(), 0), mask, cell), "")
                << prop.path << " cell " << n + 1;
        }
    }
}

TEST(HousePictures, HoldThreeMaskedRowsWithTheDoorOpenExceptWhenHeaped) {
    for (int slot : {1, 2}) {
        const std::string path = "cage/slot" + std::to_string(slot) + "/house.png";
        const QSize cell = SizeOf(pikorino::SceneLayoutOf(slot).houseCell);
        const QPoint at = PointOf(pikorino::SceneLayoutOf(slot).housePoint);
        const QImage picture = Load(QString::fromStdString(path));
        // Two columns, image then mask, and three rows of states.
        ASSERT_EQ(picture.size(), QSize(cell.width() * 2, cell.height() * 3)) << path;
        // The hamster walks in at x 208 and the walls stand where the cage map blocks.
        const QPoint door = QPoint(208, 110) - at;
        const QPoint wall = QPoint(176, 100) - at;
        for (int row = 0; row < 3; ++row) {
            const QPoint image(0, row * cell.height());
            const QPoint mask(cell.width(), row * cell.height());
            EXPECT_EQ(MaskFault(picture, image, mask, cell), "") << path << " row " << row;
            EXPECT_EQ(Rgb(picture, mask.x() + wall.x(), mask.y() + wall.y()), kBlack)
                << path << " row " << row;
            // Only the middle row has the door spot opaque; rows 0 and 2 must leave it
            // transparent.
            EXPECT_EQ(Rgb(picture, mask.x() + door.x(), mask.y() + door.y()),
                      row == 1 ? kBlack : kWhite)
                << path << " row " << row;
        }
    }
}

// Pictures drawn without any transparent part: each must load, have its exact size and carry no
// alpha channel.
TEST(OpaquePictures, HaveTheirSizesAndNoTransparency) {
    struct Picture {
        std::string path;
        QSize size;
    };
    const QSize caseSize = SizeOf(pikorino::kCaseSize);
    const pikorino::ItemLayout& toilet = pikorino::kToiletLayout;
    std::vector<Picture> pictures = {
        {"splash/grey.png", {133, 137}},
        {"splash/logo.png", {201, 93}},
        {"splash/logo_en.png", {201, 93}},
        {"splash/white.png", {123, 109}},
        {"cage/slot1/case.png", caseSize},
        {"cage/slot2/case.png", caseSize},
        {"cage/toilet.png", {toilet.cell.width * toilet.cells, toilet.cell.height}},
        {"health/vitamin.png", {60, 60}},
        {"health/yogurt.png", {60, 60}},
        {"health/ointment.png", {60, 60}},
    };
    // grey1 to grey6 and white1 to white5, each 100 x 100.
    for (int n = 1; n <= 6; ++n) {
        pictures.push_back({"health/grey" + std::to_string(n) + ".png", {100, 100}});
    }
    for (int n = 1; n <= 5; ++n) {
        pictures.push_back({"health/white" + std::to_string(n) + ".png", {100, 100}});
    }
    for (const Picture& picture : pictures) {
        const QImage image = Load(QString::fromStdString(picture.path));
        ASSERT_FALSE(image.isNull()) << picture.path;
        EXPECT_EQ(image.size(), picture.size) << picture.path;
        EXPECT_FALSE(image.hasAlphaChannel()) << picture.path;
    }
}

TEST(RoamingFrames, StandOnPureGreenWithoutAFringe) {
    for (int slot : {1, 2}) {
        for (std::size_t n = 0; n < pikorino::kRoamingFrames.size(); ++n) {
            // Frames are numbered from 0: walk0.png is kRoamingFrames[0].
            const QString path = QString("roam/slot%1/walk%2.png").arg(slot).arg(n);
            const QImage frame = Load(path);
            // Each frame must match the cell size of the sheet that kRoamingFrames names for it.
            const pikorino::Sheet sheet = pikorino::kRoamingFrames[n].sheet;
            ASSERT_EQ(frame.size(), SizeOf(pikorino::SceneLayoutOf(slot).sheet[sheet].cell))
                << path.toStdString();
            // The top-left pixel must be the key colour.
            EXPECT_EQ(Rgb(frame, 0, 0), kGreen) << path.toStdString();
            int animal = 0;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    const QRgb c = Rgb(frame, x, y);
                    if (c == kGreen) {
                        continue;
                    }
                    ++animal;
                    // A blend of the animal's edge with the key would leave a green cast.
                    EXPECT_FALSE(qGreen(c) > qRed(c) + 48 && qGreen(c) > qBlue(c) + 48)
                        << path.toStdString() << " fringe at " << Where(x, y);
                }
            }
            // More than a fifth of the frame must be animal: a 40 x 30 frame needs over 240
            // non-green pixels.
            EXPECT_GT(animal, frame.width() * frame.height() / 5) << path.toStdString();
            EXPECT_EQ(EnclosedGreen(frame), 0) << path.toStdString();
        }
    }
}

TEST(HandCursors, AreTransparentAroundAnOpaqueHandAtTheHotSpot) {
    struct Cursor {
        const char* path;
        QPoint hotSpot;
    };
    for (const Cursor& cursor :
         {Cursor{"cursor/hand0.png", {20, 7}}, Cursor{"cursor/hand1.png", {20, 7}},
          Cursor{"cursor/hand2.png", {8, 27}}}) {
        // Converting to ARGB32 makes qAlpha read real transparency whatever format the file loads
        // in.
        const QImage image = Load(cursor.path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32)) << cursor.path;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << cursor.path;
        EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0) << cursor.path;
        bool opaqueNear = false;
        // Checks the 3 x 3 block around the hot spot: for (20, 7), x 19 to 21 and y 6 to 8; one
        // pixel of alpha 128 or more is enough.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                opaqueNear |= qAlpha(image.pixel(cursor.hotSpot + QPoint(dx, dy))) >= 128;
            }
        }
        EXPECT_TRUE(opaqueNear) << cursor.path;
    }
}

// The 256-pixel master and every installed size must exist, be square at that size and keep
// transparency.
TEST(ApplicationIcon, IsDrawnAtEveryInstalledSize) {
    EXPECT_EQ(Load("icon/pikorino.png").size(), QSize(256, 256));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = Load(QString("icon/hicolor/%1/pikorino.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
}

}  // namespace
