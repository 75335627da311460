// SPDX-License-Identifier: MIT
#include "app/program_lifecycle.h"

#include "core/save_pets.h"
#include "core/startup.h"

namespace pikorino {

ProgramLifecycle::ProgramLifecycle(Context& ctx, Shell& shell, CarryingCaseFile& carryingCase,
                                   CarryingCaseMessages& messages)
    : ctx_(ctx), shell_(shell), carryingCase_(carryingCase), messages_(messages) {}

void ProgramLifecycle::StartupTick() {
    if (tickInProgress_) {
        return;
    }
    tickInProgress_ = true;
    const auto step = [this](auto&& run) {
        try {
            run();
        } catch (const StoreReadError&) {
        }
    };
    step([this] { ImportCarryingCase(ctx_, shell_, carryingCase_, messages_); });
    bool started = false;
    if (!shell_.HasEnded()) {
        // A start-up that fails its own step still opens what it loaded.
        started = true;
        step([this, &started] { started = StartPets(ctx_, shell_); });
    }
    if (started && !shell_.HasEnded()) {
        for (int slot : {1, 2}) {
            if (ctx_.state.Pet(slot).flg_Game) {
                shell_.OpenHouseWindow(slot);
            }
        }
    }
    tickInProgress_ = false;
}

void ProgramLifecycle::CloseHouseWindow(int slot) {
    if (shell_.HasEnded()) {
        return;
    }
    // Saved positions must be real ones, not those of a minimised window.
    shell_.RestoreHouseWindow(slot);
    const int other = OtherSlot(slot);
    if (ctx_.state.Pet(other).flg_Game && shell_.IsHouseWindowOpen(other)) {
        shell_.RestoreHouseWindow(other);
    }
    SavePets(ctx_, shell_);
    shell_.EndProgram();
}

void ProgramLifecycle::SaveAndEnd() {
    for (int slot : {1, 2}) {
        if (ctx_.state.Pet(slot).flg_Game && shell_.IsHouseWindowOpen(slot)) {
            CloseHouseWindow(slot);
            return;
        }
    }
    shell_.EndProgram();
}

void ProgramLifecycle::SaveNow() {
    // Before the start-up has opened every kept hamster's window there is nothing to save yet.
    for (int slot : {1, 2}) {
        if (shell_.HasEnded() ||
            (ctx_.state.Pet(slot).flg_Game && !shell_.IsHouseWindowOpen(slot))) {
            return;
        }
    }
    SavePets(ctx_, shell_);
}

void ProgramLifecycle::MoveToAnotherComputer() {
    // The export empties the store before its message waits for the user: a mouse-timer tick
    // meanwhile would write the hamsters back. After a failed export the sampling resumes and
    // still counts the travel since its last sample.
    HoldMouseTimers(true);
    if (!ExportCarryingCase(ctx_, shell_, carryingCase_, messages_)) {
        HoldMouseTimers(false);
    }
}

void ProgramLifecycle::HoldMouseTimers(bool hold) {
    for (int slot : {1, 2}) {
        if (shell_.IsHouseWindowOpen(slot)) {
            shell_.HoldMouseTimer(slot, hold);
        }
    }
}

}  // namespace pikorino
