#include "cage/cage_engine.h"

namespace pikorino {

void CageEngine::Timer3_Tick() {
    PetState& pet = Pet();
    if (pet.PosX == pet.DestX && pet.PosY == pet.DestY) {
        WalkHalf = 0;
        SetTimerEnabled(3, false);
        if (pet.Action == 10) {
            HouseLeaving = 0;
            SetTimerEnabled(4, true);
            // A sleep of length 0 has no countdown: the hamster stays in its house.
            if (pet.ActionCount != 0) {
                SetTimerEnabled(2, true);
            }
        } else {
            SetTimerEnabled(2, true);
        }
        return;
    }
    if (WalkHalf == 1) {
        // The second half is skipped once its axis is aligned.
        if ((WalkDir == 1 || WalkDir == 2) && pet.PosY != pet.DestY) {
            Step(WalkDir, 2);
        } else if ((WalkDir == 3 || WalkDir == 4) && pet.PosX != pet.DestX) {
            Step(WalkDir, 2);
        }
        WalkHalf = 0;
        return;
    }
    const auto tryVertical = [&] {
        int dir = 0;
        if (pet.PosY < pet.DestY && Ahead(2) == 0) {
            dir = 2;
        } else if (pet.PosY > pet.DestY && Ahead(1) == 0) {
            dir = 1;
        }
        if (dir == 0) {
            return false;
        }
        WalkHalf = 1;
        WalkDir = static_cast<std::int16_t>(dir);
        Step(dir, 1);
        WalkAxis = 0;
        return true;
    };
    const auto tryHorizontal = [&] {
        int dir = 0;
        if (pet.PosX < pet.DestX && Ahead(4) == 0) {
            dir = 4;
        } else if (pet.PosX > pet.DestX && Ahead(3) == 0) {
            dir = 3;
        }
        if (dir == 0) {
            return false;
        }
        WalkHalf = 1;
        WalkDir = static_cast<std::int16_t>(dir);
        Step(dir, 1);
        WalkAxis = 1;
        return true;
    };
    if (WalkAxis == 1) {
        if (!tryVertical()) {
            tryHorizontal();
        }
    } else if (!tryHorizontal()) {
        tryVertical();
    }
}

}  // namespace pikorino
