#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "core/context.h"
#include "core/shell.h"
#include "core/splash_window.h"
#include "house/house_window.h"

namespace pikorino {

class QtSettingsStore;

// The program's windows on the desktop: the splash and its start-up tick, the house windows,
// the start-up dialogs, and the end of the program.
class DesktopShell final : public Shell {
  public:
    DesktopShell(Context& ctx, QtSettingsStore& store);
    ~DesktopShell() override;

    // Shows the splash and builds the cage map; the splash timer does the rest.
    void Start();
    void SetTopmost(int slot, int on);

    void ShowNamingDialog() override;
    void ShowRanAwayDialog(int slot) override;
    void ShowLoadFailure() override;
    bool IsHouseWindowOpen(int slot) const override;
    void OpenHouseWindow(int slot) override;
    Twips HouseWindowPosition(int slot) const override;
    void MoveHouseWindow(int slot, Twips topLeft) override;
    Twips HouseWindowSize() const override;
    Twips ScreenSize() const override;
    void EndProgram() override;

  private:
    void SplashTick();
    void CloseHouseWindow(int slot);
    HouseWindow* Window(int slot) const { return windows_[slot == 1 ? 0 : 1].get(); }

    Context& ctx_;
    QtSettingsStore& store_;
    std::unique_ptr<SplashWindow> splash_;
    std::array<std::unique_ptr<HouseWindow>, 2> windows_;
    bool ending_ = false;
};

}  // namespace pikorino
