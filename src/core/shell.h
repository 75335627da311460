// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace pikorino {

struct Twips {
    double x = 0;
    double y = 0;
};

inline constexpr int kTwipsPerPixel = 15;

// A monitor's part of the desktop: its top-left corner and its size.
struct ScreenRect {
    Twips origin;
    Twips size;
};

// The windows and dialogs that start-up, loading and saving open or read; the desktop shell
// implements it on Qt, the tests with a fake.
class Shell {
  public:
    virtual ~Shell() = default;
    // Modal; its OK applies the names (see naming.h).
    virtual void ShowNamingDialog() = 0;
    // Modal; its OK forgets the hamster (see naming.h).
    virtual void ShowRanAwayDialog(int slot) = 0;
    // The critical message of a failed load.
    virtual void ShowLoadFailure() = 0;
    virtual bool IsHouseWindowOpen(int slot) const = 0;
    // Opens the slot's house window if it is not open yet.
    virtual void OpenHouseWindow(int slot) = 0;
    // Top-left corner of the window's outer rectangle.
    virtual Twips HouseWindowPosition(int slot) const = 0;
    virtual void MoveHouseWindow(int slot, Twips topLeft) = 0;
    virtual Twips HouseWindowSize() const = 0;
    virtual ScreenRect PrimaryScreen() const = 0;
    // Every connected screen, the primary one among them.
    virtual std::vector<ScreenRect> Screens() const = 0;
    // Ends the program without saving; the caller returns at once.
    virtual void EndProgram() = 0;
    // Whether EndProgram has been called: what a tick would still do stands down.
    virtual bool HasEnded() const = 0;
    // Brings a minimised house window back.
    virtual void RestoreHouseWindow(int slot) = 0;
    // Stops or restarts the mouse timer of an open house window.
    virtual void HoldMouseTimer(int slot, bool hold) = 0;
};

// Where a house window stands when no position is stored: the centre of the primary screen.
inline Twips CentredHouseWindow(const Shell& shell) {
    const ScreenRect screen = shell.PrimaryScreen();
    const Twips window = shell.HouseWindowSize();
    return {screen.origin.x + screen.size.x / 2 - window.x / 2,
            screen.origin.y + screen.size.y / 2 - window.y / 2};
}

}  // namespace pikorino
