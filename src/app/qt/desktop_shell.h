// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "app/program_lifecycle.h"
#include "app/qt/screen_watch.h"
#include "app/qt/sleep_watch.h"
#include "core/context.h"
#include "core/qt/splash_window.h"
#include "core/shell.h"
#include "dialogs/carrying_case_folder_file.h"
#include "dialogs/qt/message_boxes.h"
#include "house/qt/house_window.h"
#include "roam/qt/roam_window.h"
#include "roam/roam_walk.h"

namespace pikorino {

class QtSettingsStore;

// The program's windows on the desktop: the splash and its start-up tick, the house windows,
// the start-up dialogs, and the end of the program.
class DesktopShell final : public Shell {
  public:
    // programFolder holds the carrying-case file.
    DesktopShell(Context& ctx, QtSettingsStore& store, const std::filesystem::path& programFolder);
    ~DesktopShell() override;

    // Shows the splash and builds the cage map; the splash timer does the rest.
    void Start();
    void SetTopmost(int slot, int on);
    // The process is asked to stop: save like a normal close.
    void SaveAndEnd();
    // The session manager asks for the data: save and run on.
    void SaveNow();
    // Another launch of the program: show what this one has on screen.
    void BringToFront();

    void ShowNamingDialog() override;
    void ShowRanAwayDialog(int slot) override;
    void ShowLoadFailure() override;
    bool IsHouseWindowOpen(int slot) const override;
    void OpenHouseWindow(int slot) override;
    Twips HouseWindowPosition(int slot) const override;
    void MoveHouseWindow(int slot, Twips topLeft) override;
    Twips HouseWindowSize() const override;
    ScreenRect PrimaryScreen() const override;
    std::vector<ScreenRect> Screens() const override;
    void EndProgram() override;
    bool HasEnded() const override { return ending_; }
    void RestoreHouseWindow(int slot) override;
    void HoldMouseTimer(int slot, bool hold) override;

  private:
    void OpenHealth(int slot);
    void OpenRoam(int slot);
    void CloseRoam(int slot);
    void RoamCameHome(int slot);
    void OpenSettings(int slot);
    // Brings what the monitors left on no screen onto the primary one.
    void KeepWindowsOnScreens();
    HouseWindow* Window(int slot) const { return windows_[SlotIndex(slot)].get(); }

    Context& ctx_;
    QtSettingsStore& store_;
    CarryingCaseFolderFile carryingCase_;
    MessageBoxes messages_;
    ProgramLifecycle lifecycle_{ctx_, *this, carryingCase_, messages_};
    // Built as the splash opens, before any house window.
    CageMap cageMap_;
    std::unique_ptr<SplashWindow> splash_;
    std::array<std::unique_ptr<HouseWindow>, 2> windows_;
    // The walk of each slot's roaming hamster carries on from one outing to the next.
    std::array<RoamWalk, 2> roamWalks_;
    std::array<std::unique_ptr<RoamWindow>, 2> roamWindows_;
    // After the windows, so that it goes first.
    SleepWatch sleepWatch_{ctx_.random, [this](int slot) { return Window(slot); }};
    bool ending_ = false;
    ScreenWatch screenWatch_{[this] { KeepWindowsOnScreens(); }};
};

}  // namespace pikorino
