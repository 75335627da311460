#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

#include "core/context.h"

namespace pikorino {

// The cage window of one kept hamster. Closing it (close box or "終了") ends the program.
class HouseWindow final : public QWidget {
  public:
    HouseWindow(Context& ctx, int slot, std::function<void(int slot)> onClose);

    int Slot() const { return slot_; }
    // Fills the caption, labels and meters from the slot's state.
    void SetForm();
    // Above all normal windows or back among them, without moving or activating.
    void SetTopmost(bool on);

    QPushButton* Command5;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Context& ctx_;
    const int slot_;
    std::function<void(int)> onClose_;
};

}  // namespace pikorino
