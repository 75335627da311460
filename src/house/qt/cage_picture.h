// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QImage>
#include <functional>

namespace pikorino {

// pic_main: the visible cage, 290 x 217 pixels inside a 2-pixel sunken border. It shows the
// scene buffer it is given, after letting its owner bring the buffer up to date, and reports
// mouse moves in cage pixels.
class CagePicture final : public QFrame {
  public:
    CagePicture(QWidget* parent, std::function<void()> beforePaint,
                std::function<void(double x, double y)> onMouseMove);

    // The buffer is shown as it stands at each repaint; it is not copied.
    void SetScene(const QImage& scene) { scene_ = scene; }
    // Repaints a part of the cage, in cage pixels.
    void UpdateCage(const QRect& part);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage scene_;
    std::function<void()> beforePaint_;
    std::function<void(double, double)> onMouseMove_;
};

}  // namespace pikorino
