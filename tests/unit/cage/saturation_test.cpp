// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "cage/mouse_timer.h"
#include "core/date.h"
#include "core/store_keys.h"
#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

// The 32-bit bounds that every counter below must stop at instead of wrapping.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

using Field = std::function<std::int32_t&(PetState&)>;

// Each accessor returns a reference, so one case can both preset and read back the same counter.
std::int32_t& Appetite(PetState& pet) {
    return pet.Needs[0];
}
std::int32_t& Thirst(PetState& pet) {
    return pet.Needs[1];
}
std::int32_t& ToiletUrge(PetState& pet) {
    return pet.Needs[2];
}
std::int32_t& Love(PetState& pet) {
    return pet.val_Love;
}
std::int32_t& Vigour(PetState& pet) {
    return pet.Vigour;
}
std::int32_t& NeedsGain(PetState& pet) {
    return pet.NeedsGain;
}

// Queues the draws for one decision tick. The test later requires every queued draw to be used.
void Decide(CageRig& rig, std::initializer_list<double> draws) {
    rig.random.values = draws;
    rig.engine.Timer1_Tick();
}

// Sets the action and its count, leaves only timer 2 running, and plays one animation tick.
void Animate(CageRig& rig, Action action, int count) {
    rig.pet.Action = action;
    rig.pet.ActionCount = static_cast<std::int16_t>(count);
    rig.OnlyTimers({2});
    rig.engine.Timer2_Tick();
}

// Example: eating from kMin + 2 ends at kMin rather than wrapping toward kMax. Slot 2 eating in
// play goes from kMin + 7 to kMin + 2, because spending 5 stays in range, just as 100 became 95 in
// play.
TEST(Saturation, CountersStopAtTheThirtyTwoBitLimitsWhereverTheCageChangesThem) {
    struct Case {
        const char* name;
        int slot;
        Field field;
        std::int32_t before, after;
        std::function<void(CageRig&)> act;
    };
    // The dish is marked filled before the decision, so the same draws choose eating.
    const auto feed = [](CageRig& rig) {
        rig.pet.flg_Food = true;
        Decide(rig, {UR(12, 0), UR(10, 5)});
    };
    // The mouse is moved onto the cage first, so the begging tick has a hand to be fed from.
    const auto fedFromTheHand = [](CageRig& rig) {
        rig.engine.MouseMove(48, 160);
        Animate(rig, Action::Beg, 50);
    };
    const auto eatFromTheHandInPlay = [](CageRig& rig) {
        rig.engine.SetCommand4Caption(PlayCaption::Stop);
        rig.pet.DestX = rig.pet.PosX;
        rig.pet.DestY = rig.pet.PosY;
        rig.random.values = {UF(10, 0)};
        rig.engine.Timer5_Tick();
        rig.engine.Timer5_Tick();
    };
    // MouseTimerTick takes the caption by reference, so it needs an lvalue here.
    const auto travel = [](CageRig& rig) {
        PlayCaption caption = PlayCaption::Play;
        MouseTimerTick(rig.ctx, rig.slot, {1000, 1000}, caption);
    };
    const std::vector<Case> cases = {
        {"eating", 1, Appetite, kMin + 2, kMin, [](CageRig& rig) { rig.engine.Move_Food(1); }},
        {"drinking", 1, Thirst, kMin + 4, kMin, [](CageRig& rig) { rig.engine.Move_Water(1); }},
        {"the toilet", 2, ToiletUrge, kMin, kMin, [](CageRig& rig) { rig.engine.Move_Toilet(2); }},
        {"deciding to eat, one short of the top", 1, Love, kMax - 1, kMax, feed},
        {"deciding to eat, at the top", 2, Love, kMax, kMax, feed},
        {"off to an empty dish", 1, Love, kMin + 1, kMin,
         [](CageRig& rig) {
             Decide(rig, {UR(12, 0), UR(10, 5)});
         }},
        {"off to a dirty toilet", 1, Love, kMin + 1, kMin,
         [](CageRig& rig) { Decide(rig, {UR(12, 2)}); }},
        {"off to the wheel", 1, Love, kMax, kMax,
         [](CageRig& rig) {
             Decide(rig, {UR(12, 3), UF(8, 0)});
         }},
        {"fed from the hand, friendliness", 1, Love, kMax, kMax, fedFromTheHand},
        {"fed from the hand, appetite", 1, Appetite, kMin, kMin, fedFromTheHand},
        {"begging in vain", 2, Love, kMin + 3, kMin,
         [](CageRig& rig) { Animate(rig, Action::Beg, 1); }},
        {"eating up a dish ten days after the last feeding", 1, Love, kMin + 1, kMin,
         [](CageRig& rig) {
             // Sets the stored last feeding date ten days before the clock's current day.
             rig.store.Put("setting", keys::kLastdate3[0], RegionalDateText(rig.clock.now - 10));
             Animate(rig, Action::Eat, 1);
         }},
        // Appetite loaded from a stored needs total near the bottom, spent in play.
        {"eating from the hand in play", 1, Appetite, kMin + 3, kMin, eatFromTheHandInPlay},
        {"eating from the hand in play, slot 2", 2, Appetite, kMin + 7, kMin + 2,
         eatFromTheHandInPlay},
        {"landing after the bite", 2, Love, kMin, kMin,
         [](CageRig& rig) {
             // Starts from state 16 in its second half, so a single tick lands the hamster.
             rig.engine.PlayState = 16;
             rig.engine.PlayHalf = 1;
             rig.engine.Timer5_Tick();
         }},
        {"fleeing the hand", 1, Love, kMin, kMin,
         [](CageRig& rig) {
             // Nine flee ticks are already counted, so this tick is the tenth and costs
             // friendliness. The position 8,100 keeps the hamster from stepping.
             rig.engine.FleeTicks = 9;
             rig.pet.PosX = 8;
             rig.pet.PosY = 100;
             rig.engine.Timer6_Tick();
         }},
        {"vigour from the mouse", 1, Vigour, kMax - 10, kMax, travel},
        {"needs gain from the mouse", 2, NeedsGain, kMax - 1, kMax, travel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig(c.slot);
        c.field(rig.pet) = c.before;
        c.act(rig);
        // The counter must equal the clamped value, or stay unchanged when the act already sits at
        // the limit.
        EXPECT_EQ(c.field(rig.pet), c.after);
        // Every queued draw must be consumed, so a case cannot pass by taking a different branch
        // that draws less.
        EXPECT_TRUE(rig.random.values.empty());
    }
}

}  // namespace
}  // namespace pikorino::cage_test
