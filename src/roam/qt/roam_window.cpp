// SPDX-License-Identifier: MIT
#include "roam/qt/roam_window.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/product.h"
#include "core/qt/look.h"
#include "core/qt/shown.h"
#include "core/qt/twips.h"

namespace pikorino {
namespace {

constexpr QSize kWindowSize(91, 65);

QPoint PixelsOf(TwipsPoint p) {
    return {p.x / kTwipsPerPixel, p.y / kTwipsPerPixel};
}

xcb_connection_t* X11Connection() {
    // Other platforms, the offscreen one included, may answer for X11 without an xcb window.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

// A pet is no task: no taskbar or pager entry, and it stays with the user on every virtual
// desktop. Qt has no call for these hints, and window managers read them when the window is
// mapped, so they go on the native window before it is first shown.
void MarkAsDesktopPet(WId window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const char* names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                           "_NET_WM_STATE_SKIP_PAGER", "_NET_WM_STATE_STICKY", "_NET_WM_DESKTOP"};
    constexpr int kCount = sizeof names / sizeof names[0];
    xcb_intern_atom_cookie_t cookies[kCount];
    for (int i = 0; i < kCount; ++i) {
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
    }
    xcb_atom_t atoms[kCount] = {};
    for (int i = 0; i < kCount; ++i) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    if (std::find(std::begin(atoms), std::end(atoms), XCB_ATOM_NONE) != std::end(atoms)) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    // Qt merges its own states into what the window already holds when it maps it.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, atoms[0], XCB_ATOM_ATOM, 32, 3,
                        &atoms[1]);
    const std::uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[4], XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);
}

// Qt makes a tool window transient for the whole program, and KWin minimises such a window with
// the program's windows and keeps it on their desktop: the hamster would vanish with a
// minimised house window. It belongs to no window; taken away once mapped, since Qt sets it
// when it maps the window.
void DetachFromProgramWindows(WId window) {
    if (xcb_connection_t* connection = X11Connection()) {
        xcb_delete_property(connection, static_cast<xcb_window_t>(window),
                            XCB_ATOM_WM_TRANSIENT_FOR);
        xcb_flush(connection);
    }
}

// Under Xwayland the compositor runs a window-manager move only from a press it has seen
// itself; a press that exists only on the X server (XTest: mouse keys, remote control, scripted
// input) would leave the hamster where it is. Moving by hand follows any press.
bool CompositorMovesOnlyForItsOwnInput() {
    // Xwayland names its outputs XWAYLAND0, XWAYLAND1, ...
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const QScreen* screen) { return screen->name().startsWith("XWAYLAND"); });
}

}  // namespace

RoamWindow::RoamWindow(Context& ctx, int slot, RoamWalk& walk, QScreen* screen,
                       std::function<void()> comeHome)
    : ctx_(ctx),
      slot_(slot),
      walk_(walk),
      comeHome_(std::move(comeHome)),
      moveByHand_(CompositorMovesOnlyForItsOwnInput()),
      screen_(screen) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kWindowSize);
    setWindowTitle(Shown(kProductName));
    for (int i = 0; i < 10; ++i) {
        pic_walk[i] = QImage(QString(":/roam/slot%1/walk%2.png").arg(slot).arg(i))
                          .convertToFormat(QImage::Format_RGB32);
        if (pic_walk[i].isNull()) {
            pic_walk[i] = QImage(kWindowSize, QImage::Format_RGB32);
            pic_walk[i].fill(QColor(0, 255, 0));
        }
    }
    runs_.reserve(256);
    rects_.reserve(256);
    qtRects_.reserve(256);

    ctx_.random.Reseed(ctx_.clock.Now());
    Show(RoamCreationFrame(WalkScreen()));
    MarkAsDesktopPet(winId());
    show();
    DetachFromProgramWindows(winId());

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kRoamFirstInterval);
    connect(Timer1, &QTimer::timeout, this, &RoamWindow::Timer1_Tick);
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(kRoamReturnInterval);
    connect(Timer2, &QTimer::timeout, this, &RoamWindow::Timer2_Tick);
    Timer2->start();
}

RoamWindow::~RoamWindow() {
    DeleteRegion();
}

TwipsPoint RoamWindow::Corner() {
    // A drag moved the window by whole pixels, maybe onto another screen; otherwise keep the
    // exact twips of the walk.
    if (pos() != PixelsOf(position_)) {
        position_ = {pos().x() * kTwipsPerPixel, pos().y() * kTwipsPerPixel};
        screen_ = ScreenOf(this);
    }
    return position_;
}

RoamScreen RoamWindow::WalkScreen() const {
    const QRect rect = (screen_ ? screen_.data() : QGuiApplication::primaryScreen())->geometry();
    return {{rect.x() * kTwipsPerPixel, rect.y() * kTwipsPerPixel},
            {rect.width() * kTwipsPerPixel, rect.height() * kTwipsPerPixel}};
}

void RoamWindow::StayOnAScreen() {
    if (screen_ && QGuiApplication::screens().contains(screen_) &&
        screen_->geometry().intersects(frameGeometry())) {
        return;
    }
    screen_ = QGuiApplication::primaryScreen();
    Show({RoamCreationFrame(WalkScreen()).position, static_cast<std::int16_t>(Picture1)});
}

void RoamWindow::Timer1_Tick() {
    const RoamTick tick = walk_.Timer1_Tick(ctx_.random, Corner(), WalkScreen());
    if (tick.interval) {
        Timer1->setInterval(*tick.interval);
    }
    if (tick.show) {
        Show(*tick.show);
    }
}

void RoamWindow::Timer2_Tick() {
    if (RoamWalk::Timer2_Tick(ctx_.random)) {
        comeHome_();
    }
}

void RoamWindow::Show(const RoamFrame& frame) {
    position_ = frame.position;
    move(PixelsOf(position_));
    if (frame.frame != Picture1) {
        Picture1 = frame.frame;
        SetForm();
    }
}

void RoamWindow::SetForm() {
    const QImage& picture = pic_walk[Picture1];
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(picture.constBits());
    ScanMask(runs_, pixels[0], pixels, picture.width(), picture.height(),
             static_cast<int>(picture.bytesPerLine() / 4));
    BuildRegionRects(runs_, rects_);
    qtRects_.clear();
    for (const OutlineRect& r : rects_) {
        qtRects_.emplace_back(r.X, r.Y, r.Width, r.Height);
    }
    QRegion region;
    region.setRects(qtRects_.data(), static_cast<int>(qtRects_.size()));
    setMask(region);
    update();
}

void RoamWindow::DeleteRegion() {
    clearMask();
}

void RoamWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), pic_walk[Picture1]);
}

void RoamWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Being picked up costs friendliness, carried or not.
    ChargeDrag(ctx_.state.Pet(slot_));
    if (moveByHand_ || windowHandle() == nullptr || !windowHandle()->startSystemMove()) {
        dragOffset_ = event->globalPosition().toPoint() - pos();
    }
}

void RoamWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_) {
        move(event->globalPosition().toPoint() - *dragOffset_);
    }
}

void RoamWindow::mouseReleaseEvent(QMouseEvent*) {
    dragOffset_.reset();
}

}  // namespace pikorino
