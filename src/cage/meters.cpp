// SPDX-License-Identifier: MIT
#include "cage/meters.h"

#include "core/rounding.h"

namespace pikorino {
namespace {

// Bar widths are capped at this many pixels, and only a vigour bar at exactly this width turns the
// Play caption into LetOut.
constexpr std::int32_t kFullBar = 200;

// A negative value still shows a sliver; exactly 0 stays an empty bar.
std::int32_t Bar(std::int64_t v) {
    if (v < 0) {
        return 1;
    }
    return v > kFullBar ? kFullBar : static_cast<std::int32_t>(v);
}

}  // namespace

std::int32_t VigourMeterWidth(std::int32_t vigour, std::int32_t divisor) {
    // FloorDiv rounds toward minus infinity, so vigour 450 over 200 gives 2, and vigour -1 gives
    // -1, which Bar then shows as a one-pixel sliver.
    return Bar(FloorDiv(vigour, divisor));
}

std::int32_t ExerciseMeterWidth(std::int32_t exercise) {
    // Halves round to the even neighbour: exercise 300 gives 1.5 and so 2, and exercise 500 gives
    // 2.5 and so also 2.
    return Bar(static_cast<std::int64_t>(RoundHalfEven(exercise / 200.0)));
}

std::int32_t AppetiteMeterWidth(std::int32_t appetite) {
    return Bar(appetite);
}

PlayCaption CaptionForVigourMeter(PlayCaption caption, std::int32_t vigourWidth) {
    return vigourWidth == kFullBar && caption == PlayCaption::Play ? PlayCaption::LetOut : caption;
}

Meters SetFormMeters(const PetState& pet, PlayCaption& caption) {
    Meters m;
    // SetForm divides by 200 while the mouse timer divides by 100, so the same vigour fills the
    // bar twice as fast in the mouse timer.
    m.vigour = VigourMeterWidth(pet.Vigour, 200);
    caption = CaptionForVigourMeter(caption, m.vigour);
    m.exercise = ExerciseMeterWidth(pet.Exercise);
    m.appetite = AppetiteMeterWidth(pet.Needs[0]);
    return m;
}

}  // namespace pikorino
