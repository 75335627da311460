// SPDX-License-Identifier: MIT
#include "roam/roam_walk.h"

#include "core/rounding.h"

namespace pikorino {

namespace {

// Timer1 intervals in milliseconds: a brisk step ticks every 200 ms, a slow one every 1000 ms.
constexpr int kFastInterval = 200;
constexpr int kSlowInterval = 1000;
// Twips moved per frame; both frames of a step move by it, so a brisk step carries the window 320
// twips and a slow one 80.
constexpr std::int16_t kFastStep = 160;
constexpr std::int16_t kSlowStep = 40;
// Friendliness taken off val_Love on each press.
constexpr std::int32_t kDragCost = 2;

// Offsets the corner and picks frame firstFrame + n - 1, so each direction owns two consecutive
// pic_walk elements: Move_Left with n = 2 shows frame 4 + 2 - 1 = 5.
RoamFrame Shown(TwipsPoint at, std::int32_t dx, std::int32_t dy, int firstFrame, int n) {
    return {{at.x + dx, at.y + dy}, static_cast<std::int16_t>(firstFrame + n - 1)};
}

}  // namespace

// The second tick of a step needs no drawing: `at` already includes the first move, so Move(at, 2)
// adds one more RoamStep and shows the second frame, leaving the interval unchanged.
RoamTick RoamWalk::Timer1_Tick(Random& random, TwipsPoint at, const RoamScreen& screen) {
    RoamTick tick;
    if (RoamPhase != 0) {
        tick.show = Move(at, 2);
        RoamPhase = 0;
        return tick;
    }
    // Three steps in four are brisk: exactly when u * 10 > 2.5.
    const bool fast = random.R(10) + 1 > 3;
    tick.interval = fast ? kFastInterval : kSlowInterval;
    RoamStep = fast ? kFastStep : kSlowStep;
    RoamPhase = 1;
    // The direction is kept unless F(5) returns 0.
    const bool keep = random.F(5) + 1 > 1;
    // Before any direction exists, this tick only sets pace and phase; the next tick then calls
    // Move with None, gets nothing and resets the phase, so a whole step passes quietly.
    if (keep && RoamDir == Direction::None) {
        return tick;
    }
    if (!keep || !Allowed(RoamDir, at, screen)) {
        // Grooming is always allowed, so redrawing a blocked direction always ends.
        Direction dir = Direction::None;
        do {
            dir = static_cast<Direction>(random.F(5) + 1);
        } while (!Allowed(dir, at, screen));
        RoamDir = dir;
    }
    tick.show = Move(at, 1);
    return tick;
}

// Comparisons are strict: with origin.y 0, at.y 160 and RoamStep 160, Up gives 0 > 0 and is
// refused. Directions other than the four ways and InPlace, None included, are never allowed.
bool RoamWalk::Allowed(Direction dir, TwipsPoint at, const RoamScreen& screen) const {
    switch (dir) {
        case Direction::Up:
            return at.y - RoamStep > screen.origin.y;
        case Direction::Down:
            return at.y + RoamStep < screen.origin.y + screen.size.height;
        case Direction::Left:
            return at.x - RoamStep > screen.origin.x;
        case Direction::Right:
            return at.x + RoamStep < screen.origin.x + screen.size.width;
        case Direction::InPlace:
            return true;
        default:
            return false;
    }
}

// Frames per direction: Up 2-3, Down 0-1, Left 4-5, Right 6-7, grooming 8-9.
RoamFrame RoamWalk::Move_Up(TwipsPoint at, int n) const {
    return Shown(at, 0, -RoamStep, 2, n);
}

RoamFrame RoamWalk::Move_Down(TwipsPoint at, int n) const {
    return Shown(at, 0, RoamStep, 0, n);
}

RoamFrame RoamWalk::Move_Left(TwipsPoint at, int n) const {
    return Shown(at, -RoamStep, 0, 4, n);
}

RoamFrame RoamWalk::Move_Right(TwipsPoint at, int n) const {
    return Shown(at, RoamStep, 0, 6, n);
}

RoamFrame RoamWalk::Move_Treat(TwipsPoint at, int n) const {
    return Shown(at, 0, 0, 8, n);
}

// True only when F(5) returns 0.
bool RoamWalk::Timer2_Tick(Random& random) {
    return random.F(5) + 1 == 1;
}

std::optional<RoamFrame> RoamWalk::Move(TwipsPoint at, int n) const {
    switch (RoamDir) {
        case Direction::Up:
            return Move_Up(at, n);
        case Direction::Down:
            return Move_Down(at, n);
        case Direction::Left:
            return Move_Left(at, n);
        case Direction::Right:
            return Move_Right(at, n);
        case Direction::InPlace:
            return Move_Treat(at, n);
        default:
            return std::nullopt;
    }
}

// Integer halves: origin (0, 0), size 19200 x 15360 gives (9600, 7680). That point becomes the
// window's position itself, not offset by the window's own size.
RoamFrame RoamCreationFrame(const RoamScreen& screen) {
    return {{screen.origin.x + screen.size.width / 2, screen.origin.y + screen.size.height / 2}, 0};
}

// Subtracting in 64 bits cannot overflow even at the lowest int32 value; SaturateToInt32 then
// brings the result back to int32.
void ChargeDrag(PetState& pet) {
    pet.val_Love = SaturateToInt32(static_cast<std::int64_t>(pet.val_Love) - kDragCost);
}

}  // namespace pikorino
