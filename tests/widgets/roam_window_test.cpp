// SPDX-License-Identifier: MIT
#include "roam/qt/roam_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include "fakes/test_world.h"

namespace pikorino {
namespace {

// The outline a frame picture stands for: every pixel that is not its green background.
QRegion OutlineOf(int frame) {
    // Loads the frame's picture from the resources; a frame that fails to load gives a null image
    // of size zero, so its outline comes out empty.
    const QImage picture(QString(":/roam/slot1/walk%1.png").arg(frame));
    QRegion outline;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only exact pure green counts as background, so a pixel that is merely close to green
            // still joins the outline one 1×1 rectangle at a time.
            if (picture.pixelColor(x, y) != QColor(0, 255, 0)) {
                outline += QRect(x, y, 1, 1);
            }
        }
    }
    return outline;
}

testing::AssertionResult IsOutlineOf(const QRegion& mask, int frame) {
    // The XOR keeps only the pixels that are in one region but not the other, so an empty result
    // means the mask and the frame cover exactly the same pixels.
    const QRegion difference = mask.xored(OutlineOf(frame));
    if (difference.isEmpty()) {
        return testing::AssertionSuccess();
    }
    // The message gives the number of differing rectangles and the corner of their bounding box,
    // which tells where the mask and the frame part ways.
    return testing::AssertionFailure()
           << "the mask differs from frame " << frame << " in " << difference.rectCount()
           << " rectangles around " << difference.boundingRect().x() << ","
           << difference.boundingRect().y();
}

void Send(QWidget& window, QEvent::Type type, Qt::MouseButton button, QPoint global,
          Qt::MouseButtons held) {
    // The local position is the global one less the window's position: a window at (100,50)
    // pressed at global (123,82) gets local (23,32); `held` is the button state after the event,
    // so a release passes NoButton.
    QMouseEvent event(type, global - window.pos(), global, button, held, Qt::NoModifier);
    // sendEvent delivers at once, so the window has handled the event before Send returns.
    QApplication::sendEvent(&window, &event);
}

struct Rig {
    fakes::TestWorld w;
    RoamWalk walk;
    int cameHome = 0;
    // Declared last because members are built in declaration order and the window needs the
    // world's context, the walk and a callback that counts each return home.
    RoamWindow window{w.ctx, 1, walk, QGuiApplication::primaryScreen(), [this] { ++cameHome; }};

    Rig() {
        // Ticks run only when a test calls them.
        window.findChild<QTimer*>("Timer1")->stop();
        // With both timers stopped, a tick happens only when a test calls Timer1_Tick or
        // Timer2_Tick itself.
        window.findChild<QTimer*>("Timer2")->stop();
        // Friendliness starts at 30, so ten left presses at two each leave 10 and any other button
        // leaves 30.
        w.state.Pet(1).val_Love = 30;
    }
};

TEST(RoamWindow, TakesTheOutlineOfEachFrameItShowsAndStepsInWholePixels) {
    Rig rig;
    const QPoint centre = rig.window.pos();
    EXPECT_EQ(rig.window.size(), QSize(91, 65));
    EXPECT_TRUE(IsOutlineOf(rig.window.mask(), 0));

    // A brisk step to the right: 160 twips a move, of which the window shows whole pixels.
    rig.w.random.values = {0.9, 0.0, 0.7};
    // This tick takes the three queued draws, which give the step to the right.
    rig.window.Timer1_Tick();
    EXPECT_EQ(rig.window.pos(), centre + QPoint(10, 0));
    EXPECT_TRUE(IsOutlineOf(rig.window.mask(), 6));
    EXPECT_EQ(rig.window.findChild<QTimer*>("Timer1")->interval(), 200);
    rig.window.Timer1_Tick();
    // At 15 twips a pixel, one move of 160 twips is 10.67 pixels and shows as 10; two moves are
    // 21.33 pixels and show as 21, so the fraction carries over instead of being lost each step.
    EXPECT_EQ(rig.window.pos(), centre + QPoint(21, 0));
    EXPECT_TRUE(IsOutlineOf(rig.window.mask(), 7));
}

TEST(RoamWindow, EveryLeftPressCostsTwoFriendlinessAndOtherButtonsNothing) {
    const struct {
        Qt::MouseButton button;
        int love;
    } cases[] = {{Qt::LeftButton, 10}, {Qt::RightButton, 30}, {Qt::MiddleButton, 30}};
    for (const auto& c : cases) {
        Rig rig;
        const QPoint on = rig.window.pos() + QPoint(23, 32);
        for (int i = 0; i < 10; ++i) {
            // A press and its release make one click, repeated ten times at the same point inside
            // the window.
            Send(rig.window, QEvent::MouseButtonPress, c.button, on, c.button);
            Send(rig.window, QEvent::MouseButtonRelease, c.button, on, Qt::NoButton);
        }
        EXPECT_EQ(rig.w.state.Pet(1).val_Love, c.love) << c.button;
    }
}

TEST(RoamWindow, IsCarriedByHandWhereTheWindowManagerCannotMoveIt) {
    Rig rig;
    const QPoint start = rig.window.pos();
    const QPoint grip = start + QPoint(23, 32);
    Send(rig.window, QEvent::MouseButtonPress, Qt::LeftButton, grip, Qt::LeftButton);
    // The pointer moves with the left button held, and the window follows by the same offset,
    // (-120,45).
    Send(rig.window, QEvent::MouseMove, Qt::NoButton, grip + QPoint(-120, 45), Qt::LeftButton);
    EXPECT_EQ(rig.window.pos(), start + QPoint(-120, 45));
    Send(rig.window, QEvent::MouseButtonRelease, Qt::LeftButton, grip + QPoint(-120, 45),
         Qt::NoButton);
    // Once the button is up, moving the pointer back to the grip point no longer drags the window.
    Send(rig.window, QEvent::MouseMove, Qt::NoButton, grip, Qt::NoButton);
    EXPECT_EQ(rig.window.pos(), start + QPoint(-120, 45)) << "let go, it stays";

    // The walk goes on from where it was put down.
    rig.w.random.values = {0.9, 0.0, 0.7};
    rig.window.Timer1_Tick();
    // The next step adds its 10 pixels to the position where the window was put down, not to the
    // start.
    EXPECT_EQ(rig.window.pos(), start + QPoint(-120 + 10, 45));
}

TEST(RoamWindow, AHamsterItsScreenNoLongerHoldsGoesOnFromTheMiddleOfThePrimaryScreen) {
    Rig rig;
    const QPoint middle = rig.window.pos();
    // For a middle at (400,300) this gives (760,300), further right but taken to lie still on the
    // same screen.
    const QPoint nearTheEdge = middle + QPoint(middle.x() - 40, 0);
    rig.window.move(nearTheEdge);
    rig.window.StayOnAScreen();
    EXPECT_EQ(rig.window.pos(), nearTheEdge) << "still on its screen, it stays";

    // What a monitor that went away leaves: the hamster beyond every screen.
    rig.window.move(middle + QPoint(5000, 0));
    rig.window.StayOnAScreen();
    // A window beyond every screen goes back to where it started, the middle of the primary
    // screen, and keeps its frame.
    EXPECT_EQ(rig.window.pos(), middle);
    EXPECT_TRUE(IsOutlineOf(rig.window.mask(), 0)) << "the frame it showed";
}

TEST(RoamWindow, GoesHomeOnlyWhenTheReturnDrawIsOneInFive) {
    Rig rig;
    // Each Timer2_Tick takes one draw; 0.2 and 0.99 do not send the hamster home, while 0.19,
    // below one in five, does.
    rig.w.random.values = {0.2, 0.99};
    rig.window.Timer2_Tick();
    rig.window.Timer2_Tick();
    EXPECT_EQ(rig.cameHome, 0);
    rig.w.random.values = {0.19};
    rig.window.Timer2_Tick();
    EXPECT_EQ(rig.cameHome, 1);
}

}  // namespace
}  // namespace pikorino
