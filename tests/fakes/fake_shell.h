// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/shell.h"

namespace pikorino::fakes {

// Records what start-up asked of the windows; dialogs answer through the hooks.
class FakeShell final : public Shell {
  public:
    // Each hook runs after its dialog's event is logged.
    std::function<void()> onNamingDialog;
    std::function<void(int)> onRanAwayDialog;

    std::vector<std::string> events;
    // open and positions are indexed by slot - 1, so only slots 1 and 2 fit.
    bool open[2] = {false, false};
    Twips positions[2];
    // The primary screen first: one 1280 x 1024 pixel monitor unless a test adds more.
    std::vector<ScreenRect> screens{{{0, 0}, {19200, 15360}}};
    bool ended = false;

    void ShowNamingDialog() override {
        events.push_back("naming");
        if (onNamingDialog) {
            onNamingDialog();
        }
    }
    void ShowRanAwayDialog(int slot) override {
        events.push_back("ranaway " + std::to_string(slot));
        if (onRanAwayDialog) {
            onRanAwayDialog(slot);
        }
    }
    void ShowLoadFailure() override { events.push_back("failure"); }
    bool IsHouseWindowOpen(int slot) const override { return open[slot - 1]; }
    // Opening a window that is already open logs nothing, so "open N" appears once per real
    // opening.
    void OpenHouseWindow(int slot) override {
        if (!open[slot - 1]) {
            open[slot - 1] = true;
            events.push_back("open " + std::to_string(slot));
        }
    }
    Twips HouseWindowPosition(int slot) const override { return positions[slot - 1]; }
    // Moves are not logged; the position is only read back through HouseWindowPosition.
    void MoveHouseWindow(int slot, Twips topLeft) override { positions[slot - 1] = topLeft; }
    Twips HouseWindowSize() const override { return {5460, 5250}; }
    // screens must never be emptied, since the primary screen is read as its first element.
    ScreenRect PrimaryScreen() const override { return screens.front(); }
    std::vector<ScreenRect> Screens() const override { return screens; }
    // HasEnded reports true from here on.
    void EndProgram() override {
        events.push_back("end");
        ended = true;
    }
    bool HasEnded() const override { return ended; }
    void RestoreHouseWindow(int slot) override {
        events.push_back("restore " + std::to_string(slot));
    }
    // Logs "hold N" or "resume N".
    void HoldMouseTimer(int slot, bool hold) override {
        events.push_back((hold ? "hold " : "resume ") + std::to_string(slot));
    }
};

}  // namespace pikorino::fakes
