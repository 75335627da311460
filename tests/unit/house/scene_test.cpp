// SPDX-License-Identifier: MIT
#include "house/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "core/date.h"
#include "unit/house/synthetic_pictures.h"

namespace pikorino {
namespace {

using namespace synthetic;

// A July date, outside the November-to-April winter tested below.
const double kSummer = DateFromParts({2027, 7, 1, 12, 0, 0});
// The barrel sheet's number in the pixel code.
constexpr int kBarrel = kHam + int{Sheet::BarrelPlay};
// The set PicturesShown reports when no hamster pixel is visible in the case area.
const std::set<int> kSceneryOnly = {kCase, kToilet, kCar, kHouse, kBarrel, kWater, kFood};

// Builds the scene from the layout and fresh views of the pictures.
Scene MakeScene(const SyntheticPictures& pictures) {
    return Scene(pictures.layout, pictures.Views());
}

// Sets only the position and the time; the care flags keep their defaults.
SceneInput Standing(int PosX, int PosY, double now = kSummer) {
    SceneInput in;
    in.PosX = static_cast<std::int16_t>(PosX);
    in.PosY = static_cast<std::int16_t>(PosY);
    in.now = now;
    return in;
}

// The scenery pictures plus the given hamster sheet, which is what a visible hamster adds.
std::set<int> WithHamster(int sheet) {
    std::set<int> shown = kSceneryOnly;
    shown.insert(kHam + sheet);
    return shown;
}

// The cell is centred on the position, and exact halves round to even. Slot 1's sheet 2 is 83 x
// 40: 64 - 41.5 = 22.5 becomes 22, 65 - 41.5 = 23.5 becomes 24, and 144 - 20 = 124.
TEST(SceneComposition, CentresTheHamsterOnItsPositionRoundingHalvesToEven) {
    struct Case {
        int slot, sheet, frame, PosX, PosY, left, top;
    };
    const Case cases[] = {
        {1, 2, 1, 64, 144, 22, 124},                               // 64 - 41.5 = 22.5
        {1, 2, 1, 65, 144, 24, 124},                               // 65 - 41.5 = 23.5
        {1, 2, 2, 64, 144, 22, 124}, {2, 2, 1, 64, 144, 28, 124},  // 71 x 39: 28.5 and 124.5
        {2, 2, 1, 64, 145, 28, 126},                               // 125.5
    };
    for (const Case& c : cases) {
        const SyntheticPictures pictures(SceneLayoutOf(c.slot));
        Scene scene = MakeScene(pictures);
        scene.BBfun_Main(Standing(c.PosX, c.PosY), c.sheet, c.frame);
        // A frame is found (frame - 1) cell widths into its sheet, so the cell's top-left pixel
        // decodes to that column, row 0.
        const int column = (c.frame - 1) * pictures.layout.sheet[c.sheet].cell.width;
        EXPECT_EQ(At(scene, c.left, c.top), (Origin{kHam + c.sheet, column, 0}))
            << "slot " << c.slot << " frame " << c.frame << " at " << c.PosX << ", " << c.PosY;
        // LastSprite records the sheet it was given.
        EXPECT_EQ(scene.LastSprite(), c.sheet);
    }
}

// Sheet -1 or a frame of zero or less draws no hamster, and so does sheet 17 in slot 1's layout.
// LastSprite still records whatever sheet was passed.
TEST(SceneComposition, LeavesTheHamsterOutForSheetMinusOneAndFramesOfZeroOrLess) {
    const SyntheticPictures pictures(kSceneLayout1);
    struct Case {
        int sheet, frame;
    };
    // Sheet 17 exists only for slot 2.
    for (const Case c : {Case{-1, 1}, Case{1, -1}, Case{1, 0}, Case{16, 0}, Case{17, 1}}) {
        Scene scene = MakeScene(pictures);
        scene.BBfun_Main(Standing(64, 144), c.sheet, c.frame);
        EXPECT_EQ(PicturesShown(scene), kSceneryOnly) << c.sheet << ", " << c.frame;
        EXPECT_EQ(scene.LastSprite(), c.sheet);
    }
}

TEST(SceneComposition, PutsTheBarrelInFrontOfTheHamsterUpToY160AndBehindItBelow) {
    const SyntheticPictures pictures(kSceneLayout1);
    struct Case {
        int PosY, shown;
    };
    // The point (120, 160) lies inside the barrel. At PosY 160 the barrel wins; one pixel lower
    // the hamster of sheet 0 does.
    for (const Case c : {Case{160, kBarrel}, Case{161, kHam + 0}}) {
        Scene scene = MakeScene(pictures);
        scene.BBfun_Main(Standing(120, c.PosY), 0, 1);
        EXPECT_EQ(At(scene, 120, 160).picture, c.shown) << "PosY " << c.PosY;
    }
}

TEST(SceneComposition, DrawsTheBarrelSheetOnceInFrontOfTheHouseWithTheGivenFrame) {
    SyntheticPictures pictures(kSceneLayout1);
    // A hole in frame 3 would show an empty barrel drawn under it.
    pictures.ClearSprite(Sheet::BarrelPlay, 3, 0, 0, 10, 10);
    // Frame 3 starts two barrel-cell widths in, which makes the cell 93 wide.
    const int frame3 = 2 * 93;
    for (const int PosY : {100, 200}) {
        Scene scene = MakeScene(pictures);
        scene.BBfun_Main(Standing(120, PosY), Sheet::BarrelPlay, 3);
        // The barrel sits at (96, 112): this pixel is 20 across and 20 down in frame 3.
        EXPECT_EQ(At(scene, 116, 132), (Origin{kBarrel, frame3 + 20, 20}));
        // The cleared 10 x 10 corner of frame 3 shows the car drawn at its resting x of 35 (98 -
        // 63). A second, empty barrel drawn under the sheet would show there instead.
        EXPECT_EQ(At(scene, 98, 114), (Origin{kCar, 63, 114})) << "PosY " << PosY;
        EXPECT_EQ(At(scene, 170, 120), (Origin{kBarrel, frame3 + 74, 8}));
        EXPECT_EQ(PicturesShown(scene), kSceneryOnly);
        // Bounds are inclusive, so the right edge 96 + 92 is the last column of a 93-wide cell.
        EXPECT_EQ(BoundsOf(scene, kBarrel), (Bounds{96, 112, 96 + 92, 112 + 96}));
        EXPECT_EQ(scene.LastSprite(), Sheet::BarrelPlay);
    }
}

TEST(SceneComposition, ShakesTheWheelOnlyWhileTheHamsterRunsInIt) {
    const SyntheticPictures pictures(kSceneLayout1);
    struct Case {
        int sheet, frame, x, y;
    };
    // The wheel rests with its car picture at (35, 0). Sheet 5 frame 1 shifts it to (36, 1) and
    // frame 2 to (34, -1); other sheets leave it at rest.
    const Case cases[] = {{5, 1, 36, 1}, {5, 2, 34, -1}, {0, 1, 35, 0}, {2, 2, 35, 0}};
    for (const Case& c : cases) {
        Scene scene = MakeScene(pictures);
        scene.BBfun_Main(Standing(100, 180), c.sheet, c.frame);
        // Row -1 is off the scene, so the check reads row 0, and the car's origin row is then 1.
        const int top = std::max(c.y, 0);
        EXPECT_EQ(At(scene, 40, top), (Origin{kCar, 40 - c.x, top - c.y}))
            << "sheet " << c.sheet << " frame " << c.frame;
        // The pixel just left of the shifted car must show the case, so the car really moved.
        EXPECT_EQ(At(scene, c.x - 1, top), (Origin{kCase, c.x - 1, top}));
    }
}

TEST(SceneComposition, GivesTheHouseItsWinterBeddingFromNovemberToApril) {
    SyntheticPictures pictures(kSceneLayout1);
    // Row 2, the front layer of winter, lets row 1 and the hamster show through its top half.
    pictures.ClearHouseRow(2, 0, 65);
    struct Case {
        DateParts date;
        bool winter;
    };
    const Case cases[] = {
        {{2027, 10, 31, 23, 59, 59}, false},
        {{2027, 11, 1, 0, 0, 0}, true},
        {{2028, 4, 30, 23, 59, 59}, true},
        {{2028, 5, 1, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        Scene scene = MakeScene(pictures);
        // The hamster stands at (177, 8) in front of the house's upper part.
        scene.BBfun_Main(Standing(200, 40, DateFromParts(c.date)), 0, 1);
        // The house is laid at (158, 1) and its rows are 130 tall. In winter, row 1 (y 130 up)
        // shows in the upper part and row 2 (y 260 up) at the foot, where it has not been cleared.
        const Origin upper = At(scene, 170, 11);
        const Origin foot = At(scene, 230, 121);
        const Origin hamster = At(scene, 200, 20);
        // The cases fall one second on either side of November 1 and May 1, both midnight
        // boundaries.
        const std::string when = std::to_string(c.date.month) + "/" + std::to_string(c.date.day);
        if (c.winter) {
            EXPECT_EQ(upper, (Origin{kHouse, 12, 130 + 10})) << when;
            EXPECT_EQ(foot, (Origin{kHouse, 72, 260 + 120})) << when;
            EXPECT_EQ(hamster, (Origin{kHam + 0, 23, 12})) << when;
        } else {
            EXPECT_EQ(upper, (Origin{kHouse, 12, 10})) << when;
            EXPECT_EQ(foot, (Origin{kHouse, 72, 120})) << when;
            // In summer, row 0 is drawn over the hamster, so the house covers it at (200, 20).
            EXPECT_EQ(hamster, (Origin{kHouse, 42, 19})) << when;
        }
    }
}

TEST(SceneComposition, ShowsTheCellEachCareFlagSelects) {
    const SyntheticPictures pictures(kSceneLayout1);
    struct Case {
        bool food, water, toilet;
        int dishCell, bottleCell, toiletCell;
    };
    // The food dish shows cell 2 when its flag is set and cell 1 otherwise. The bottle and the
    // toilet are the other way round, showing cell 1 when set. Their cells are 68, 44 and 98 wide.
    const Case cases[] = {
        {false, false, false, 1, 2, 2}, {true, true, true, 2, 1, 1},
        {true, false, false, 2, 2, 2},  {false, true, false, 1, 1, 2},
        {false, false, true, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SceneInput in = Standing(64, 144);
        in.flg_Food = c.food;
        in.flg_Water = c.water;
        in.flg_Toilet = c.toilet;
        // A full composition and a recomposition must both read the flags.
        for (const bool sub : {false, true}) {
            Scene scene = MakeScene(pictures);
            if (sub) {
                scene.BBfun_Sub(in, true);
            } else {
                scene.BBfun_Main(in, 0, 1);
            }
            SCOPED_TRACE(testing::Message()
                         << (sub ? "BBfun_Sub" : "BBfun_Main") << " food " << c.food << " water "
                         << c.water << " toilet " << c.toilet);
            EXPECT_EQ(At(scene, 193, 173), (Origin{kFood, (c.dishCell - 1) * 68, 0}));
            EXPECT_EQ(At(scene, 245, 59), (Origin{kWater, (c.bottleCell - 1) * 44, 0}));
            EXPECT_EQ(At(scene, 30, 183), (Origin{kToilet, (c.toiletCell - 1) * 98, 0}));
        }
    }
}

// Sheet 16 is laid at a point fixed by the slot's layout, whatever PosX and PosY are, so two
// different positions give the same pixel.
TEST(SceneComposition, PutsSheet16OnTheSlotsFixedPointWhereverTheHamsterIs) {
    struct Case {
        int slot, PosX, PosY, x, y;
        Origin expected;
    };
    const Case cases[] = {
        {1, 64, 144, 200, 135, {kHam + 16, 10, 47}},  // lands at (190, 88)
        {1, 250, 40, 200, 135, {kHam + 16, 10, 47}},
        {2, 64, 144, 225, 130, {kHam + 16, 5, 42}},  // lands at (220, 88)
        {2, 120, 200, 225, 130, {kHam + 16, 5, 42}},
    };
    for (const Case& c : cases) {
        const SyntheticPictures pictures(SceneLayoutOf(c.slot));
        Scene scene = MakeScene(pictures);
        scene.BBfun_Main(Standing(c.PosX, c.PosY), 16, 1);
        EXPECT_EQ(At(scene, c.x, c.y), c.expected)
            << "slot " << c.slot << " at " << c.PosX << ", " << c.PosY;
    }
}

// BBfun_Sub redraws the sheet and frame of the last BBfun_Main at the new PosX of 100. With the
// play button disabled, a sheet of -1 or a frame of -1, no hamster is drawn.
TEST(SceneRecomposition, RedrawsTheLastPoseAtTheCurrentPositionOnlyWhileThePlayButtonIsEnabled) {
    const SyntheticPictures pictures(kSceneLayout1);
    struct Case {
        int sheet, frame;
        bool Command4Enabled;
        int x, y;
        Origin expected;
    };
    const Case cases[] = {
        {2, 2, true, 58, 124, {kHam + 2, 83, 0}},  // 100 - 41.5 = 58.5
        {5, 2, true, 59, 122, {kHam + 5, 82, 0}},
        {2, 2, false, 58, 124, {kCase, 58, 124}},
        {-1, 1, true, 58, 124, {kCase, 58, 124}},
        {1, -1, true, 58, 124, {kCase, 58, 124}},  // gone into the house or out on the desktop
    };
    for (const Case& c : cases) {
        Scene scene = MakeScene(pictures);
        SceneInput in = Standing(64, 144);
        scene.BBfun_Main(in, c.sheet, c.frame);
        in.PosX = 100;
        scene.BBfun_Sub(in, c.Command4Enabled);

        SCOPED_TRACE(testing::Message() << "after BBfun_Main(" << c.sheet << ", " << c.frame
                                        << "), Command4 enabled " << c.Command4Enabled);
        const bool shown = c.expected.picture != kCase;
        EXPECT_EQ(At(scene, c.x, c.y), c.expected);
        EXPECT_EQ(PicturesShown(scene), shown ? WithHamster(c.sheet) : kSceneryOnly);
        // Nothing left where the hamster stood before, and the scenery at rest: the wheel
        // unshaken, the barrel empty.
        EXPECT_EQ(At(scene, 22, 124), (Origin{kCase, 22, 124}));
        EXPECT_EQ(At(scene, 40, 5), (Origin{kCar, 5, 5}));
        EXPECT_EQ(At(scene, 116, 132), (Origin{kBarrel, 20, 20}));
        EXPECT_EQ(scene.LastSprite(), c.sheet);
    }
}

TEST(SceneRecomposition, KeepsTheHamsterInItsBarrelAsLastDrawnWhileThePlayButtonIsEnabled) {
    struct Case {
        int slot, frame;
        bool Command4Enabled;
        int shownFrame;
    };
    // Frame 1 is the empty barrel; 2 to 5 show the hamster in it, below it, on it, beside it.
    const Case cases[] = {
        {1, 2, true, 2}, {1, 3, true, 3}, {1, 4, true, 4},  {1, 5, true, 5},
        {2, 2, true, 2}, {2, 4, true, 4}, {2, 3, false, 1},
    };
    for (const Case& c : cases) {
        const SyntheticPictures pictures(SceneLayoutOf(c.slot));
        Scene scene = MakeScene(pictures);
        SceneInput in = Standing(160, 144);
        scene.BBfun_Main(in, Sheet::BarrelPlay, static_cast<std::int16_t>(c.frame));
        // Setting the food flag lets the test check that the dish switches to cell 2 (column 68)
        // during the redraw.
        in.flg_Food = true;  // a care button was clicked
        scene.BBfun_Sub(in, c.Command4Enabled);

        SCOPED_TRACE(testing::Message() << "slot " << c.slot << ", barrel frame " << c.frame
                                        << ", Command4 enabled " << c.Command4Enabled);
        const ScenePoint barrel = pictures.layout.barrelPoint;
        const int width = pictures.layout.sheet[Sheet::BarrelPlay].cell.width;
        EXPECT_EQ(At(scene, barrel.x + 20, barrel.y + 20),
                  (Origin{kBarrel, (c.shownFrame - 1) * width + 20, 20}));
        EXPECT_EQ(At(scene, 193, 173), (Origin{kFood, 68, 0}));
        EXPECT_EQ(PicturesShown(scene), kSceneryOnly);
    }
}

}  // namespace
}  // namespace pikorino

namespace pikorino {
namespace {

// The part the window shows, the case picture's; the strip beyond keeps what was last drawn.
bool SameCages(const Scene& a, const Scene& b) {
    for (int y = 0; y < kCaseSize.height; ++y) {
        for (int x = 0; x < kCaseSize.width; ++x) {
            // Stops at the first differing pixel.
            if (a.Buffer().At(x, y) != b.Buffer().At(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Whether every pixel that differs lies within the rectangle.
bool ChangesWithin(const std::vector<std::uint32_t>& before, const Scene& after, SceneRect rect) {
    for (int y = 0; y < kSceneHeight; ++y) {
        for (int x = 0; x < kSceneWidth; ++x) {
            // The rectangle is half-open: x from rect.x up to but not including rect.x +
            // rect.width. So an empty SceneRect{} covers nothing, and any change at all fails.
            const bool inside =
                x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
            if (!inside &&
                before[static_cast<std::size_t>(y * kSceneWidth + x)] != after.Buffer().At(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Copies row by row, kSceneWidth pixels each, so index y * kSceneWidth + x matches what
// ChangesWithin reads, whatever the buffer's stride.
std::vector<std::uint32_t> Copy(const Scene& scene) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kSceneHeight; ++y) {
        pixels.insert(pixels.end(), scene.Buffer().Row(y), scene.Buffer().Row(y) + kSceneWidth);
    }
    return pixels;
}

// `partial` composes step by step, while `whole` is forced to compose in full before each
// BBfun_Main. After every step the two case areas must match, and every changed pixel must lie
// inside the reported rectangle. Fixed seeds make a failing step reproducible.
TEST(ScenePartialComposition, ComposesWhatAWholeCompositionWouldAndReportsEveryChangedPixel) {
    for (int slot = 1; slot <= 2; ++slot) {
        // Each scene its own pictures: a Views() call replaces those of the one before.
        const SyntheticPictures pictures(SceneLayoutOf(slot));
        const SyntheticPictures same(SceneLayoutOf(slot));
        Scene partial = MakeScene(pictures);
        Scene whole = MakeScene(same);
        std::mt19937 draws(2027u + static_cast<unsigned>(slot));
        const auto pick = [&](int lo, int hi) {
            return std::uniform_int_distribution(lo, hi)(draws);
        };
        SceneInput in = Standing(120, 150);
        for (int step = 0; step < 3000; ++step) {
            // Mostly a walk of a few pixels; now and then a jump, a care item, a season.
            in.PosX =
                static_cast<std::int16_t>(pick(0, 9) == 0 ? pick(-30, 320) : in.PosX + pick(-8, 8));
            in.PosY =
                static_cast<std::int16_t>(pick(0, 9) == 0 ? pick(-30, 250) : in.PosY + pick(-8, 8));
            if (pick(0, 40) == 0) {
                in.flg_Food = !in.flg_Food;
            }
            if (pick(0, 40) == 0) {
                in.flg_Toilet = !in.flg_Toilet;
            }
            if (pick(0, 80) == 0) {
                in.now = in.now == kSummer ? DateFromParts({2027, 1, 1, 12, 0, 0}) : kSummer;
            }
            // Snapshot taken before the step, so TakeChanged can be checked against it afterwards.
            const std::vector<std::uint32_t> before = Copy(partial);
            if (pick(0, 30) == 0) {
                const bool enabled = pick(0, 1) == 1;
                partial.BBfun_Sub(in, enabled);
                whole.BBfun_Sub(in, enabled);
            } else {
                // The range is inclusive, so it also draws sheet -1 and an index equal to
                // `sheets`; frame 0 is drawn too. All of these must show no hamster.
                const auto sheet = static_cast<std::int16_t>(pick(-1, pictures.layout.sheets));
                const auto frame = static_cast<std::int16_t>(pick(0, 4));
                partial.BBfun_Main(in, sheet, frame);
                // A recomposition first: the next composition is whole.
                whole.BBfun_Sub(in, true);
                whole.BBfun_Main(in, sheet, frame);
            }
            ASSERT_TRUE(SameCages(partial, whole)) << "slot " << slot << " step " << step;
            ASSERT_TRUE(ChangesWithin(before, partial, partial.TakeChanged()))
                << "slot " << slot << " step " << step;
        }
    }
}

TEST(ScenePartialComposition, AStepOfTheHamsterChangesOnlyItsOldAndNewPlaces) {
    const SyntheticPictures pictures(kSceneLayout1);
    Scene scene = MakeScene(pictures);
    scene.BBfun_Main(Standing(120, 150), Sheet::WalkLeft, 1);
    // The first composition reports the whole scene as changed.
    EXPECT_EQ(scene.TakeChanged(), (SceneRect{0, 0, kSceneWidth, kSceneHeight}));
    scene.BBfun_Main(Standing(112, 150), Sheet::WalkLeft, 2);
    // 83 x 40 centred on 120, 150 (left 78.5 rounds to 78) and on 112, 150.
    EXPECT_EQ(scene.TakeChanged(), (SceneRect{70, 130, 91, 40}));
    // Taking the rectangle clears it, so a second take with no new composition is empty.
    EXPECT_EQ(scene.TakeChanged(), SceneRect{});
}

}  // namespace
}  // namespace pikorino
