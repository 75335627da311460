#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cage/cage_view.h"
#include "cage/play_caption.h"
#include "cage/walk_plan.h"
#include "core/context.h"

namespace pikorino {

// The life of one hamster in its cage: the behaviour timers of a house window, its step
// routines and its play button. It holds the window's working fields and the enabled state of
// Timer1..Timer6; the house window runs the timers and calls one tick method per firing.
class CageEngine {
  public:
    CageEngine(int slot, Context& ctx, CageView& view);

    // Working fields of the window, 0 when it opens, never saved.
    std::int16_t AnimStep = 0;
    std::int16_t WanderDir = 0;
    std::int16_t MouseX = 0;
    std::int16_t MouseY = 0;
    std::int16_t WalkAxis = 0;
    std::int16_t WalkDir = 0;
    std::int16_t WalkHalf = 0;
    std::int16_t HouseLeaving = 0;
    std::int16_t HouseStep = 0;
    std::int16_t PlayAxis = 0;
    std::int16_t PlayState = 0;
    std::int16_t PlayHalf = 0;
    std::int16_t FleeAxis = 0;
    std::int16_t FleeDir = 0;
    std::int16_t FleeHalf = 0;
    std::int16_t FleeTicks = 0;

    int Slot() const { return slot_; }

    // Timers are numbered 1 to 6 as on the window.
    bool TimerEnabled(int timer) const { return timers_.at(timer - 1); }
    int TimerInterval(int timer) const;
    void SetTimerEnabled(int timer, bool on);

    PlayCaption Command4Caption() const { return command4Caption_; }
    bool Command4Enabled() const { return command4Enabled_; }
    bool Command5Enabled() const { return command5Enabled_; }
    void SetCommand4Caption(PlayCaption caption);

    // The window opens: reseed the draws, put the hamster at its start and draw it.
    void Open();

    void Timer1_Tick();  // decision
    void Timer2_Tick();  // action animation
    void Timer3_Tick();  // walking to DestX, DestY
    void Timer4_Tick();  // into and out of the house
    void Timer5_Tick();  // play mode, friendly
    void Timer6_Tick();  // play mode, shy

    // Mouse move over the cage picture, in cage pixels.
    void MouseMove(double x, double y);
    // Click on the play / let-out button.
    void Command4_Click();
    // The roaming hamster went back into its cage by itself.
    void CameHome();

    // Step routines: one frame of one movement each.
    void Move_Up(std::int16_t frame);
    void Move_Down(std::int16_t frame);
    void Move_Down2(std::int16_t frame);
    void Move_Left(std::int16_t frame);
    void Move_Right(std::int16_t frame);
    void Move_Gari(std::int16_t frame);
    void Move_Food(std::int16_t frame);
    void Move_Water(std::int16_t frame);
    void Move_Toilet(std::int16_t frame);
    void Move_Sand(std::int16_t frame);
    void Move_Look(std::int16_t frame);
    void Move_Tleat(std::int16_t frame);
    void Move_Tleat2(std::int16_t frame);
    void Move_Streach(std::int16_t frame);
    void Move_Lookup1(std::int16_t frame);
    void Move_Lookup2(std::int16_t frame);
    void Move_Hide(std::int16_t frame);
    void Move_Taru(std::int16_t frame);
    void Move_Car(std::int16_t frame);
    void Move_Bite(std::int16_t frame);
    void Move_Fall(std::int16_t frame);

  private:
    PetState& Pet() { return ctx_.state.Pet(slot_); }
    bool SlotOne() const { return slot_ == 1; }

    // Direction codes 1 up, 2 down, 3 left, 4 right.
    std::int16_t Ahead(int dir);
    void Step(int dir, std::int16_t frame);

    void StartWalk(int x, int y);
    const WalkPlan& PlanTo(int x, int y);
    // Puts the hamster straight onto a cell and draws it as if it had stepped there.
    void SettleAt(LatticeCell cell);
    // Back in the cage from play or the desktop, off every free cell: onto the nearest one.
    void SettleOnFloor();
    void StartAnimation();
    bool DecideOnce();
    bool DecideExercise();

    void Wander();
    void SleepSounds();
    void Barrel();
    void AnimationTail();
    void UseUpItem(int k, bool& flag);

    void CancelGoingIn();
    void SetCommand4Enabled(bool on);
    void SetCommand5Enabled(bool on);
    void Notify();

    // Play-mode stepping: one half-step along the preferred axis, else along the other.
    void PlayStep(bool follow, std::int16_t& axis, std::int16_t& dir, std::int16_t& half);
    void PlaySecondFrame();
    void React();
    void Bite();
    void Drop();

    int slot_;
    Context& ctx_;
    CageView& view_;
    std::array<bool, 6> timers_{true, false, false, false, false, false};
    // Walks go to a handful of fixed targets: one plan each, made at the first walk there. The
    // map is fixed once built.
    std::vector<WalkPlan> plans_;
    PlayCaption command4Caption_ = PlayCaption::Play;
    bool command4Enabled_ = true;
    bool command5Enabled_ = true;
};

}  // namespace pikorino
