// SPDX-License-Identifier: MIT
#include "cage/cage_engine.h"
#include "cage/cage_sounds.h"
#include "cage/saturating.h"
#include "cage/sheet.h"

namespace pikorino {
namespace {

// The sum is cast back to int16, so a position past the int16 range wraps.
std::int16_t Moved(std::int16_t v, int by) {
    return static_cast<std::int16_t>(v + by);
}

}  // namespace

void CageEngine::Move_Up(std::int16_t frame) {
    // Each call moves half of a 16-pixel step, and the frame is drawn at the new position.
    Pet().PosY = Moved(Pet().PosY, -8);
    view_.BBfun_Main(Sheet::WalkUp, frame);
}

void CageEngine::Move_Down(std::int16_t frame) {
    PetState& pet = Pet();
    pet.PosY = Moved(pet.PosY, 8);
    // Walking down past the barrel shows the hamster passing through it.
    if (pet.PosX >= 128 && pet.PosX <= 176) {
        if (pet.PosY >= 160 && pet.PosY <= 175) {
            view_.BBfun_Main(Sheet::BarrelPlay, 2);
            return;
        }
        if (pet.PosY >= 176 && pet.PosY <= 191) {
            view_.BBfun_Main(Sheet::BarrelPlay, 3);
            return;
        }
    }
    view_.BBfun_Main(Sheet::WalkDown, frame);
}

void CageEngine::Move_Down2(std::int16_t frame) {
    // Coming out is drawn at the house door, so the move shows only with the next drawing.
    view_.BBfun_Main(Sheet::ComeOut, frame);
    // Only frame 4 moves the hamster, 40 pixels down, and only after it is drawn.
    if (frame == 4) {
        Pet().PosY = Moved(Pet().PosY, 40);
    }
}

void CageEngine::Move_Left(std::int16_t frame) {
    Pet().PosX = Moved(Pet().PosX, -8);
    view_.BBfun_Main(Sheet::WalkLeft, frame);
}

void CageEngine::Move_Right(std::int16_t frame) {
    Pet().PosX = Moved(Pet().PosX, 8);
    view_.BBfun_Main(Sheet::WalkRight, frame);
}

void CageEngine::Move_Gari(std::int16_t frame) {
    // Move_Gari draws the left-walking sheet without moving.
    view_.BBfun_Main(Sheet::WalkLeft, frame);
}

void CageEngine::Move_Food(std::int16_t frame) {
    // Eating from the hand in play mode is silent.
    if (command4Caption_ == PlayCaption::Play || command4Caption_ == PlayCaption::LetOut) {
        ctx_.PlaySound(cage_sounds::kFood);
    }
    // Each eating frame lowers Needs[0], the value the appetite bar shows, by 5, saturating at the
    // 32-bit limit.
    AddSaturating(Pet().Needs[0], -5);
    view_.BBfun_Main(Sheet::Eat, frame);
}

void CageEngine::Move_Water(std::int16_t frame) {
    ctx_.PlaySound(cage_sounds::kWater);
    AddSaturating(Pet().Needs[1], -5);
    // Drinking uses the right-walking sheet, with no position change, and lowers Needs[1].
    view_.BBfun_Main(Sheet::WalkRight, frame);
}

void CageEngine::Move_Toilet(std::int16_t frame) {
    ctx_.PlaySound(cage_sounds::kToilet);
    // The toilet frame lowers Needs[2] by 5.
    AddSaturating(Pet().Needs[2], -5);
    view_.BBfun_Main(Sheet::OnToilet, frame);
}

void CageEngine::Move_Sand(std::int16_t frame) {
    // Digging in sand plays the toilet sound but changes no need.
    ctx_.PlaySound(cage_sounds::kToilet);
    view_.BBfun_Main(Sheet::DigSand, frame);
}

void CageEngine::Move_Look(std::int16_t frame) {
    view_.BBfun_Main(Sheet::LookAround, frame);
}

void CageEngine::Move_Tleat(std::int16_t frame) {
    view_.BBfun_Main(Sheet::WashFace, frame);
}

void CageEngine::Move_Tleat2(std::int16_t frame) {
    view_.BBfun_Main(Sheet::Groom, frame);
}

void CageEngine::Move_Streach(std::int16_t frame) {
    view_.BBfun_Main(Sheet::Stretch, frame);
}

void CageEngine::Move_Lookup1(std::int16_t frame) {
    view_.BBfun_Main(Sheet::LookUp, frame);
}

void CageEngine::Move_Lookup2(std::int16_t frame) {
    view_.BBfun_Main(Sheet::StandBack, frame);
}

void CageEngine::Move_Hide(std::int16_t frame) {
    // Frame 3 of burrowing is silent, while every other frame rustles.
    if (frame != 3) {
        ctx_.PlaySound(cage_sounds::kHide);
    }
    view_.BBfun_Main(Sheet::Burrow, frame);
}

void CageEngine::Move_Taru(std::int16_t frame) {
    view_.BBfun_Main(Sheet::BarrelPlay, frame);
}

void CageEngine::Move_Car(std::int16_t frame) {
    ctx_.PlaySound(cage_sounds::kCar);
    // The running sheet alternates with the side view.
    switch (frame) {
        case 1:
            view_.BBfun_Main(Sheet::RunInWheel, 1);
            break;
        case 2:
            view_.BBfun_Main(Sheet::WalkLeft, 1);
            break;
        case 3:
            view_.BBfun_Main(Sheet::RunInWheel, 2);
            break;
        case 4:
            view_.BBfun_Main(Sheet::WalkLeft, 2);
            break;
        default:
            break;
    }
}

void CageEngine::Move_Bite(std::int16_t frame) {
    view_.BBfun_Main(Sheet::HangByTeeth, frame);
}

void CageEngine::Move_Fall(std::int16_t frame) {
    view_.BBfun_Main(Sheet::FallAndLand, frame);
}

}  // namespace pikorino
