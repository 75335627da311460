#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"

namespace pikorino {

// Where hamsters are adopted: a name for slot 1, slot 2 or both. Kept slots are shown but
// cannot be edited.
class NamingDialog final : public QDialog {
  public:
    NamingDialog(Context& ctx, QWidget* parent = nullptr);

    QLineEdit* Text1[2];
    QPushButton* okButton;

  private:
    void UpdateOk();
    void AcceptNames();

    Context& ctx_;
};

}  // namespace pikorino
