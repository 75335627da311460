#pragma once

#include <QDialog>
#include <QLabel>
#include <QToolButton>
#include <functional>

#include "core/context.h"

namespace pikorino {

// How the hamster of DialogSlot is, with three treatments. OK puts its house window back on top
// when the user keeps the house windows above others.
class HealthDialog final : public QDialog {
  public:
    HealthDialog(Context& ctx, std::function<void(int slot, int on)> setTopmost,
                 QWidget* parent = nullptr);

    QLabel* photo;
    QLabel* lbl_msg;
    QToolButton* treatments[3];
};

}  // namespace pikorino
