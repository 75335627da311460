/*
 * Runs the program's desktop side. Start shows the splash and builds the cage map. The splash's
 * timer then calls SplashTick, which runs StartPets and opens a house window for each slot in
 * play. Closing a house window restores any minimised windows, saves both pets and ends the
 * program; from then on, ending_ makes later ticks and closes do nothing. Store write failures are
 * reported by a message box posted to the event loop. Slot 1 uses windows_[0], and any other slot
 * uses windows_[1].
 */
#include "core/desktop_shell.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "core/naming_dialog.h"
#include "core/options.h"
#include "core/qt_settings_store.h"
#include "core/qt_twips.h"
#include "core/ran_away_dialog.h"
#include "core/save_pets.h"
#include "core/startup.h"

namespace pikorino {

DesktopShell::DesktopShell(Context& ctx, QtSettingsStore& store) : ctx_(ctx), store_(store) {
    // Shown from the event loop: the failing write may sit deep inside a tick.
    store_.OnWriteFailure([](const QString& fileName) {
        QTimer::singleShot(0, [fileName] {
            QMessageBox::critical(nullptr, "ピコリノ2",
                                  "ハムスターのデータを保存できませんでした\n" + fileName);
        });
    });
}

DesktopShell::~DesktopShell() = default;

void DesktopShell::Start() {
    splash_ = std::make_unique<SplashWindow>([this] { SplashTick(); });
    splash_->show();
    ctx_.state.cageMap.BuildCageMap();
}

void DesktopShell::SplashTick() {
    // Each step stands alone: a failure abandons the rest of that step, and the tick goes on.
    try {
        // When StartPets returns false, nothing opens on this tick. An exception also abandons
        // StartPets, but the tick still goes on to open windows.
        if (!StartPets(ctx_, *this)) {
            return;
        }
    } catch (const std::exception&) {
    }
    if (ending_) {
        return;
    }
    // OpenHouseWindow returns at once for a window already open, so repeated ticks never make a
    // second window for a slot.
    for (int slot : {1, 2}) {
        if (ctx_.state.Pet(slot).flg_Game) {
            OpenHouseWindow(slot);
        }
    }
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
    QMessageBox::critical(nullptr, "お願い",
                          "日付の短い形式に曜日が入っていると\n"
                          "ピコリノ2を起動することができません。\n"
                          "\n"
                          "コントロールパネルの「地域」にある「日付」タブで\n"
                          "短い形式に曜日が入らないように修正してください。");
}

bool DesktopShell::IsHouseWindowOpen(int slot) const {
    return Window(slot) != nullptr;
}

void DesktopShell::OpenHouseWindow(int slot) {
    if (IsHouseWindowOpen(slot)) {
        return;
    }
    windows_[slot == 1 ? 0 : 1] =
        std::make_unique<HouseWindow>(ctx_, slot, [this](int s) { CloseHouseWindow(s); });
    HouseWindow* window = Window(slot);
    // The random source is reseeded from the clock each time a house window opens.
    ctx_.random.Reseed(ctx_.clock.Now());
    window->SetForm();
    PetState& pet = ctx_.state.Pet(slot);
    pet.PosX = 64;
    pet.PosY = 144;
    window->show();
    SetTopmost(slot, ReadWpos(ctx_.store));
    if (splash_) {
        splash_->Dismiss();
    }
}

Twips DesktopShell::HouseWindowPosition(int slot) const {
    return TwipsFromPixels(Window(slot)->pos());
}

void DesktopShell::MoveHouseWindow(int slot, Twips topLeft) {
    Window(slot)->move(PixelsFromTwips(topLeft));
}

Twips DesktopShell::HouseWindowSize() const {
    // The house window has a fixed size of 356 x 317 pixels, reported in twips.
    return TwipsFromPixels(QPoint(356, 317));
}

Twips DesktopShell::ScreenSize() const {
    // Only the primary screen is measured.
    const QSize size = QGuiApplication::primaryScreen()->size();
    return TwipsFromPixels(QPoint(size.width(), size.height()));
}

void DesktopShell::EndProgram() {
    ending_ = true;
    if (splash_) {
        splash_->Dismiss();
    }
    // Windows are hidden, not destroyed; their objects live until the shell itself is destroyed.
    for (auto& window : windows_) {
        if (window) {
            window->hide();
        }
    }
    QCoreApplication::exit(0);
}

void DesktopShell::CloseHouseWindow(int slot) {
    // Once the program is ending, a close neither saves again nor enters EndProgram a second time.
    if (ending_) {
        return;
    }
    // Saved positions must be real ones, not those of a minimised window.
    Window(slot)->setWindowState(Window(slot)->windowState() & ~Qt::WindowMinimized);
    const int other = OtherSlot(slot);
    // The other window is touched only when its pet is in play and its window exists.
    if (ctx_.state.Pet(other).flg_Game && Window(other)) {
        Window(other)->setWindowState(Window(other)->windowState() & ~Qt::WindowMinimized);
    }
    SavePets(ctx_, *this);
    EndProgram();
}

}  // namespace pikorino
