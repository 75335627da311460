// SPDX-License-Identifier: MIT
#pragma once

#include "core/context.h"
#include "core/shell.h"
#include "dialogs/carrying_case.h"

namespace pikorino {

// How the program starts and ends, whatever draws its windows: the splash timer's start-up
// tick, the closing of a house window, the ends a signal or the session manager ask for, and
// the move to another computer.
class ProgramLifecycle final {
  public:
    ProgramLifecycle(Context& ctx, Shell& shell, CarryingCaseFile& carryingCase,
                     CarryingCaseMessages& messages);

    // Takes in a carrying case, loads or names the hamsters and opens their windows. Each step
    // stands alone: a failure abandons the rest of that step, and the tick goes on. A tick that
    // comes while one waits in a modal dialog does nothing.
    void StartupTick();
    // A house window's own close: saves both hamsters, with real window positions, and ends.
    void CloseHouseWindow(int slot);
    // The process is asked to stop: save like a normal close.
    void SaveAndEnd();
    // The session manager asks for the data: save and run on.
    void SaveNow();
    // "引越しする": writes the carrying case, empties the store and ends.
    void MoveToAnotherComputer();

  private:
    void HoldMouseTimers(bool hold);

    Context& ctx_;
    Shell& shell_;
    CarryingCaseFile& carryingCase_;
    CarryingCaseMessages& messages_;
    bool tickInProgress_ = false;
};

}  // namespace pikorino
