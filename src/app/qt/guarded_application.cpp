// SPDX-License-Identifier: MIT
#include "app/qt/guarded_application.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include "core/fault.h"

namespace pikorino {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    const auto deliver = [&] {
        return RunOrEndOnFault([&] { return QApplication::notify(receiver, event); });
    };
    // Qt's own threads (the session bus's among them) deliver events here too; the program's
    // events are the user-interface thread's.
    if (QThread::currentThread() != thread()) {
        return deliver();
    }
    ++depth_;
    const bool handled = deliver();
    if (--depth_ == 0 && settle_) {
        RunOrEndOnFault(settle_);
    }
    return handled;
}

void GuardedApplication::WhenEventHandled(std::function<void()> settle) {
    settle_ = std::move(settle);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { RunOrEndOnFault(settle_); });
}

}  // namespace pikorino
