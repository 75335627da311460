#include "cage/cage_engine.h"
#include "cage/cage_sounds.h"
#include "cage/saturating.h"

namespace pikorino {
namespace {

std::int16_t Moved(std::int16_t v, int by) {
    return static_cast<std::int16_t>(v + by);
}

}  // namespace

void CageEngine::Move_Up(std::int16_t frame) {
    Pet().PosY = Moved(Pet().PosY, -8);
    view_.BBfun_Main(1, frame);
}

void CageEngine::Move_Down(std::int16_t frame) {
    PetState& pet = Pet();
    pet.PosY = Moved(pet.PosY, 8);
    // Walking down past the barrel shows the hamster passing through it.
    if (pet.PosX >= 128 && pet.PosX <= 176) {
        if (pet.PosY >= 160 && pet.PosY <= 175) {
            view_.BBfun_Main(13, 2);
            return;
        }
        if (pet.PosY >= 176 && pet.PosY <= 191) {
            view_.BBfun_Main(13, 3);
            return;
        }
    }
    view_.BBfun_Main(0, frame);
}

void CageEngine::Move_Down2(std::int16_t frame) {
    // Sheet 16 is drawn at the house door, so the move shows only with the next drawing.
    view_.BBfun_Main(16, frame);
    if (frame == 4) {
        Pet().PosY = Moved(Pet().PosY, 40);
    }
}

void CageEngine::Move_Left(std::int16_t frame) {
    Pet().PosX = Moved(Pet().PosX, -8);
    view_.BBfun_Main(2, frame);
}

void CageEngine::Move_Right(std::int16_t frame) {
    Pet().PosX = Moved(Pet().PosX, 8);
    view_.BBfun_Main(3, frame);
}

void CageEngine::Move_Gari(std::int16_t frame) {
    view_.BBfun_Main(2, frame);
}

void CageEngine::Move_Food(std::int16_t frame) {
    // Eating from the hand in play mode is silent.
    if (command4Caption_ == PlayCaption::Play || command4Caption_ == PlayCaption::LetOut) {
        ctx_.PlaySound(cage_sounds::kFood);
    }
    AddSaturating(Pet().Needs[0], -5);
    view_.BBfun_Main(4, frame);
}

void CageEngine::Move_Water(std::int16_t frame) {
    ctx_.PlaySound(cage_sounds::kWater);
    AddSaturating(Pet().Needs[1], -5);
    view_.BBfun_Main(3, frame);
}

void CageEngine::Move_Toilet(std::int16_t frame) {
    ctx_.PlaySound(cage_sounds::kToilet);
    AddSaturating(Pet().Needs[2], -5);
    view_.BBfun_Main(6, frame);
}

void CageEngine::Move_Sand(std::int16_t frame) {
    ctx_.PlaySound(cage_sounds::kToilet);
    view_.BBfun_Main(14, frame);
}

void CageEngine::Move_Look(std::int16_t frame) {
    view_.BBfun_Main(7, frame);
}

void CageEngine::Move_Tleat(std::int16_t frame) {
    view_.BBfun_Main(8, frame);
}

void CageEngine::Move_Tleat2(std::int16_t frame) {
    view_.BBfun_Main(15, frame);
}

void CageEngine::Move_Streach(std::int16_t frame) {
    view_.BBfun_Main(9, frame);
}

void CageEngine::Move_Lookup1(std::int16_t frame) {
    view_.BBfun_Main(10, frame);
}

void CageEngine::Move_Lookup2(std::int16_t frame) {
    view_.BBfun_Main(11, frame);
}

void CageEngine::Move_Hide(std::int16_t frame) {
    if (frame != 3) {
        ctx_.PlaySound(cage_sounds::kHide);
    }
    view_.BBfun_Main(12, frame);
}

void CageEngine::Move_Taru(std::int16_t frame) {
    view_.BBfun_Main(13, frame);
}

void CageEngine::Move_Car(std::int16_t frame) {
    ctx_.PlaySound(cage_sounds::kCar);
    // The running sheet alternates with the side view.
    switch (frame) {
        case 1:
            view_.BBfun_Main(5, 1);
            break;
        case 2:
            view_.BBfun_Main(2, 1);
            break;
        case 3:
            view_.BBfun_Main(5, 2);
            break;
        case 4:
            view_.BBfun_Main(2, 2);
            break;
        default:
            break;
    }
}

void CageEngine::Move_Bite(std::int16_t frame) {
    view_.BBfun_Main(17, frame);
}

void CageEngine::Move_Fall(std::int16_t frame) {
    view_.BBfun_Main(18, frame);
}

}  // namespace pikorino
