/*
 * Shows one slot's cage window as a fixed 356 by 317 frame whose only control, the "終了" button,
 * closes it, and whose caption names the slot's hamster when SetForm reads the shared state. A
 * close request, whether from the button or the title bar, is never carried out here but handed to
 * onClose_ with the slot number.
 */
#include "house/house_window.h"

#include <QCloseEvent>
#include <QWindow>

#include "core/qt_look.h"

namespace pikorino {

HouseWindow::HouseWindow(Context& ctx, int slot, std::function<void(int)> onClose)
    : ctx_(ctx), slot_(slot), onClose_(std::move(onClose)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The fixed size and the MSWindowsFixedSizeDialogHint flag keep the frame from being resized.
    setFixedSize(356, 317);

    Command5 = new QPushButton("終了", this);
    Command5->setGeometry(296, 280, 57, 33);
    Command5->setFont(GothicFont(9));
    connect(Command5, &QPushButton::clicked, this, &QWidget::close);
}

void HouseWindow::SetForm() {
    setWindowTitle("ピコリノ2 - " + QString::fromStdString(ctx_.state.Pet(slot_).ham_Name) +
                   "の家");
}

void HouseWindow::SetTopmost(bool on) {
    // Once the native window exists, its flag is changed on the QWindow, which leaves the widget
    // where it is.
    if (QWindow* handle = windowHandle()) {
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
        handle->setVisible(true);
    } else {
        // Before the native window is created, the flag is only recorded, so that it takes effect
        // on creation.
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
    }
}

void HouseWindow::closeEvent(QCloseEvent* event) {
    // The closing steps end the program; the window itself stays until then.
    event->ignore();
    // Whatever onClose_ does decides the outcome, because the event has already been refused.
    onClose_(slot_);
}

}  // namespace pikorino
