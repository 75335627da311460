#include <array>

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
    const WalkPlan& plan = PlanTo(pet.DestX, pet.DestY);
    const int left = plan.StepsFrom(pet.PosX, pet.PosY);
    if (left == WalkPlan::kNoWalk) {
        // Off the lattice, on a blocked cell or where no walk leads on (deep in the house door,
        // above the back wall): first onto the nearest cell that has one, then on from there.
        if (const auto start = plan.NearestStart(pet.PosX, pet.PosY)) {
            SettleAt(*start);
        }
        return;
    }
    const auto progresses = [&](int dir) {
        const auto end = plan.StepEnd(pet.PosX, pet.PosY, dir);
        return end && plan.StepsFrom(end->x, end->y) == left - 1;
    };
    const auto take = [&](int dir) {
        WalkHalf = 1;
        WalkDir = static_cast<std::int16_t>(dir);
        Step(dir, 1);
        WalkAxis = dir <= 2 ? 0 : 1;
    };
    const auto toward = [&](bool vertical) {
        if (vertical) {
            return pet.PosY < pet.DestY ? 2 : pet.PosY > pet.DestY ? 1 : 0;
        }
        return pet.PosX < pet.DestX ? 4 : pet.PosX > pet.DestX ? 3 : 0;
    };
    const bool verticalFirst = WalkAxis == 1;
    // The greedy zigzag wherever it gets closer; round an obstacle, the shortest way.
    for (const bool vertical : {verticalFirst, !verticalFirst}) {
        const int dir = toward(vertical);
        if (dir != 0 && progresses(dir)) {
            take(dir);
            return;
        }
    }
    for (const bool vertical : {verticalFirst, !verticalFirst}) {
        for (const int dir : vertical ? std::array{1, 2} : std::array{3, 4}) {
            if (progresses(dir)) {
                take(dir);
                return;
            }
        }
    }
}

}  // namespace pikorino
