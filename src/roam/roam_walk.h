// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "cage/direction.h"
#include "core/pet_state.h"
#include "core/random.h"

namespace pikorino {

// Desktop positions and sizes, in twips.
struct TwipsPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

struct TwipsSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The screen a hamster walks on: its top-left corner on the desktop and its size.
struct RoamScreen {
    TwipsPoint origin;
    TwipsSize size;
};

inline constexpr int kRoamFirstInterval = 500;
inline constexpr int kRoamReturnInterval = 60000;

// Where the window stands and which pic_walk element (0..9) it shows.
struct RoamFrame {
    TwipsPoint position;
    std::int16_t frame = 0;

    friend bool operator==(const RoamFrame&, const RoamFrame&) = default;
};

// What the roaming window does after a walk timer tick.
struct RoamTick {
    // Timer1's new interval in ms, drawn at the first tick of every step.
    std::optional<int> interval;
    // Empty on a quiet tick: the window neither moves nor changes its frame.
    std::optional<RoamFrame> show;
};

// The walk of one slot's roaming hamster. It outlives the window: a later outing of the same
// hamster carries on from the phase, direction and pace where the last one stopped.
class RoamWalk {
  public:
    // 0: the next tick starts a step, 1: it shows the step's second frame.
    std::int16_t RoamPhase = 0;
    // The way the steps go; InPlace: the hamster grooms.
    Direction RoamDir = Direction::None;
    // Twips per move, brisk or slow.
    std::int16_t RoamStep = 0;

    // The first tick of a step draws its pace and direction and shows its first frame; the
    // next shows the second. `at` is the window's top-left corner.
    RoamTick Timer1_Tick(Random& random, TwipsPoint at, const RoamScreen& screen);

    // Only the corner before a step's first move is tested, so the second move of a step may
    // carry the window up to a step beyond the screen's edge.
    bool Allowed(Direction dir, TwipsPoint at, const RoamScreen& screen) const;

    // n is 1 for the first frame of a step, 2 for the second.
    RoamFrame Move_Up(TwipsPoint at, int n) const;
    RoamFrame Move_Down(TwipsPoint at, int n) const;
    RoamFrame Move_Left(TwipsPoint at, int n) const;
    RoamFrame Move_Right(TwipsPoint at, int n) const;
    RoamFrame Move_Treat(TwipsPoint at, int n) const;  // grooming in place

    // The return timer: true when the hamster goes back to its cage by itself.
    static bool Timer2_Tick(Random& random);

  private:
    // The routine of RoamDir; nothing before a direction has ever been chosen.
    std::optional<RoamFrame> Move(TwipsPoint at, int n) const;
};

// A new roaming window stands in the middle of its screen showing the first walking-down frame.
RoamFrame RoamCreationFrame(const RoamScreen& screen);

// Picking the hamster up costs friendliness on every press, whether it is carried or not.
void ChargeDrag(PetState& pet);

}  // namespace pikorino
