// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>

#include "core/context.h"

namespace pikorino {

// Tells the user that a neglected hamster has left; OK forgets everything stored about it.
class RanAwayDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(RanAwayDialog)

  public:
    RanAwayDialog(Context& ctx, const QString& name, QWidget* parent = nullptr);

  private:
    QLabel* Label1;
};

}  // namespace pikorino
