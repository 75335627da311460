// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "cage/play_caption.h"
#include "core/pet_state.h"

namespace pikorino {

// Widths in pixels of the vigour, exercise and appetite bars of the status panel.
struct Meters {
    std::int32_t vigour = 0;
    std::int32_t exercise = 0;
    std::int32_t appetite = 0;
};

// Vigour / divisor rounded down: the form divides by 200, the mouse timer by 100.
std::int32_t VigourMeterWidth(std::int32_t vigour, std::int32_t divisor);
// Exercise / 200 rounded half to even.
std::int32_t ExerciseMeterWidth(std::int32_t exercise);
std::int32_t AppetiteMeterWidth(std::int32_t appetite);

// A full vigour bar offers letting the hamster out, but only from the plain play caption.
PlayCaption CaptionForVigourMeter(PlayCaption caption, std::int32_t vigourWidth);

// The meters of SetForm; caption is updated for a full vigour bar.
Meters SetFormMeters(const PetState& pet, PlayCaption& caption);

}  // namespace pikorino
