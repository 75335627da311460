// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "core/context.h"

namespace pikorino {

// The program's two options and two actions: adopting a second hamster and moving both to another
// computer.
class SettingsDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(SettingsDialog)

  public:
    enum class Choice { Closed, Stored, AdoptSecond, Move };

    SettingsDialog(Context& ctx, std::function<void(int slot, int on)> setTopmost,
                   QWidget* parent = nullptr);

    Choice choice() const { return choice_; }

  private:
    // Named after themselves for findChild.
    QCheckBox* Check1;
    QCheckBox* Check2;
    QPushButton* Command2;

    Choice choice_ = Choice::Closed;
};

}  // namespace pikorino
