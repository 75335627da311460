// SPDX-License-Identifier: MIT
#include "core/qt/splash_window.h"

#include "core/product.h"
#include "core/qt/look.h"
#include "core/qt/shown.h"
#include "core/qt/twips.h"

namespace pikorino {

// Each tick runs from the event loop every 3 s after construction, until Dismiss stops the timer.
SplashWindow::SplashWindow(const std::function<void()>& tick) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Closing only hides the window, so the object and its timer stay alive for Dismiss.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(Shown(kProductName));
    setFixedSize(RectFromTwips(0, 0, 7125, 2115).size());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    const struct {
        const char* resource;
        QRect rect;
    } pictures[] = {
        {":/splash/grey.png", RectFromTwips(30, 30, 1995, 2055)},
        // The logo spells the product's name, so each language has its own picture.
        {QT_TR_NOOP(":/splash/logo.png"), RectFromTwips(2160, 120, 3015, 1395)},
        {":/splash/white.png", RectFromTwips(5280, 240, 1845, 1635)},
    };
    for (const auto& p : pictures) {
        auto* label = new QLabel(this);
        // tr looks up the path itself, so a translated logo entry can name another resource.
        label->setPixmap(LoadSharpPicture(tr(p.resource), p.rect.size()));
        label->setGeometry(p.rect);
    }
    const struct {
        const char* text;
        QRect rect;
        QColor colour;
    } labels[] = {
        {PIKORINO_ABOUT_VERSION, RectFromTwips(2040, 720, 945, 240), QColor(0, 0, 255)},
        {"Now Loading...", RectFromTwips(2880, 1680, 1620, 240), QColor(255, 0, 255)},
    };
    for (const auto& l : labels) {
        // Plain text, so the version or caption is never taken as rich text.
        QLabel* label = PlainLabel(l.text, this);
        label->setGeometry(l.rect);
        label->setFont(GothicFont(9));
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, l.colour);
        label->setPalette(lp);
    }

    // Comes after setFixedSize, since centring reads the window's current size.
    CentreOnScreen(this);

    Timer1.setInterval(3000);
    // With this as the context, the tick stops once the window is destroyed.
    connect(&Timer1, &QTimer::timeout, this, tick);
    Timer1.start();
}

void SplashWindow::Dismiss() {
    // Hiding alone would leave the timer running the tick.
    Timer1.stop();
    hide();
}

}  // namespace pikorino
