#pragma once

#include <QApplication>

namespace pikorino {

// Every event, timer tick and slot of the program is delivered here, so a fault anywhere in
// them ends the program in one place (see fault.h).
class GuardedApplication final : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace pikorino
