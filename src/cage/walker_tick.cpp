// SPDX-License-Identifier: MIT
#include <array>

#include "cage/cage_engine.h"

namespace pikorino {

void CageEngine::Timer3_Tick() {
    PetState& pet = Pet();
    if (pet.PosX == pet.DestX && pet.PosY == pet.DestY) {
        WalkHalf = 0;
        SetTimerEnabled(WalkTimer, false);
        if (pet.Action == Action::Sleep) {
            HouseLeaving = 0;
            SetTimerEnabled(HouseTimer, true);
            // A sleep of length 0 has no countdown: the hamster stays in its house.
            if (pet.ActionCount != 0) {
                SetTimerEnabled(AnimationTimer, true);
            }
        } else {
            SetTimerEnabled(AnimationTimer, true);
        }
        return;
    }
    if (WalkHalf == 1) {
        // The second half is skipped once its axis is aligned.
        if ((IsVertical(WalkDir) && pet.PosY != pet.DestY) ||
            (IsHorizontal(WalkDir) && pet.PosX != pet.DestX)) {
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
    const auto progresses = [&](Direction dir) {
        const auto end = plan.StepEnd(pet.PosX, pet.PosY, dir);
        return end && plan.StepsFrom(end->x, end->y) == left - 1;
    };
    const auto take = [&](Direction dir) {
        WalkHalf = 1;
        WalkDir = dir;
        Step(dir, 1);
        WalkAxis = IsVertical(dir) ? 0 : 1;
    };
    const auto toward = [&](bool vertical) {
        if (vertical) {
            return pet.PosY < pet.DestY   ? Direction::Down
                   : pet.PosY > pet.DestY ? Direction::Up
                                          : Direction::None;
        }
        return pet.PosX < pet.DestX   ? Direction::Right
               : pet.PosX > pet.DestX ? Direction::Left
                                      : Direction::None;
    };
    const bool verticalFirst = WalkAxis == 1;
    // The greedy zigzag wherever it gets closer; round an obstacle, the shortest way.
    for (const bool vertical : {verticalFirst, !verticalFirst}) {
        const Direction dir = toward(vertical);
        if (dir != Direction::None && progresses(dir)) {
            take(dir);
            return;
        }
    }
    for (const bool vertical : {verticalFirst, !verticalFirst}) {
        for (const Direction dir : vertical ? std::array{Direction::Up, Direction::Down}
                                            : std::array{Direction::Left, Direction::Right}) {
            if (progresses(dir)) {
                take(dir);
                return;
            }
        }
    }
}

}  // namespace pikorino
