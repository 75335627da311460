// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/context.h"
#include "roam/mask_runs.h"
#include "roam/roam_walk.h"

namespace pikorino {

// A let-out hamster on the desktop: a frameless, always-on-top window exactly the shape of the
// frame it shows, that never takes the keyboard focus. It walks by itself, can be carried with
// the left button, and goes home by chance.
class RoamWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(RoamWindow)

  public:
    // walk belongs to the slot for the whole run; the hamster starts in the middle of screen
    // and walks there; comeHome is called when it goes back into its cage by itself.
    RoamWindow(Context& ctx, int slot, RoamWalk& walk, QScreen* screen,
               std::function<void()> comeHome);
    ~RoamWindow() override;

    void Timer1_Tick();
    void Timer2_Tick();
    // After the monitors changed: a hamster whose screen went away, or no longer holds it,
    // goes on from the middle of the primary screen.
    void StayOnAScreen();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Show(const RoamFrame& frame);
    // Gives the window the outline of the frame in Picture1.
    void SetForm();
    void DeleteRegion();
    TwipsPoint Corner();
    RoamScreen WalkScreen() const;

    // Named after themselves, so that tests find them (findChild).
    QTimer* Timer1;  // walking
    QTimer* Timer2;  // going home by chance
    Context& ctx_;
    const int slot_;
    RoamWalk& walk_;
    std::function<void()> comeHome_;
    const bool moveByHand_;
    std::array<QImage, 10> pic_walk;
    int Picture1 = -1;
    TwipsPoint position_;
    // Where it walks: its house window's screen, or the one it was carried to.
    QPointer<QScreen> screen_;
    std::vector<MaskRun> runs_;
    std::vector<OutlineRect> rects_;
    std::vector<QRect> qtRects_;
    // Where the left button went down, while the window is carried by hand.
    std::optional<QPoint> dragOffset_;
};

}  // namespace pikorino
