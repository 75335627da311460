// SPDX-License-Identifier: MIT
#include <array>
#include <string_view>

#include "cage/cage_engine.h"
#include "cage/cage_sounds.h"
#include "cage/saturating.h"
#include "core/rounding.h"
#include "core/store_keys.h"

namespace pikorino {
namespace {

// The burrowing frames for AnimStep 0 to 11.
constexpr std::array<std::int16_t, 12> kHideFrames{1, 2, 3, 2, 3, 2, 3, 3, 3, 3, 3, 2};

// The wander's phases: a step's second half is due, or a tick of rest after a draw that did not
// step, which keeps every wander step or pause two ticks long.
constexpr std::int16_t kWanderSecondHalf = 1;
constexpr std::int16_t kWanderPause = 2;

// The snoring and rustling of a sleeping hamster for the draw d of 1 to 101, if any.
std::string_view SleepSound(int d) {
    if (d == 1) {
        return cage_sounds::kHide;
    }
    return d == 2 ? cage_sounds::kFood : std::string_view();
}

// Advances a cyclic phase; a phase left out of range by a cut-off action restarts the cycle.
std::int16_t NextPhase(std::int16_t step, int length) {
    return static_cast<std::int16_t>(step + 1 >= length || step < 0 ? 0 : step + 1);
}

}  // namespace

void CageEngine::Timer2_Tick() {
    switch (Pet().Action) {
        case Action::Eat:
        case Action::Drink:
        case Action::UseToilet: {
            const auto frame = static_cast<std::int16_t>(AnimStep + 1);
            if (Pet().Action == Action::Eat) {
                Move_Food(frame);
            } else if (Pet().Action == Action::Drink) {
                Move_Water(frame);
            } else {
                Move_Toilet(frame);
            }
            AnimStep = NextPhase(AnimStep, 2);
            break;
        }
        case Action::RunInWheel:
            Move_Car(static_cast<std::int16_t>(AnimStep + 1));
            AnimStep = NextPhase(AnimStep, 4);
            break;
        case Action::Wander:
            Wander();
            break;
        case Action::Sleep:
            SleepSounds();
            break;
        case Action::LookUp:
        case Action::StandUp: {
            const auto look = [&](std::int16_t frame) {
                if (Pet().Action == Action::LookUp) {
                    Move_Lookup1(frame);
                } else {
                    Move_Lookup2(frame);
                }
            };
            if (AnimStep == 0) {
                // Each pose, chosen at random, is held for two ticks. Its frame is kept in
                // WanderDir, where a later wander takes it for a direction.
                const auto f = static_cast<std::int16_t>(ctx_.random.F(2) + 1);
                look(f);
                WanderDir = static_cast<Direction>(f);
                AnimStep = 1;
            } else {
                look(static_cast<std::int16_t>(WanderDir));
                AnimStep = 0;
            }
            break;
        }
        case Action::WashFace:
            Move_Tleat(AnimStep == 0 ? 1 : 2);
            AnimStep = AnimStep == 0 ? 1 : 0;
            break;
        case Action::Burrow:
            if (AnimStep >= 0 && AnimStep < 12) {
                Move_Hide(kHideFrames[static_cast<std::size_t>(AnimStep)]);
                AnimStep = static_cast<std::int16_t>(AnimStep + 1);
            } else {
                Move_Hide(1);
                AnimStep = 0;
            }
            break;
        case Action::PlayInBarrel:
            Barrel();
            break;
        case Action::SandBath:
            Move_Sand(AnimStep == 0 ? 1 : 2);
            AnimStep = AnimStep == 0 ? 1 : 0;
            break;
        case Action::Beg:
            view_.SetPointer(CagePointer::SeedHand);
            if (AnimStep == 0) {
                Move_Gari(1);
                AnimStep = 1;
                ctx_.PlaySound(cage_sounds::kGari);
            } else {
                Move_Gari(2);
                AnimStep = 0;
            }
            break;
        case Action::Groom:
            Move_Tleat2(static_cast<std::int16_t>(AnimStep + 1));
            AnimStep = NextPhase(AnimStep, SlotOne() ? 3 : 2);
            break;
        default:
            break;
    }
    AnimationTail();
}

void CageEngine::Wander() {
    if (AnimStep != 0) {
        // Finishes the step begun on the last tick, whose first half looked ahead for both;
        // after a pause the hamster stays put.
        if (AnimStep == kWanderSecondHalf) {
            Step(WanderDir, 2);
        }
        AnimStep = 0;
        return;
    }
    bool stepped = false;
    bool newDirection = ctx_.random.R(5) + 1 == 1;
    if (!newDirection && (IsVertical(WanderDir) || IsHorizontal(WanderDir))) {
        if (Ahead(WanderDir) == 0) {
            Step(WanderDir, 1);
            stepped = true;
        } else {
            newDirection = true;
        }
    }
    while (newDirection) {
        const auto d = static_cast<Direction>(ctx_.random.R(4) + 1);
        if (d == Direction::InPlace) {
            break;
        }
        if (Ahead(d) == 0) {
            WanderDir = d;
            Step(d, 1);
            stepped = true;
            break;
        }
    }
    AnimStep = stepped ? kWanderSecondHalf : kWanderPause;
}

void CageEngine::SleepSounds() {
    // Only while the hamster is inside, not on its way in or out.
    if (TimerEnabled(DecisionTimer) || TimerEnabled(HouseTimer)) {
        return;
    }
    const std::string_view sound = SleepSound(ctx_.random.R(100) + 1);
    if (!sound.empty()) {
        ctx_.PlaySound(sound);
    }
}

bool CageEngine::QuietlyAsleep() const {
    return Pet().Action == Action::Sleep &&
           timers_ == std::array<bool, 6>{false, true, false, false, false, false};
}

bool CageEngine::QuietSleepTick(Random& draws, int before) const {
    const bool heard = !SleepSound(draws.R(100) + 1).empty();
    // AnimationTail's countdown, 16 bits wide: the sleep ends where it reaches 0.
    const auto count = static_cast<std::int16_t>(Pet().ActionCount - before - 1);
    return !heard && count != 0;
}

void CageEngine::Barrel() {
    PetState& pet = Pet();
    auto& random = ctx_.random;
    switch (AnimStep) {
        case 0: {
            Move_Taru(2);
            if (SlotOne()) {
                AnimStep = static_cast<std::int16_t>(random.F(2) + 1);
            } else {
                const int c = random.F(5) + 1;
                AnimStep = static_cast<std::int16_t>(c <= 2 ? c : 0);
            }
            break;
        }
        case 1:
        case 2: {
            // 1 looks out below, 2 sits on top; each may lead out of the barrel.
            const bool below = AnimStep == 1;
            Move_Taru(below ? 3 : 4);
            const int c = SlotOne() ? random.R(10) + 1 : random.R(15) + 1;
            const int stay = SlotOne() || below ? 8 : 12;
            if (c == 1) {
                AnimStep = below ? 3 : 4;
            } else if (c > stay) {
                AnimStep = 0;
            }
            break;
        }
        case 3:
            Move_Down(1);
            pet.PosY = static_cast<std::int16_t>(pet.PosY + 16);
            AnimStep = 5;
            break;
        case 4:
            Move_Taru(5);
            pet.PosX = static_cast<std::int16_t>(pet.PosX - 32);
            pet.PosY = static_cast<std::int16_t>(pet.PosY + 32);
            AnimStep = 5;
            break;
        default:
            break;
    }
}

void CageEngine::AnimationTail() {
    PetState& pet = Pet();
    pet.ActionCount = static_cast<std::int16_t>(pet.ActionCount - 1);
    const bool offered = MouseX >= 6.5 && MouseX <= 89.5 && MouseY >= 140 && MouseY <= 180;
    const bool over = (pet.Action == Action::PlayInBarrel && AnimStep == 5) ||
                      (pet.Action == Action::Beg && offered) || pet.ActionCount == 0;
    if (!over) {
        return;
    }
    view_.SetPointer(CagePointer::Default);
    if (pet.Action == Action::Beg) {
        if (offered) {
            // Fed from the hand: the begging turns into eating, phase and all.
            AddSaturating(pet.val_Love, 1);
            AddSaturating(pet.Needs[0], -1);
            pet.Action = Action::Eat;
            pet.ActionCount = 10;
            return;
        }
        AddSaturating(pet.val_Love, SlotOne() ? -1 : -5);
    }
    AnimStep = 0;
    SetTimerEnabled(AnimationTimer, false);
    switch (pet.Action) {
        case Action::Eat:
            UseUpItem(0, pet.flg_Food);
            break;
        case Action::Drink:
            UseUpItem(1, pet.flg_Water);
            break;
        case Action::UseToilet:
            UseUpItem(2, pet.flg_Toilet);
            break;
        default:
            break;
    }
    if (pet.Action == Action::Sleep) {
        HouseLeaving = 1;
        SetTimerEnabled(HouseTimer, true);
    } else {
        SetTimerEnabled(DecisionTimer, true);
    }
}

// The dish, bottle or toilet lasts six hours after the user's care; an item already used up
// costs friendliness for every day since.
void CageEngine::UseUpItem(int k, bool& flag) {
    PetState& pet = Pet();
    const double now = ctx_.clock.Now();
    try {
        pet.Lastdate3[static_cast<std::size_t>(k)] =
            ReadDate(ctx_.store, SectionOf(slot_), keys::kLastdate3[k], now);
    } catch (const StoreReadError&) {
        // The care buttons keep the remembered date in step with the store.
    }
    const double since = now - pet.Lastdate3[static_cast<std::size_t>(k)];
    if (since <= 0.25) {
        return;
    }
    if (!flag) {
        pet.val_Love = SaturateToInt32(RoundHalfEven(pet.val_Love - since));
    }
    flag = false;
    view_.BBfun_Sub();
}

}  // namespace pikorino
