// SPDX-License-Identifier: MIT
#include "cage/cage_engine.h"

namespace pikorino {

// Arrived at the house but not yet going in, the button is still enabled. Going in after the
// click would disable it with play under way and nothing left to stop play, so the hamster
// stays out, as after any other cut-off walk.
void CageEngine::CancelGoingIn() {
    if (HouseLeaving == 0 && HouseStep == 0) {
        SetTimerEnabled(HouseTimer, false);
    }
}

void CageEngine::Command4_Click() {
    if (!command4Enabled_) {
        return;
    }
    PetState& pet = Pet();
    switch (command4Caption_) {
        case PlayCaption::LetOut:
            SetCommand4Caption(PlayCaption::BringBack);
            SetCommand5Enabled(false);
            pet.Vigour = 0;
            pet.NeedsGain = 0;
            SetTimerEnabled(DecisionTimer, false);
            SetTimerEnabled(AnimationTimer, false);
            SetTimerEnabled(WalkTimer, false);
            CancelGoingIn();
            // The action is cut off; the next one starts its phases and steps afresh, and a
            // begging hamster's seed hand does not stay behind.
            AnimStep = 0;
            WalkHalf = 0;
            view_.SetPointer(CagePointer::Default);
            Move_Up(-1);
            view_.OpenRoamWindow();
            break;
        case PlayCaption::BringBack:
            view_.CloseRoamWindow();
            CameHome();
            break;
        case PlayCaption::Play:
            view_.SetPointer(CagePointer::OpenHand);
            view_.CentreCursor();
            SetTimerEnabled(pet.val_Love < 31 ? FleeTimer : FollowTimer, true);
            SetTimerEnabled(DecisionTimer, false);
            SetTimerEnabled(AnimationTimer, false);
            SetTimerEnabled(WalkTimer, false);
            CancelGoingIn();
            AnimStep = 0;
            WalkHalf = 0;
            SetCommand4Caption(PlayCaption::Stop);
            break;
        case PlayCaption::Stop:
            view_.SetPointer(CagePointer::Default);
            SetTimerEnabled(FollowTimer, false);
            SetTimerEnabled(FleeTimer, false);
            // Let go mid-step or hanging from the hand, it comes down on the floor.
            SettleOnFloor();
            SetTimerEnabled(DecisionTimer, true);
            SetCommand4Caption(PlayCaption::Play);
            break;
    }
}

void CageEngine::CameHome() {
    // The cage is not redrawn: the hamster shows again with the next step it takes, unless
    // it has to be set down first from where it left the cage.
    SettleOnFloor();
    SetCommand4Caption(PlayCaption::Play);
    SetCommand5Enabled(true);
    SetTimerEnabled(DecisionTimer, true);
}

}  // namespace pikorino
