#include <cstdlib>

#include "cage/cage_engine.h"
#include "cage/saturating.h"

namespace pikorino {
namespace {

// Snaps a drop coordinate to the first lattice point less than 4 away, if there is one.
std::int16_t Snap(std::int16_t v, int from, int to) {
    for (int p = from; p <= to; p += 8) {
        if (std::abs(v - p) < 4) {
            return static_cast<std::int16_t>(p);
        }
    }
    return v;
}

// Follow or flee along one axis; 0 when following and already aligned. The edge turns keep
// the hamster inside the cage picture.
int ChooseDirection(bool follow, bool vertical, int pos, int dest) {
    const int lowEdge = 0;
    const int highEdge = vertical ? 208 : 256;
    const int towardLow = vertical ? 1 : 3;
    const int towardHigh = vertical ? 2 : 4;
    const auto low = [&] { return pos - 16 < lowEdge ? towardHigh : towardLow; };
    const auto high = [&] { return pos + 16 > highEdge ? towardLow : towardHigh; };
    if (follow) {
        if (pos == dest) {
            return 0;
        }
        return pos < dest ? high() : low();
    }
    return pos > dest ? high() : low();
}

}  // namespace

void CageEngine::PlayStep(bool follow, std::int16_t& axis, std::int16_t& dir, std::int16_t& half) {
    const PetState& pet = Pet();
    const auto tryAxis = [&](bool vertical) {
        const int d = vertical ? ChooseDirection(follow, true, pet.PosY, pet.DestY)
                               : ChooseDirection(follow, false, pet.PosX, pet.DestX);
        if (d == 0 || Ahead(d) != 0) {
            return false;
        }
        dir = static_cast<std::int16_t>(d);
        half = 1;
        Step(d, 1);
        axis = vertical ? 0 : 1;
        return true;
    };
    const bool verticalFirst = axis == 1;
    if (!tryAxis(verticalFirst)) {
        tryAxis(!verticalFirst);
    }
}

void CageEngine::Timer5_Tick() {
    PetState& pet = Pet();
    if (PlayHalf == 1) {
        PlaySecondFrame();
        return;
    }
    if (std::abs(pet.PosY - pet.DestY) < 16 && std::abs(pet.PosX - pet.DestX) < 16) {
        view_.SetPointer(CagePointer::OutlineHand);
        PlayHalf = 1;
        React();
        return;
    }
    view_.SetPointer(CagePointer::OpenHand);
    PlayStep(true, PlayAxis, PlayState, PlayHalf);
}

void CageEngine::PlaySecondFrame() {
    if (!SlotOne() && PlayState >= 12) {
        // The bite and the fall keep PlayHalf until the landing.
        Bite();
        return;
    }
    switch (PlayState) {
        case 1:
        case 2:
        case 3:
        case 4:
            Step(PlayState, 2);
            break;
        case 5:
            Move_Food(2);
            break;
        case 7:
            Move_Look(2);
            break;
        case 8:
            Move_Tleat(2);
            break;
        case 9:
            Move_Lookup1(2);
            break;
        case 10:
            Move_Lookup2(2);
            break;
        case 11:
            Move_Tleat2(SlotOne() ? 3 : 2);
            break;
        default:
            break;
    }
    PlayHalf = 0;
}

void CageEngine::React() {
    const PetState& pet = Pet();
    for (;;) {
        const int r = ctx_.random.F(10) + 1;
        switch (r) {
            case 1:
                PlayState = 5;
                return;
            case 2:
                PlayState = 7;
                return;
            case 3:
                PlayState = 8;
                return;
            case 4:
                // Looking up only makes sense with the hand above the hamster.
                if (pet.PosY > pet.DestY) {
                    PlayState = static_cast<std::int16_t>(ctx_.random.F(2) + 1 == 1 ? 9 : 10);
                    return;
                }
                continue;
            case 5:
                PlayState = 11;
                return;
            default:
                break;
        }
        if (r == 6 && !SlotOne()) {
            PlayState = 12;
            return;
        }
        // Repeat the reaction under way, its first frame now.
        switch (PlayState) {
            case 7:
                Move_Look(1);
                break;
            case 8:
                Move_Tleat(1);
                break;
            case 9:
                Move_Lookup1(1);
                break;
            case 10:
                Move_Lookup2(1);
                break;
            case 11:
                Move_Tleat2(2);
                break;
            default:
                PlayState = 5;
                Move_Food(1);
                break;
        }
        return;
    }
}

void CageEngine::Bite() {
    PetState& pet = Pet();
    switch (PlayState) {
        case 12:
        case 13:
            // Hanging from the hand by its teeth.
            pet.PosX = pet.DestX;
            pet.PosY = static_cast<std::int16_t>(pet.DestY + 48);
            Move_Bite(PlayState == 12 ? 1 : 2);
            if (ctx_.random.F(5) + 1 == 1) {
                PlayState = 14;
            } else {
                PlayState = static_cast<std::int16_t>(PlayState == 12 ? 13 : 12);
            }
            break;
        case 14:
            Drop();
            Move_Fall(1);
            PlayState = 15;
            break;
        case 15:
            Move_Fall(2);
            PlayState = 16;
            break;
        case 16:
            Move_Fall(3);
            PlayHalf = 0;
            AddSaturating(pet.val_Love, -1);
            break;
        default:
            PlayHalf = 0;
            break;
    }
}

void CageEngine::Drop() {
    PetState& pet = Pet();
    pet.PosX = Snap(pet.PosX, 16, 272);
    pet.PosY = Snap(pet.PosY, 80, 208);
    pet.PosY = static_cast<std::int16_t>(pet.PosY - 48);
    const CageMap& map = ctx_.state.cageMap;
    if (map.At(pet.PosX, pet.PosY) != 1) {
        pet.PosX = 80;
        pet.PosY = 160;
    } else if (const auto cell = NearestFreeCell(map, pet.PosX, pet.PosY)) {
        // Dropped over a wall or outside the cage, it lands on the nearest place it may stand.
        pet.PosX = static_cast<std::int16_t>(cell->x);
        pet.PosY = static_cast<std::int16_t>(cell->y);
    }
}

void CageEngine::Timer6_Tick() {
    PetState& pet = Pet();
    FleeTicks = static_cast<std::int16_t>(FleeTicks + 1);
    if (FleeTicks >= 10) {
        AddSaturating(pet.val_Love, -1);
        view_.ShowLove(pet.val_Love);
        FleeTicks = 0;
    }
    if (FleeHalf == 1) {
        Step(FleeDir, 2);
        FleeHalf = 0;
        return;
    }
    PlayStep(false, FleeAxis, FleeDir, FleeHalf);
}

}  // namespace pikorino
