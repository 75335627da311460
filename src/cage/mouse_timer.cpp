// SPDX-License-Identifier: MIT
#include "cage/mouse_timer.h"

#include <cstdlib>

#include "core/health_update.h"
#include "core/rounding.h"
#include "core/save_pets.h"
#include "core/store_keys.h"
#include "core/text_forms.h"

namespace pikorino {

MouseTimerShown MouseTimerTick(Context& ctx, int slot, ScreenPoint cursor, PlayCaption& caption) {
    ProgramState& state = ctx.state;
    PetState& pet = state.Pet(slot);
    const char* section = SectionOf(slot);

    state.CursorPos = cursor;
    // The Manhattan travel is taken in 64 bits so the coordinate differences cannot overflow. For
    // example, a move from (10,10) to (13,14) gives travel 7, gain 3 and needsGain 0.
    const std::int64_t travel = std::llabs(std::int64_t{cursor.x} - state.CursorLast.x) +
                                std::llabs(std::int64_t{cursor.y} - state.CursorLast.y);
    const std::int64_t gain = FloorDiv(travel, 2);
    // Needs gain one point per 100 of gain, which is 200 pixels of travel in one sample.
    // Remainders are dropped rather than carried, so many short samples add nothing to needs.
    const std::int64_t needsGain = FloorDiv(gain, 100);
    pet.Vigour = SaturateToInt32(pet.Vigour + gain);
    // The new position becomes the reference only after the difference is taken, so the next tick
    // measures only fresh travel.
    state.CursorLast = state.CursorPos;
    // The totals SavePets would store, so that a crash or a kill keeps the exercise and needs.
    StorePut(ctx.store, section, keys::kCntMove, WholeText(StoredExercise(pet)));

    MouseTimerShown shown;
    shown.meters.vigour = VigourMeterWidth(pet.Vigour, 100);
    caption = CaptionForVigourMeter(caption, shown.meters.vigour);
    shown.meters.exercise = ExerciseMeterWidth(pet.Exercise);
    shown.meters.appetite = AppetiteMeterWidth(pet.Needs[0]);
    // Love is read here, before UpdateHealth runs, so the label shows the value from before this
    // tick's health change.
    shown.love = pet.val_Love;

    // The needs total is stored only after this tick's share is added.
    pet.NeedsGain = SaturateToInt32(pet.NeedsGain + needsGain);
    StorePut(ctx.store, section, keys::kCntClick, WholeText(StoredNeeds(pet)));
    UpdateHealth(ctx);
    return shown;
}

}  // namespace pikorino
