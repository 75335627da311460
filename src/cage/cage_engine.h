// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cage/cage_map.h"
#include "cage/cage_timer.h"
#include "cage/cage_view.h"
#include "cage/direction.h"
#include "cage/play_caption.h"
#include "cage/play_reaction.h"
#include "cage/walk_plan.h"
#include "core/context.h"

namespace pikorino {

// The life of one hamster in its cage: the behaviour timers of a house window, its step
// routines and its play button. It holds the window's working fields and the enabled state of
// Timer1..Timer6; the house window runs the timers and calls one tick method per firing.
class CageEngine {
  public:
    // map: where the hamster may stand; it outlives the engine and never changes.
    CageEngine(int slot, Context& ctx, CageView& view, const CageMap& map);

    // Working fields of the window, 0 when it opens, never saved.

    // Phase of the action under way.
    std::int16_t AnimStep = 0;
    // Kept by the wander, and by the look-up poses for their frame.
    Direction WanderDir = Direction::None;
    // The latest cursor position over the cage.
    std::int16_t MouseX = 0;
    std::int16_t MouseY = 0;
    // The axis a walk tries first: 0 horizontal, 1 vertical.
    std::int16_t WalkAxis = 0;
    Direction WalkDir = Direction::None;
    // 1 while a step is half done.
    std::int16_t WalkHalf = 0;
    // 0 goes into the house, 1 comes out.
    std::int16_t HouseLeaving = 0;
    std::int16_t HouseStep = 0;
    // The friendly play's axis and half-step, as the walk's; its state is the direction of the
    // step under way or a PlayReaction.
    std::int16_t PlayAxis = 0;
    std::int16_t PlayState = 0;
    std::int16_t PlayHalf = 0;
    // The same three for the shy play, and its ticks since friendliness last dropped.
    std::int16_t FleeAxis = 0;
    Direction FleeDir = Direction::None;
    std::int16_t FleeHalf = 0;
    std::int16_t FleeTicks = 0;

    int Slot() const { return slot_; }

    // Asleep in the house with only the countdown of the sleep (Timer2) running.
    bool QuietlyAsleep() const;
    // A countdown tick of a quiet sleep, after `before` others from now, drawing from draws as
    // Timer2_Tick would: whether it would pass unseen and unheard.
    bool QuietSleepTick(Random& draws, int before) const;

    // A timer by its CageTimer number.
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
    void Move_Down2(std::int16_t frame);  // head first out of the house
    void Move_Left(std::int16_t frame);
    void Move_Right(std::int16_t frame);
    void Move_Gari(std::int16_t frame);  // gnawing the bars
    void Move_Food(std::int16_t frame);
    void Move_Water(std::int16_t frame);
    void Move_Toilet(std::int16_t frame);
    void Move_Sand(std::int16_t frame);  // digging in the toilet sand
    void Move_Look(std::int16_t frame);
    void Move_Tleat(std::int16_t frame);    // washing its face
    void Move_Tleat2(std::int16_t frame);   // grooming, curled up
    void Move_Streach(std::int16_t frame);  // stretching
    void Move_Lookup1(std::int16_t frame);  // looking up, facing the viewer
    void Move_Lookup2(std::int16_t frame);  // standing up, seen from behind
    void Move_Hide(std::int16_t frame);     // burrowing into the bedding
    void Move_Taru(std::int16_t frame);     // in and about the barrel
    void Move_Car(std::int16_t frame);      // running in the wheel
    void Move_Bite(std::int16_t frame);     // hanging from the hand by its teeth
    void Move_Fall(std::int16_t frame);     // falling and landing

  private:
    // Where a dropped hamster lands unless it was over a blocked place.
    static constexpr int kDropX = 80;
    static constexpr int kDropY = 160;

    PetState& Pet() { return ctx_.state.Pet(slot_); }
    const PetState& Pet() const { return ctx_.state.Pet(slot_); }
    bool SlotOne() const { return slot_ == 1; }

    // The map 16 pixels ahead; blocked for anything but a step.
    std::int16_t Ahead(Direction dir);
    void Step(Direction dir, std::int16_t frame);

    void StartWalk(int x, int y);
    const WalkPlan& PlanTo(int x, int y);
    // Puts the hamster straight onto a cell and draws it as if it had stepped there.
    void SettleAt(LatticeCell cell);
    // The walks onto the floor, to the point a dropped hamster lands on. A cell without one is
    // on the bars above the back wall, deep in the house door or blocked.
    const WalkPlan& FloorPlan();
    // Back in the cage from play or the desktop, where no walk starts: onto the nearest cell
    // where one does.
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

    // Play-mode stepping: one half-step along the preferred axis, else along the other. Returns
    // the direction taken, None if neither axis had a step.
    Direction PlayStep(bool follow, std::int16_t& axis, std::int16_t& half);
    void PlaySecondFrame();
    void React();
    void Bite();
    void Drop();

    int slot_;
    Context& ctx_;
    CageView& view_;
    const CageMap& map_;
    // In CageTimer order; only the decision runs when the window opens.
    std::array<bool, 6> timers_{true, false, false, false, false, false};
    // Walks go to a handful of fixed targets: one plan each, made at the first walk there. The
    // map is fixed once built.
    std::vector<WalkPlan> plans_;
    PlayCaption command4Caption_ = PlayCaption::Play;
    bool command4Enabled_ = true;
    bool command5Enabled_ = true;
};

}  // namespace pikorino
