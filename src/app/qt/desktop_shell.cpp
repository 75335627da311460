// SPDX-License-Identifier: MIT
#include "app/qt/desktop_shell.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "core/house_place.h"
#include "core/options.h"
#include "core/product.h"
#include "core/qt/look.h"
#include "core/qt/naming_dialog.h"
#include "core/qt/ran_away_dialog.h"
#include "core/qt/settings_store.h"
#include "core/qt/twips.h"
#include "core/save_pets.h"
#include "core/startup.h"
#include "dialogs/qt/health_dialog.h"
#include "dialogs/qt/settings_dialog.h"
#include "dialogs/settings.h"

namespace pikorino {

DesktopShell::DesktopShell(Context& ctx, QtSettingsStore& store,
                           const std::filesystem::path& programFolder)
    : ctx_(ctx), store_(store), carryingCase_(programFolder) {
    // Shown from the event loop: the failing write may sit deep inside a tick.
    store_.OnWriteFailure([this](const QString& fileName) {
        QTimer::singleShot(0, [this, fileName] {
            messages_.ShowCritical(
                kProductName,
                QT_TRANSLATE_NOOP("Shown", "ハムスターのデータを保存できませんでした"),
                fileName.toStdString());
        });
    });
}

DesktopShell::~DesktopShell() = default;

void DesktopShell::Start() {
    splash_ = std::make_unique<SplashWindow>([this] { lifecycle_.StartupTick(); });
    splash_->show();
    cageMap_.BuildCageMap();
}

void DesktopShell::SetTopmost(int slot, int on) {
    Window(slot)->SetTopmost(on != 0);
}

void DesktopShell::ShowNamingDialog() {
    NamingDialog dialog(ctx_);
    dialog.exec();
}

void DesktopShell::ShowRanAwayDialog(int slot) {
    RanAwayDialog dialog(ctx_, QString::fromStdString(ctx_.state.Pet(slot).ham_Name));
    dialog.exec();
}

void DesktopShell::ShowLoadFailure() {
    messages_.ShowCritical(QT_TRANSLATE_NOOP("Shown", "お願い"),
                           QT_TRANSLATE_NOOP("Shown",
                                             "日付の短い形式に曜日が入っていると\n"
                                             "ピコリノ2を起動することができません。\n"
                                             "\n"
                                             "コントロールパネルの「地域」にある「日付」タブで\n"
                                             "短い形式に曜日が入らないように修正してください。"),
                           {});
}

bool DesktopShell::IsHouseWindowOpen(int slot) const {
    return Window(slot) != nullptr;
}

void DesktopShell::OpenHouseWindow(int slot) {
    if (IsHouseWindowOpen(slot)) {
        return;
    }
    HouseWindowHooks hooks;
    hooks.close = [this](int s) { lifecycle_.CloseHouseWindow(s); };
    hooks.setTopmost = [this](int s, int on) { SetTopmost(s, on); };
    hooks.openHealth = [this](int s) { OpenHealth(s); };
    hooks.openSettings = [this](int s) { OpenSettings(s); };
    hooks.openRoam = [this](int s) { OpenRoam(s); };
    hooks.closeRoam = [this](int s) { CloseRoam(s); };
    windows_[SlotIndex(slot)] =
        std::make_unique<HouseWindow>(ctx_, slot, cageMap_, std::move(hooks));
    HouseWindow* window = Window(slot);
    // The start position, centred like a first load: the carrying-case import stores it before
    // any load has placed the window, and the window must stand where that says.
    MoveHouseWindow(slot, CentredHouseWindow(*this));
    window->SetForm();
    // Reseeds the draws, puts the hamster at its start and draws the first scene.
    window->Engine().Open();
    SetTopmost(slot, ReadWpos(ctx_.store));
    // Shown once the load has placed it: a window moved while the window manager is still
    // framing it lands off by the frame, and the stored position would creep at every start.
    QTimer::singleShot(0, window, [this, window] {
        if (ending_) {
            return;
        }
        window->show();
        if (splash_) {
            splash_->Dismiss();
        }
    });
}

Twips DesktopShell::HouseWindowPosition(int slot) const {
    return TwipsFromPixels(Window(slot)->pos());
}

void DesktopShell::MoveHouseWindow(int slot, Twips topLeft) {
    Window(slot)->move(PixelsFromTwips(topLeft));
}

Twips DesktopShell::HouseWindowSize() const {
    return TwipsFromPixels(QPoint(356, 317));
}

ScreenRect DesktopShell::PrimaryScreen() const {
    return ScreenTwips(*QGuiApplication::primaryScreen());
}

std::vector<ScreenRect> DesktopShell::Screens() const {
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(ScreenTwips(*screen));
    }
    return screens;
}

void DesktopShell::EndProgram() {
    ending_ = true;
    if (splash_) {
        splash_->Dismiss();
    }
    for (auto& window : windows_) {
        if (window) {
            window->hide();
        }
    }
    QCoreApplication::exit(0);
}

void DesktopShell::SaveAndEnd() {
    lifecycle_.SaveAndEnd();
}

void DesktopShell::SaveNow() {
    lifecycle_.SaveNow();
}

void DesktopShell::RestoreHouseWindow(int slot) {
    Window(slot)->setWindowState(Window(slot)->windowState() & ~Qt::WindowMinimized);
}

void DesktopShell::HoldMouseTimer(int slot, bool hold) {
    Window(slot)->HoldMouseTimer(hold);
}

void DesktopShell::BringToFront() {
    const auto raise = [](QWidget* window) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    };
    for (auto& window : windows_) {
        if (window && window->isVisible()) {
            raise(window.get());
        }
    }
    // A dialog waiting for an answer comes last, so that it stays on top of its window.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        raise(dialog);
    }
}

void DesktopShell::OpenHealth(int slot) {
    ctx_.state.DialogSlot = static_cast<std::int16_t>(slot);
    SetTopmost(slot, 0);
    // Opening reads the stored health look; a settings file broken behind the program's back
    // leaves the dialog closed instead of ending the program.
    try {
        HealthDialog dialog(ctx_, [this](int s, int on) { SetTopmost(s, on); });
        CentreOnScreen(&dialog, ScreenOf(Window(slot)));
        dialog.exec();
    } catch (const StoreReadError&) {
        SetTopmost(slot, ReadWpos(ctx_.store));
    }
}

void DesktopShell::OpenSettings(int slot) {
    SettingsDialog dialog(ctx_, [this](int s, int on) { SetTopmost(s, on); });
    CentreOnScreen(&dialog, ScreenOf(Window(slot)));
    SetTopmost(slot, 0);
    ctx_.state.DialogSlot = static_cast<std::int16_t>(slot);
    dialog.exec();
    switch (dialog.choice()) {
        case SettingsDialog::Choice::AdoptSecond:
            AdoptSecondHamster(ctx_, *this);
            break;
        case SettingsDialog::Choice::Move:
            lifecycle_.MoveToAnotherComputer();
            break;
        case SettingsDialog::Choice::Closed:
        case SettingsDialog::Choice::Stored:
            break;
    }
}

void DesktopShell::OpenRoam(int slot) {
    const std::size_t i = SlotIndex(slot);
    roamWindows_[i] = std::make_unique<RoamWindow>(
        ctx_, slot, roamWalks_[i], ScreenOf(Window(slot)), [this, slot] { RoamCameHome(slot); });
}

void DesktopShell::CloseRoam(int slot) {
    // The window may be closing from inside its own timer: let the event loop delete it.
    if (RoamWindow* window = roamWindows_[SlotIndex(slot)].release()) {
        window->hide();
        window->deleteLater();
    }
}

void DesktopShell::KeepWindowsOnScreens() {
    for (const int slot : {1, 2}) {
        if (IsHouseWindowOpen(slot)) {
            MoveHouseWindow(slot, ReachableHouseWindowPlace(*this, HouseWindowPosition(slot)));
        }
        if (RoamWindow* roam = roamWindows_[SlotIndex(slot)].get()) {
            roam->StayOnAScreen();
        }
    }
}

void DesktopShell::RoamCameHome(int slot) {
    CloseRoam(slot);
    Window(slot)->Engine().CameHome();
}

}  // namespace pikorino
