// SPDX-License-Identifier: MIT
#include "cage/cage_engine.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "cage/sheet.h"
#include "core/rounding.h"

namespace pikorino {
namespace {

// In CageTimer order.
constexpr std::array<int, 6> kIntervalsSlot1{500, 300, 300, 300, 300, 300};
// Per-timer intervals for slot 2 in CageTimer order; TimerInterval picks this table for any slot
// other than 1.
constexpr std::array<int, 6> kIntervalsSlot2{500, 200, 200, 300, 300, 100};

// A drag can carry the cursor far outside the cage; keep it within the 16-bit fields.
std::int16_t CagePixel(double v) {
    // Rounds half to even, then clamps, so a drag to x = 40000.4 stores 32767 rather than
    // wrapping.
    const double r = RoundHalfEven(v);
    return static_cast<std::int16_t>(std::clamp(r, double{std::numeric_limits<std::int16_t>::min()},
                                                double{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

// Any slot other than 1 is treated as slot 2.
CageEngine::CageEngine(int slot, Context& ctx, CageView& view, const CageMap& map)
    : slot_(slot == 1 ? 1 : 2), ctx_(ctx), view_(view), map_(map) {}

int CageEngine::TimerInterval(int timer) const {
    // Timer numbers run 1 to 6; .at throws std::out_of_range for any other.
    return (SlotOne() ? kIntervalsSlot1 : kIntervalsSlot2).at(timer - 1);
}

void CageEngine::SetTimerEnabled(int timer, bool on) {
    // Notifies the view only on a real change, so repeating the same state sends no
    // ControlsChanged.
    bool& t = timers_.at(timer - 1);
    if (t != on) {
        t = on;
        Notify();
    }
}

void CageEngine::SetCommand4Caption(PlayCaption caption) {
    if (command4Caption_ != caption) {
        command4Caption_ = caption;
        Notify();
    }
}

void CageEngine::SetCommand4Enabled(bool on) {
    if (command4Enabled_ != on) {
        command4Enabled_ = on;
        Notify();
    }
}

void CageEngine::SetCommand5Enabled(bool on) {
    if (command5Enabled_ != on) {
        command5Enabled_ = on;
        Notify();
    }
}

void CageEngine::Notify() {
    view_.ControlsChanged();
}

void CageEngine::Open() {
    // The draws are reseeded from the clock's current value at every opening.
    ctx_.random.Reseed(ctx_.clock.Now());
    Pet().PosX = 64;
    Pet().PosY = 144;
    view_.BBfun_Main(Sheet::WalkDown, 1);
}

void CageEngine::MouseMove(double x, double y) {
    // While Command4 reads Stop, the cursor also becomes the hamster's destination.
    if (command4Caption_ == PlayCaption::Stop) {
        Pet().DestX = CagePixel(x);
        Pet().DestY = CagePixel(y);
    }
    MouseX = CagePixel(x);
    MouseY = CagePixel(y);
}

std::int16_t CageEngine::Ahead(Direction dir) {
    const PetState& pet = Pet();
    switch (dir) {
        case Direction::Up:
            return map_.At(pet.PosX, pet.PosY - 16);
        case Direction::Down:
            return map_.At(pet.PosX, pet.PosY + 16);
        case Direction::Left:
            return map_.At(pet.PosX - 16, pet.PosY);
        case Direction::Right:
            return map_.At(pet.PosX + 16, pet.PosY);
        // Any direction other than the four answers blocked; e.g. Up from (64,144) reads the map
        // at (64,128).
        default:
            return 1;
    }
}

void CageEngine::Step(Direction dir, std::int16_t frame) {
    switch (dir) {
        case Direction::Up:
            Move_Up(frame);
            break;
        case Direction::Down:
            Move_Down(frame);
            break;
        case Direction::Left:
            Move_Left(frame);
            break;
        case Direction::Right:
            Move_Right(frame);
            break;
        default:
            break;
    }
}

// The decision timer stops while the walk timer carries the hamster toward the target.
void CageEngine::StartWalk(int x, int y) {
    Pet().DestX = static_cast<std::int16_t>(x);
    Pet().DestY = static_cast<std::int16_t>(y);
    SetTimerEnabled(WalkTimer, true);
    SetTimerEnabled(DecisionTimer, false);
}

const WalkPlan& CageEngine::PlanTo(int x, int y) {
    // Linear search over the few fixed targets; the first walk to a new target builds its plan.
    const auto known = std::find_if(plans_.begin(), plans_.end(), [&](const WalkPlan& plan) {
        return plan.DestX() == x && plan.DestY() == y;
    });
    if (known != plans_.end()) {
        return *known;
    }
    return plans_.emplace_back(map_, x, y);
}

void CageEngine::SettleAt(LatticeCell cell) {
    PetState& pet = Pet();
    const int dx = cell.x - pet.PosX;
    const int dy = cell.y - pet.PosY;
    Sheet sheet = dx > 0 ? Sheet::WalkRight : Sheet::WalkLeft;
    // Ties go vertical: dx = 16, dy = -16 gives WalkUp.
    if (std::abs(dy) >= std::abs(dx)) {
        sheet = dy > 0 ? Sheet::WalkDown : Sheet::WalkUp;
    }
    pet.PosX = static_cast<std::int16_t>(cell.x);
    pet.PosY = static_cast<std::int16_t>(cell.y);
    view_.BBfun_Main(sheet, 1);
}

const WalkPlan& CageEngine::FloorPlan() {
    return PlanTo(kDropX, kDropY);
}

void CageEngine::SettleOnFloor() {
    const PetState& pet = Pet();
    const WalkPlan& floor = FloorPlan();
    // A cell that already has a walk to the drop point is left alone.
    if (floor.StepsFrom(pet.PosX, pet.PosY) != WalkPlan::kNoWalk) {
        return;
    }
    // With no landing cell found, the hamster stays where it is.
    if (const auto cell = floor.NearestLanding(pet.PosX, pet.PosY)) {
        SettleAt(*cell);
    }
}

void CageEngine::StartAnimation() {
    // Switching off the decision keeps it from choosing again while the action runs; AnimationTail
    // later re-enables it, or the house timer after a sleep.
    SetTimerEnabled(AnimationTimer, true);
    SetTimerEnabled(DecisionTimer, false);
}

}  // namespace pikorino
