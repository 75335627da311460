// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "cage/cage_engine.h"
#include "cage/cage_view.h"
#include "core/context.h"
#include "house/qt/cage_picture.h"
#include "house/qt/scene_pictures.h"
#include "house/scene.h"

namespace pikorino {

// What a house window asks of the rest of the program.
struct HouseWindowHooks {
    std::function<void(int slot)> close;
    std::function<void(int slot, int on)> setTopmost;
    std::function<void(int slot)> openHealth;
    std::function<void(int slot)> openSettings;
    std::function<void(int slot)> openRoam;
    std::function<void(int slot)> closeRoam;
};

// The cage window of one kept hamster: the cage, the status panel and the buttons. It runs the
// engine's timers and draws what the engine asks for. Closing it ends the program.
class HouseWindow final : public QWidget, public CageView {
    Q_DECLARE_TR_FUNCTIONS(HouseWindow)

  public:
    // map: where the hamster may stand, built once for every window.
    HouseWindow(Context& ctx, int slot, const CageMap& map, HouseWindowHooks hooks);
    ~HouseWindow() override;

    int Slot() const { return slot_; }
    CageEngine& Engine() { return engine_; }
    // Fills the caption, labels and meters from the slot's state.
    void SetForm();
    // Above all normal windows or back among them, without moving or activating.
    void SetTopmost(bool on);
    // Stops sampling the mouse, or starts it again.
    void HoldMouseTimer(bool hold);
    // The countdown of a quiet sleep may run elsewhere (QuietSleep): Timer2 stops and is left
    // alone until given back. Returns the milliseconds to its next tick; none if it is not
    // running.
    std::optional<int> LendCountdown();
    // Timer2 runs here again if the engine still wants it, its next tick due in ms.
    void ReturnCountdown(int ms);

    void BBfun_Main(std::int16_t sheet, std::int16_t frame) override;
    void BBfun_Sub() override;
    void SetPointer(CagePointer pointer) override;
    void ShowLove(std::int32_t love) override;
    void ControlsChanged() override;
    void CentreCursor() override;
    void OpenRoamWindow() override;
    void CloseRoamWindow() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildStatusPanel();
    void BuildButtons();
    void ShowMeters(const struct Meters& meters);
    void MouseTimerTick();
    void Guarded(const std::function<void()>& tick);
    void ShowVersion();
    SceneInput CurrentScene() const;
    bool CageSeen() const;
    void PresentScene();
    void ComposePending();

    // A cage that cannot be seen (minimised, on another desktop) is composed only when it is
    // painted again; the latest request stands, with the pose of the latest BBfun_Main.
    struct PendingMain {
        SceneInput in;
        std::int16_t sheet;
        std::int16_t frame;
    };
    struct PendingSub {
        SceneInput in;
        bool command4Enabled;
    };

    // The window's controls, each also named after itself (findChild finds them by it).
    CagePicture* pic_main;
    QLabel* lbl_name;
    QLabel* lbl_age;
    QLabel* lbl_love;
    // The vigour bar.
    QWidget* Gmeter;
    // The exercise bar.
    QWidget* Gmeter1;
    // The appetite bar.
    QWidget* Gmeter2;
    std::array<QPushButton*, 8> Command{};  // Command1 .. Command8 at [0] .. [7]
    // Command1 .. Command8 by the number in their names.
    QPushButton* CommandN(int number) const {
        return Command[static_cast<std::size_t>(number - 1)];
    }
    std::array<QTimer*, 6> Timer{};  // Timer1 .. Timer6 at [0] .. [5]
    QTimer* timer_Mouse;

    Context& ctx_;
    const int slot_;
    HouseWindowHooks hooks_;
    SlotScenePictures pictures_;
    Scene scene_;
    std::optional<PendingMain> pendingMain_;
    std::optional<PendingSub> pendingSub_;
    bool countdownLent_ = false;
    CageEngine engine_;
    std::array<QCursor, 3> pic_hand;
};

}  // namespace pikorino
