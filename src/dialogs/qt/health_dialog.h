// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <functional>

#include "core/context.h"

namespace pikorino {

// How the hamster of DialogSlot is, with three treatments. OK puts its house window back on top
// when the user keeps the house windows above others.
class HealthDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(HealthDialog)

  public:
    HealthDialog(Context& ctx, std::function<void(int slot, int on)> setTopmost,
                 QWidget* parent = nullptr);

  private:
    // Named after themselves for findChild.
    QLabel* photo;
    QLabel* lbl_msg;
};

}  // namespace pikorino
