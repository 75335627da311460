// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"

namespace pikorino {

// Where hamsters are adopted: a name for slot 1, slot 2 or both. Kept slots are shown but
// cannot be edited.
class NamingDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(NamingDialog)

  public:
    NamingDialog(Context& ctx, QWidget* parent = nullptr);

  private:
    // Named after themselves ("Text1(0)", "Text1(1)", "okButton") for findChild.
    QLineEdit* Text1[2];
    QPushButton* okButton;

    void UpdateOk();
    void AcceptNames();

    Context& ctx_;
};

}  // namespace pikorino
