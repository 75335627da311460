// SPDX-License-Identifier: MIT
#include "cage/cage_engine.h"
#include "cage/saturating.h"

namespace pikorino {

void CageEngine::Timer1_Tick() {
    // Every guard is tested before anything changes, so drawing again needs no undo.
    while (!DecideOnce()) {
    }
}

// One draw of the decision; false asks for a draw afresh.
bool CageEngine::DecideOnce() {
    PetState& pet = Pet();
    // r picks the kind: 1 feeding, 2 drinking, 3 toilet, 5 rest, 13 nothing; every other value, 4
    // included, goes to exercise.
    const int r = ctx_.random.R(12) + 1;
    switch (r) {
        case 1: {  // feeding
            const int s = SlotOne() ? ctx_.random.R(10) + 1 : ctx_.random.R(5) + 1;
            // Checked before the Needs[0] guard, so a hamster with no hunger left can still beg.
            if (s == 1) {
                // Begging at the bars costs nothing.
                pet.Action = Action::Beg;
                pet.ActionCount = 50;
                StartWalk(48, 144);
                return true;
            }
            // No hunger: false before any change, so Timer1_Tick draws again.
            if (pet.Needs[0] < 1) {
                return false;
            }
            // Food present: hunger drops by 5 and friendliness rises by 1; an empty dish costs 3
            // friendliness and the walk ends in a wander there.
            if (pet.flg_Food) {
                AddSaturating(pet.Needs[0], -5);
                AddSaturating(pet.val_Love, 1);
                pet.Action = Action::Eat;
            } else {
                AddSaturating(pet.val_Love, -3);
                pet.Action = Action::Wander;
            }
            pet.ActionCount = 10;
            // Each slot's dish sits at a different x: 192 for slot 1, 224 otherwise.
            StartWalk(SlotOne() ? 192 : 224, 160);
            return true;
        }
        case 2:  // drinking
            if (pet.Needs[1] < 1) {
                return false;
            }
            if (pet.flg_Water) {
                AddSaturating(pet.Needs[1], -5);
                pet.Action = Action::Drink;
            } else {
                AddSaturating(pet.val_Love, -3);
                pet.Action = Action::Wander;
            }
            pet.ActionCount = 10;
            StartWalk(208, 144);
            return true;
        case 3:  // toilet
            if (pet.Needs[2] < 1) {
                return false;
            }
            AddSaturating(pet.Needs[2], -5);
            // The toilet is used whether or not flg_Toilet is set; unset costs 2 friendliness.
            if (!pet.flg_Toilet) {
                AddSaturating(pet.val_Love, -2);
            }
            pet.Action = Action::UseToilet;
            pet.ActionCount = 10;
            StartWalk(48, 176);
            return true;
        case 5: {  // rest
            pet.Action = Action::Sleep;
            const bool anyLeft =
                pet.Needs[0] > 0 || pet.Needs[1] > 0 || pet.Needs[2] > 0 || pet.Exercise > 0;
            if (anyLeft) {
                // Sleep with any need or exercise left lasts 1000 plus F(1000) ticks of the
                // animation countdown.
                pet.ActionCount = static_cast<std::int16_t>(ctx_.random.F(1000) + 1000);
                StartWalk(SlotOne() ? 208 : 240, 144);
            } else {
                // With nothing left to do the hamster goes in and stays there.
                pet.ActionCount = 0;
                StartWalk(SlotOne() ? 208 : 224, 144);
            }
            return true;
        }
        case 13:  // nothing this time
            // Keeps the current state and settles this tick's decision.
            return true;
        default:
            return DecideExercise();
    }
}

bool CageEngine::DecideExercise() {
    PetState& pet = Pet();
    if (pet.Exercise < 1) {
        return false;
    }
    // Draws above 8 fold into the wheel, so slot 2's values 9 and 10 also run it.
    int c = SlotOne() ? ctx_.random.F(8) + 1 : ctx_.random.F(10) + 1;
    if (c > 8) {
        c = 1;
    }
    // Slot 1's calm hamster pays much more for the same exercise.
    const int big = SlotOne() ? 3000 : 100;
    const int medium = SlotOne() ? 1000 : 100;
    const int small = SlotOne() ? 500 : 50;
    switch (c) {
        case 1:
            AddSaturating(pet.val_Love, 1);
            AddSaturating(pet.Exercise, -big);
            pet.Action = Action::RunInWheel;
            pet.ActionCount = 50;
            // The wheel costs the most exercise: 3000 for slot 1 against 100 for slot 2.
            StartWalk(96, 96);
            return true;
        case 2:
            AddSaturating(pet.Exercise, -medium);
            pet.Action = Action::Wander;
            pet.ActionCount = 10;
            StartAnimation();
            return true;
        case 3:
        case 4:
            // A hamster at 50 friendliness or below does not look or stand up; the draw is
            // repeated.
            if (pet.val_Love <= 50) {
                return false;
            }
            AddSaturating(pet.Exercise, -small);
            pet.Action = c == 3 ? Action::LookUp : Action::StandUp;
            pet.ActionCount = 5;
            StartAnimation();
            return true;
        case 5:
            if (pet.val_Love <= 50) {
                return false;
            }
            pet.Action = Action::WashFace;
            // Above 100 friendliness grooming replaces face washing unless the extra draw gives 1.
            if (pet.val_Love > 100 && ctx_.random.R(5) + 1 != 1) {
                pet.Action = Action::Groom;
            }
            AddSaturating(pet.Exercise, -small);
            pet.ActionCount = 10;
            StartAnimation();
            return true;
        case 6: {
            // Only in the bedding: e.g. (200,150) qualifies as right, (64,150) as left; elsewhere
            // the decision is redrawn.
            const bool right =
                pet.PosX >= 145 && pet.PosX <= 247 && pet.PosY >= 128 && pet.PosY <= 175;
            const bool left = pet.PosX <= 144 && pet.PosY >= 128 && pet.PosY <= 159;
            if (!right && !left) {
                return false;
            }
            AddSaturating(pet.Exercise, -small);
            pet.Action = Action::Burrow;
            pet.ActionCount = 12;
            StartAnimation();
            return true;
        }
        case 7:
            AddSaturating(pet.Exercise, -big);
            pet.Action = Action::PlayInBarrel;
            pet.ActionCount = 50;
            StartWalk(160, 144);
            return true;
        default:
            // A c of 8 lands here: a sand bath at the toilet, costing 2 friendliness while
            // flg_Toilet is unset.
            if (!pet.flg_Toilet) {
                AddSaturating(pet.val_Love, -2);
            }
            AddSaturating(pet.Exercise, -medium);
            pet.Action = Action::SandBath;
            pet.ActionCount = 10;
            StartWalk(64, 192);
            return true;
    }
}

}  // namespace pikorino
