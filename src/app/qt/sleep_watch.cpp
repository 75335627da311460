// SPDX-License-Identifier: MIT
#include "app/qt/sleep_watch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <algorithm>

namespace pikorino {
namespace {

// The events whose handling can run a rule: timers, input, closing, queued calls.
bool MayRunRules(QEvent::Type type) {
    switch (type) {
        case QEvent::Timer:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Close:
        case QEvent::MetaCall:
        case QEvent::Quit:
            return true;
        default:
            return false;
    }
}

}  // namespace

SleepWatch::SleepWatch(Random& random, std::function<HouseWindow*(int slot)> window)
    : sleep_(random), window_(std::move(window)) {
    clock_.start();
    wake_.setSingleShot(true);
    // On time to the millisecond, as the countdown's own timer would have been.
    wake_.setTimerType(Qt::PreciseTimer);
    // The tick is run by the catch-up ahead of the wake-up's own timer event.
    QCoreApplication::instance()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &SleepWatch::BeforeWaiting);
}

// Returns false so that every event still reaches its receiver. The flag stops a catch-up from
// starting another one when its own work sends events, and events on other threads are passed by.
bool SleepWatch::eventFilter(QObject*, QEvent* event) {
    if (!catchingUp_ && MayRunRules(event->type()) && QThread::currentThread() == thread()) {
        CatchUp();
    }
    return false;
}

void SleepWatch::CatchUp() {
    catchingUp_ = true;
    GiveBack(sleep_.CatchUp(clock_.elapsed()));
    catchingUp_ = false;
}

// A countdown that fell due while held goes back as zero, so it runs at once. For example, with
// due 1500 and now 1620 the window gets 0; with due 2000 it gets 380. Slots whose window has gone
// are skipped.
void SleepWatch::GiveBack(const std::vector<QuietSleep::Released>& released) {
    const std::int64_t now = clock_.elapsed();
    for (const QuietSleep::Released& r : released) {
        if (HouseWindow* window = window_(r.engine->Slot())) {
            window->ReturnCountdown(static_cast<int>(std::max<std::int64_t>(0, r.due - now)));
        }
    }
}

// Awake engines are given back first, then every quiet sleeper not yet held lends its countdown.
// Its due time is stored as now plus what was left: now 10000 and 250 left hold it until 10250.
void SleepWatch::BeforeWaiting() {
    GiveBack(sleep_.LetGoAwake());
    const std::int64_t now = clock_.elapsed();
    for (int slot = 1; slot <= 2; ++slot) {
        HouseWindow* window = window_(slot);
        if (window == nullptr || sleep_.Holds(window->Engine()) ||
            !window->Engine().QuietlyAsleep()) {
            continue;
        }
        if (const std::optional<int> left = window->LendCountdown()) {
            sleep_.Hold(window->Engine(), now + *left,
                        window->Engine().TimerInterval(AnimationTimer));
        }
    }
    const std::optional<std::int64_t> wake = sleep_.NextWake();
    // Nothing changes when this wake time is armed and the timer agrees. A timer that has fired
    // under an unchanged wake time is started again.
    if (wake == armed_ && (wake.has_value() == wake_.isActive())) {
        return;
    }
    armed_ = wake;
    if (wake) {
        // A wake time already past starts the timer at zero, so its timer event comes on the next
        // pass and the filter runs the catch-up.
        wake_.start(static_cast<int>(std::max<std::int64_t>(0, *wake - now)));
    } else {
        wake_.stop();
    }
}

}  // namespace pikorino
