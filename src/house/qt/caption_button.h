// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace pikorino {

// A push button whose caption wraps onto a second line when it is wider than the button, as
// the narrow buttons of the house window need ("トイレの掃除", "ﾊﾞｰｼﾞｮﾝ情報").
class CaptionButton final : public QPushButton {
  public:
    CaptionButton(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pikorino
