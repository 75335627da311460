// SPDX-License-Identifier: MIT
#include <cstdlib>

#include "cage/cage_engine.h"
#include "cage/saturating.h"

namespace pikorino {
namespace {

// PlayState holds a reaction to the hand, or below the reactions a step's direction.
constexpr std::int16_t State(PlayReaction reaction) {
    // Directions Up to Right are 1 to 4, below EatFromHand at 5, so one int16 can hold either a
    // step or a reaction. PlayStep never yields InPlace, so a step never collides with
    // EatFromHand.
    return static_cast<std::int16_t>(reaction);
}

// Snaps a drop coordinate to the first lattice point less than 4 away, if there is one.
std::int16_t Snap(std::int16_t v, int from, int to) {
    // This tries lattice points 8 apart from from up to to. For example, v 21 misses 16 (distance
    // 5) and snaps to 24 (distance 3). A value exactly halfway, such as 20, is 4 from both
    // neighbours and stays as it is.
    for (int p = from; p <= to; p += 8) {
        if (std::abs(v - p) < 4) {
            return static_cast<std::int16_t>(p);
        }
    }
    return v;
}

// Follow or flee along one axis; None when following and already aligned. The edge turns keep
// the hamster inside the cage picture.
Direction ChooseDirection(bool follow, bool vertical, int pos, int dest) {
    const int lowEdge = 0;
    const int highEdge = vertical ? 208 : 256;
    const Direction towardLow = vertical ? Direction::Up : Direction::Left;
    const Direction towardHigh = vertical ? Direction::Down : Direction::Right;
    // A step toward the low side turns back if it would end more than 16 below the low edge. For
    // example, when fleeing at pos 10 with the hand at 50, low() is chosen and 10-16<0, so the
    // hamster moves toward the high side.
    const auto low = [&] { return pos - 16 < lowEdge ? towardHigh : towardLow; };
    const auto high = [&] { return pos + 16 > highEdge ? towardLow : towardHigh; };
    if (follow) {
        if (pos == dest) {
            return Direction::None;
        }
        return pos < dest ? high() : low();
    }
    // Fleeing moves away from the hand. When pos equals dest, it heads toward the low side unless
    // that edge turns it.
    return pos > dest ? high() : low();
}

}  // namespace

Direction CageEngine::PlayStep(bool follow, std::int16_t& axis, std::int16_t& half) {
    const PetState& pet = Pet();
    const auto tryAxis = [&](bool vertical) {
        const Direction d = vertical ? ChooseDirection(follow, true, pet.PosY, pet.DestY)
                                     : ChooseDirection(follow, false, pet.PosX, pet.DestX);
        // A direction is refused when Ahead reports anything but 0 for that way, and then the
        // other axis gets its turn.
        if (d == Direction::None || Ahead(d) != 0) {
            return Direction::None;
        }
        // Setting half to 1 makes the next tick draw the second frame instead of choosing a new
        // step.
        half = 1;
        Step(d, 1);
        // The axis is recorded as 0 after a vertical step and 1 after a horizontal one.
        axis = vertical ? 0 : 1;
        return d;
    };
    // Because an axis of 1 (last step horizontal) tries vertical first, the hamster alternates
    // axes while both are open and zigzags toward or away from the hand.
    const bool verticalFirst = axis == 1;
    const Direction first = tryAxis(verticalFirst);
    return first != Direction::None ? first : tryAxis(!verticalFirst);
}

void CageEngine::Timer5_Tick() {
    PetState& pet = Pet();
    if (PlayHalf == 1) {
        PlaySecondFrame();
        return;
    }
    // Within 16 pixels of the hand on both axes, the hamster stops walking and reacts. PlayHalf is
    // set first so the next tick goes to PlaySecondFrame.
    if (std::abs(pet.PosY - pet.DestY) < 16 && std::abs(pet.PosX - pet.DestX) < 16) {
        view_.SetPointer(CagePointer::OutlineHand);
        PlayHalf = 1;
        React();
        return;
    }
    view_.SetPointer(CagePointer::OpenHand);
    // The step's direction is kept in PlayState so that PlaySecondFrame's default branch can
    // finish it.
    if (const Direction d = PlayStep(true, PlayAxis, PlayHalf); d != Direction::None) {
        PlayState = static_cast<std::int16_t>(d);
    }
}

void CageEngine::PlaySecondFrame() {
    // Only slots other than one ever enter the bite states, because React sets Bite only there.
    if (!SlotOne() && PlayState >= State(PlayReaction::Bite)) {
        // The bite and the fall keep PlayHalf until the landing.
        Bite();
        return;
    }
    switch (static_cast<PlayReaction>(PlayState)) {
        case PlayReaction::EatFromHand:
            Move_Food(2);
            break;
        case PlayReaction::Look:
            Move_Look(2);
            break;
        case PlayReaction::WashFace:
            Move_Tleat(2);
            break;
        case PlayReaction::LookUp:
            Move_Lookup1(2);
            break;
        case PlayReaction::StandUp:
            Move_Lookup2(2);
            break;
        case PlayReaction::Groom:
            // On slot one the second groom frame is frame 3; on other slots it is frame 2.
            Move_Tleat2(SlotOne() ? 3 : 2);
            break;
        default:
            // The second half of a step, if PlayState holds its direction.
            Step(static_cast<Direction>(PlayState), 2);
            break;
    }
    // Clearing PlayHalf lets the next tick walk or react again.
    PlayHalf = 0;
}

void CageEngine::React() {
    const PetState& pet = Pet();
    for (;;) {
        const int r = ctx_.random.F(10) + 1;
        // Values 1 to 5 pick a new reaction, and 6 picks a bite on slots other than one. Any other
        // value repeats the reaction under way.
        switch (r) {
            case 1:
                PlayState = State(PlayReaction::EatFromHand);
                return;
            case 2:
                PlayState = State(PlayReaction::Look);
                return;
            case 3:
                PlayState = State(PlayReaction::WashFace);
                return;
            case 4:
                // Looking up only makes sense with the hand above the hamster.
                if (pet.PosY > pet.DestY) {
                    PlayState = State(ctx_.random.F(2) + 1 == 1 ? PlayReaction::LookUp
                                                                : PlayReaction::StandUp);
                    return;
                }
                // When the hand is not above the hamster (PosY <= DestY), the whole draw is made
                // again instead of falling through to the repeat.
                continue;
            case 5:
                PlayState = State(PlayReaction::Groom);
                return;
            default:
                break;
        }
        if (r == 6 && !SlotOne()) {
            PlayState = State(PlayReaction::Bite);
            return;
        }
        // Repeat the reaction under way, its first frame now.
        switch (static_cast<PlayReaction>(PlayState)) {
            case PlayReaction::Look:
                Move_Look(1);
                break;
            case PlayReaction::WashFace:
                Move_Tleat(1);
                break;
            case PlayReaction::LookUp:
                Move_Lookup1(1);
                break;
            case PlayReaction::StandUp:
                Move_Lookup2(1);
                break;
            case PlayReaction::Groom:
                Move_Tleat2(2);
                break;
            default:
                // A step direction or a bite state left in PlayState is not a repeatable reaction,
                // so it becomes eating from the hand.
                PlayState = State(PlayReaction::EatFromHand);
                Move_Food(1);
                break;
        }
        return;
    }
}

void CageEngine::Bite() {
    PetState& pet = Pet();
    switch (static_cast<PlayReaction>(PlayState)) {
        case PlayReaction::Bite:
        case PlayReaction::Hang: {
            // Hanging from the hand by its teeth.
            const bool bite = PlayState == State(PlayReaction::Bite);
            // While hanging, the hamster is pinned 48 pixels below the hand, and Bite and Hang
            // alternate frames 1 and 2.
            pet.PosX = pet.DestX;
            pet.PosY = static_cast<std::int16_t>(pet.DestY + 48);
            Move_Bite(bite ? 1 : 2);
            if (ctx_.random.F(5) + 1 == 1) {
                PlayState = State(PlayReaction::LetGo);
            } else {
                PlayState = State(bite ? PlayReaction::Hang : PlayReaction::Bite);
            }
            break;
        }
        case PlayReaction::LetGo:
            // The landing spot is fixed before the first fall frame, so the whole fall is drawn
            // there.
            Drop();
            Move_Fall(1);
            PlayState = State(PlayReaction::Fall);
            break;
        case PlayReaction::Fall:
            Move_Fall(2);
            PlayState = State(PlayReaction::Land);
            break;
        case PlayReaction::Land:
            Move_Fall(3);
            // The landing ends the sequence by clearing PlayHalf and costs one point of love,
            // which saturates at the 32-bit limit.
            PlayHalf = 0;
            AddSaturating(pet.val_Love, -1);
            break;
        default:
            // Any other state also clears PlayHalf, so the ticks cannot stay in Bite.
            PlayHalf = 0;
            break;
    }
}

void CageEngine::Drop() {
    PetState& pet = Pet();
    // X snaps to 16, 24 … 272 and Y to 80 … 208, then Y is raised by 48, the offset the hang
    // added. For example, PosY 150 snaps to 152 and ends at 104.
    pet.PosX = Snap(pet.PosX, 16, 272);
    pet.PosY = Snap(pet.PosY, 80, 208);
    pet.PosY = static_cast<std::int16_t>(pet.PosY - 48);
    // A map value other than 1 sends the hamster to the fixed drop point. Otherwise it moves to
    // the nearest landing cell of FloorPlan, if there is one.
    if (map_.At(pet.PosX, pet.PosY) != 1) {
        pet.PosX = kDropX;
        pet.PosY = kDropY;
    } else if (const auto cell = FloorPlan().NearestLanding(pet.PosX, pet.PosY)) {
        // Dropped over a wall or outside the cage, it lands on the nearest floor cell.
        pet.PosX = static_cast<std::int16_t>(cell->x);
        pet.PosY = static_cast<std::int16_t>(cell->y);
    }
}

void CageEngine::Timer6_Tick() {
    PetState& pet = Pet();
    FleeTicks = static_cast<std::int16_t>(FleeTicks + 1);
    // Every tenth flee tick costs one point of love, and the shown value is refreshed.
    if (FleeTicks >= 10) {
        AddSaturating(pet.val_Love, -1);
        view_.ShowLove(pet.val_Love);
        FleeTicks = 0;
    }
    if (FleeHalf == 1) {
        // The second half repeats the remembered FleeDir, so the hamster does not change direction
        // mid-step.
        Step(FleeDir, 2);
        FleeHalf = 0;
        return;
    }
    // Fleeing uses the same axis alternation as following, but with follow false.
    if (const Direction d = PlayStep(false, FleeAxis, FleeHalf); d != Direction::None) {
        FleeDir = d;
    }
}

}  // namespace pikorino
