#include "cage/cage_engine.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/rounding.h"

namespace pikorino {
namespace {

constexpr std::array<int, 6> kIntervalsSlot1{500, 300, 300, 300, 300, 300};
constexpr std::array<int, 6> kIntervalsSlot2{500, 200, 200, 300, 300, 100};

// A drag can carry the cursor far outside the cage; keep it within the 16-bit fields.
std::int16_t CagePixel(double v) {
    const double r = RoundHalfEven(v);
    return static_cast<std::int16_t>(std::clamp(r, double{std::numeric_limits<std::int16_t>::min()},
                                                double{std::numeric_limits<std::int16_t>::max()}));
}

}  // namespace

CageEngine::CageEngine(int slot, Context& ctx, CageView& view)
    : slot_(slot == 1 ? 1 : 2), ctx_(ctx), view_(view) {}

int CageEngine::TimerInterval(int timer) const {
    return (SlotOne() ? kIntervalsSlot1 : kIntervalsSlot2).at(timer - 1);
}

void CageEngine::SetTimerEnabled(int timer, bool on) {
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
    ctx_.random.Reseed(ctx_.clock.Now());
    Pet().PosX = 64;
    Pet().PosY = 144;
    view_.BBfun_Main(0, 1);
}

void CageEngine::MouseMove(double x, double y) {
    if (command4Caption_ == PlayCaption::Stop) {
        Pet().DestX = CagePixel(x);
        Pet().DestY = CagePixel(y);
    }
    MouseX = CagePixel(x);
    MouseY = CagePixel(y);
}

std::int16_t CageEngine::Ahead(int dir) {
    const PetState& pet = Pet();
    switch (dir) {
        case 1:
            return ctx_.state.cageMap.At(pet.PosX, pet.PosY - 16);
        case 2:
            return ctx_.state.cageMap.At(pet.PosX, pet.PosY + 16);
        case 3:
            return ctx_.state.cageMap.At(pet.PosX - 16, pet.PosY);
        case 4:
            return ctx_.state.cageMap.At(pet.PosX + 16, pet.PosY);
        default:
            return 1;
    }
}

void CageEngine::Step(int dir, std::int16_t frame) {
    switch (dir) {
        case 1:
            Move_Up(frame);
            break;
        case 2:
            Move_Down(frame);
            break;
        case 3:
            Move_Left(frame);
            break;
        case 4:
            Move_Right(frame);
            break;
        default:
            break;
    }
}

void CageEngine::StartWalk(int x, int y) {
    Pet().DestX = static_cast<std::int16_t>(x);
    Pet().DestY = static_cast<std::int16_t>(y);
    SetTimerEnabled(3, true);
    SetTimerEnabled(1, false);
}

const WalkPlan& CageEngine::PlanTo(int x, int y) {
    const auto known = std::find_if(plans_.begin(), plans_.end(), [&](const WalkPlan& plan) {
        return plan.DestX() == x && plan.DestY() == y;
    });
    if (known != plans_.end()) {
        return *known;
    }
    return plans_.emplace_back(ctx_.state.cageMap, x, y);
}

void CageEngine::SettleAt(LatticeCell cell) {
    PetState& pet = Pet();
    const int dx = cell.x - pet.PosX;
    const int dy = cell.y - pet.PosY;
    std::int16_t sheet = dx > 0 ? 3 : 2;
    if (std::abs(dy) >= std::abs(dx)) {
        sheet = dy > 0 ? 0 : 1;
    }
    pet.PosX = static_cast<std::int16_t>(cell.x);
    pet.PosY = static_cast<std::int16_t>(cell.y);
    view_.BBfun_Main(sheet, 1);
}

void CageEngine::SettleOnFloor() {
    const PetState& pet = Pet();
    if (pet.PosX % 8 == 0 && pet.PosY % 8 == 0 && ctx_.state.cageMap.At(pet.PosX, pet.PosY) == 0) {
        return;
    }
    if (const auto cell = NearestFreeCell(ctx_.state.cageMap, pet.PosX, pet.PosY)) {
        SettleAt(*cell);
    }
}

void CageEngine::StartAnimation() {
    SetTimerEnabled(2, true);
    SetTimerEnabled(1, false);
}

}  // namespace pikorino
