// SPDX-License-Identifier: MIT
#include "house/qt/house_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <stdexcept>
#include <string>

#include "fakes/test_world.h"
#include "house/scene_layout.h"
#include "widgets/house_rig.h"

namespace pikorino {
namespace {

using rig::Child;
using rig::Map;
using rig::NoHooks;

// Needs receives the one value three times; the three widths are the expected pixel widths of the
// appetite, exercise and vigour meters.
struct MeterCase {
    std::int32_t needs, exercise, vigour;
    int appetiteWidth, exerciseWidth, vigourWidth;
    const char* caption;
};

// A vigour of 39999 still gives a 199-pixel bar and the play caption; only 40000, the full 200
// pixels, changes Command4 to the letting-out caption. Negative inputs are covered as well.
TEST(HouseWindowForm, MetersRoundAndClampAndAFullVigourBarOffersLettingOut) {
    const MeterCase cases[] = {
        {-5, 300, 0, 1, 2, 0, "遊ぶ"},
        {0, 500, 39999, 0, 2, 199, "遊ぶ"},
        {350, 700, 40000, 200, 4, 200, "外で遊ばせる"},
        {100, -300, -1, 100, 1, 1, "遊ぶ"},
        {100, -1, 0, 100, 0, 0, "遊ぶ"},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh world and window so that no state carries over from one case to
        // the next.
        fakes::TestWorld w;
        PetState& pet = w.state.Pet(1);
        pet.Needs = {c.needs, c.needs, c.needs};
        pet.Exercise = c.exercise;
        pet.Vigour = c.vigour;
        HouseWindow window(w.ctx, 1, Map(), NoHooks());
        window.SetForm();
        EXPECT_EQ(Child<QWidget>(window, "Gmeter2").width(), c.appetiteWidth) << c.needs;
        EXPECT_EQ(Child<QWidget>(window, "Gmeter1").width(), c.exerciseWidth) << c.exercise;
        EXPECT_EQ(Child<QWidget>(window, "Gmeter").width(), c.vigourWidth) << c.vigour;
        EXPECT_EQ(Child<QPushButton>(window, "Command4").text(), QString::fromUtf8(c.caption))
            << c.vigour;
    }
}

// The name carries markup: the title and the label must show it literally, and the label's
// PlainText format keeps the tags from being rendered.
TEST(HouseWindowForm, ShowsTheNameAsPlainTextInTheLabelAndTheCaption) {
    fakes::TestWorld w;
    w.state.Pet(2).ham_Name = "<b>x</b>";
    w.state.Pet(2).val_Age = 12;
    w.state.Pet(2).val_Love = -3;
    HouseWindow window(w.ctx, 2, Map(), NoHooks());
    window.SetForm();
    EXPECT_EQ(window.windowTitle(), "ピコリノ2 - <b>x</b>の家");
    EXPECT_EQ(Child<QLabel>(window, "lbl_name").text(), "<b>x</b>");
    EXPECT_EQ(Child<QLabel>(window, "lbl_name").textFormat(), Qt::PlainText);
    EXPECT_EQ(Child<QLabel>(window, "lbl_age").text(), "12");
    EXPECT_EQ(Child<QLabel>(window, "lbl_love").text(), "-3");
}

// Slot 1 and slot 2 use different intervals; at opening only Timer1 and timer_Mouse (10 s) run,
// and the engine's SetTimerEnabled starts and stops the matching QTimer at once.
TEST(HouseWindowTimers, RunWhatTheEngineEnablesAtTheIntervalsOfTheSlot) {
    const int intervals[2][6] = {{500, 300, 300, 300, 300, 300}, {500, 200, 200, 300, 300, 100}};
    for (const int slot : {1, 2}) {
        fakes::TestWorld w;
        HouseWindow window(w.ctx, slot, Map(), NoHooks());
        // Child throws when no timer carries the name, which fails the test at that point.
        const auto timer = [&window](int number) -> QTimer& {
            return Child<QTimer>(window, ("Timer" + std::to_string(number)).c_str());
        };
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(timer(i + 1).interval(), intervals[slot - 1][i]) << slot << " " << i;
            EXPECT_EQ(timer(i + 1).isActive(), i == 0) << "only Timer1 runs at opening";
        }
        EXPECT_TRUE(Child<QTimer>(window, "timer_Mouse").isActive());
        EXPECT_EQ(Child<QTimer>(window, "timer_Mouse").interval(), 10000);

        window.Engine().SetTimerEnabled(3, true);
        window.Engine().SetTimerEnabled(1, false);
        EXPECT_TRUE(timer(3).isActive());
        EXPECT_FALSE(timer(1).isActive());

        // HoldMouseTimer(true) stops timer_Mouse and HoldMouseTimer(false) starts it again.
        window.HoldMouseTimer(true);
        EXPECT_FALSE(Child<QTimer>(window, "timer_Mouse").isActive());
        window.HoldMouseTimer(false);
        EXPECT_TRUE(Child<QTimer>(window, "timer_Mouse").isActive());
    }
}

// The cage as it is painted, without its border.
QImage PaintedCage(HouseWindow& window) {
    // The cage widget is grabbed, the 2-pixel border is cut off, and the rest is converted to
    // RGB32 so it compares pixel for pixel with Composed.
    return Child<QWidget>(window, "pic_main")
        .grab()
        .toImage()
        .copy(2, 2, 290, 217)
        .convertToFormat(QImage::Format_RGB32);
}

// The scene buffer is wrapped with a byte stride of four times its pixel stride; copy makes a deep
// copy cropped to the 290 x 217 cage, so the result does not point into the scene.
QImage Composed(const Scene& scene) {
    const ImageView buffer = scene.Buffer();
    return QImage(reinterpret_cast<const uchar*>(buffer.pixels), buffer.width, buffer.height,
                  buffer.stride * 4, QImage::Format_RGB32)
        .copy(0, 0, 290, 217);
}

// A window that is not on screen composes nothing until it is painted; then the painted cage is
// the latest request, with the pose of the latest hamster drawing.
TEST(HouseWindowCage, AWindowNotOnScreenPaintsTheLatestScene) {
    fakes::TestWorld w;
    PetState& pet = w.state.Pet(1);
    pet.PosX = 120;
    pet.PosY = 150;
    HouseWindow window(w.ctx, 1, Map(), NoHooks());
    SlotScenePictures pictures(1);
    // The reference scene uses the same slot pictures and layout as the window, so both must
    // compose identical pixels.
    Scene expected(kSceneLayout1, pictures.Views());

    window.BBfun_Main(3, 2);
    window.BBfun_Main(5, 1);
    // Only the last request is mirrored in the expected scene, since the window paints the latest
    // one.
    expected.BBfun_Main(SceneInputOf(pet, w.clock.now), 5, 1);
    EXPECT_EQ(PaintedCage(window), Composed(expected));

    window.BBfun_Main(2, 2);
    expected.BBfun_Main(SceneInputOf(pet, w.clock.now), 2, 2);
    // The pet changes after BBfun_Main and before BBfun_Sub, so the sub drawing in both scenes
    // sees the food flag and the new X position; the expected scene also takes the window engine's
    // Command4 state.
    pet.flg_Food = true;
    pet.PosX = 60;
    window.BBfun_Sub();
    expected.BBfun_Sub(SceneInputOf(pet, w.clock.now), window.Engine().Command4Enabled());
    EXPECT_EQ(PaintedCage(window), Composed(expected));
}

}  // namespace
}  // namespace pikorino
