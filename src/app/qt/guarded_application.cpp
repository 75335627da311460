#include "app/qt/guarded_application.h"

#include "core/fault.h"

namespace pikorino {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    return RunOrEndOnFault([&] { return QApplication::notify(receiver, event); });
}

}  // namespace pikorino
