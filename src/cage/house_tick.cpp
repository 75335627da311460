// SPDX-License-Identifier: MIT
#include "cage/cage_engine.h"
#include "cage/cage_sounds.h"
#include "core/date.h"

namespace pikorino {

void CageEngine::Timer4_Tick() {
    // The winter bedding in front of the house rustles; the month is read afresh each tick.
    const bool winter = IsWinter(ctx_.clock.Now());
    if (HouseLeaving == 0) {
        if (winter) {
            ctx_.PlaySound(cage_sounds::kHide);
        }
        switch (HouseStep) {
            case 0:
            case 2:
                SetCommand4Enabled(false);
                Move_Up(1);
                break;
            case 1:
            case 3:
                Move_Up(2);
                break;
            default:
                // Inside: the cage is drawn without the hamster.
                Move_Up(-1);
                HouseStep = 0;
                SetTimerEnabled(HouseTimer, false);
                return;
        }
        HouseStep = static_cast<std::int16_t>(HouseStep + 1);
        return;
    }

    bool finished = false;
    if (!SlotOne() || winter) {
        if (winter && HouseStep <= 6) {
            ctx_.PlaySound(cage_sounds::kHide);
        }
        if (HouseStep <= 5) {
            Move_Down2(static_cast<std::int16_t>(HouseStep / 2 + 1));
        } else if (HouseStep == 6) {
            Move_Down2(4);
        } else if (HouseStep <= 10) {
            Move_Streach(2);
        } else {
            Move_Streach(1);
            finished = true;
        }
    } else if (HouseStep <= 4) {
        Move_Down(HouseStep % 2 == 0 ? 1 : 2);
    } else if (HouseStep <= 9) {
        Move_Streach(2);
    } else {
        // Also ends a run that began head first in winter and crossed into May at its last
        // step, which would otherwise never finish.
        Move_Streach(1);
        finished = true;
    }
    if (!finished) {
        HouseStep = static_cast<std::int16_t>(HouseStep + 1);
        return;
    }
    HouseStep = 0;
    SetTimerEnabled(HouseTimer, false);
    SetCommand4Enabled(true);
    SetTimerEnabled(DecisionTimer, true);
}

}  // namespace pikorino
