// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

// Drives CageEngine::Timer1_Tick with scripted random draws and checks what one decision leaves
// behind: action, count, destination, love, exercise, needs and which timers are on. These
// constants are first draws that pick each branch. Later draws, built with UR and UF, pick the
// details inside a branch. Every test checks that each scripted draw was used, so a wrong branch
// shows up as leftover or missing draws. One test instead runs a seeded StdRandom for many ticks
// and checks the proportions of the outcomes.
constexpr double kFeeding = 0.0;     // r = 1
const double kDrinking = UR(12, 1);  // r = 2
const double kToilet = UR(12, 2);    // r = 3
const double kExercise = UR(12, 3);  // r = 4
const double kRest = UR(12, 4);      // r = 5
const double kNothing = UR(12, 12);  // r = 13

// Runs one decision on the listed draws, all of which it must use.
void Decide(CageRig& rig, std::initializer_list<double> draws) {
    // Replaces any queued draws, so only the listed ones are available to this tick.
    rig.random.values = draws;
    rig.engine.Timer1_Tick();
    // Leftover draws mean the tick took a shorter path than the test intended.
    EXPECT_TRUE(rig.random.values.empty()) << rig.random.values.size() << " draws left";
}

struct Outcome {
    Action action;
    int count;
    int destX, destY;  // 0, 0 when the animation starts at once
    // These defaults match what CageRig sets, so a case only states the fields its branch changes.
    int love = 10;
    int exercise = 10000;
    std::array<std::int32_t, 3> needs{100, 100, 100};
};

void ExpectOutcome(CageRig& rig, const Outcome& o) {
    EXPECT_EQ(rig.pet.Action, o.action);
    EXPECT_EQ(rig.pet.ActionCount, o.count);
    EXPECT_EQ(rig.pet.DestX, o.destX);
    EXPECT_EQ(rig.pet.DestY, o.destY);
    EXPECT_EQ(rig.pet.val_Love, o.love);
    EXPECT_EQ(rig.pet.Exercise, o.exercise);
    EXPECT_EQ(rig.pet.Needs, o.needs);
    // A destination of 0, 0 means no walk. A walking outcome must leave only timer 3 on, and any
    // other outcome only timer 2. Timer 1 is off in both.
    const bool walks = o.destX != 0;
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{false, !walks, walks, false, false, false}));
    // Deciding draws nothing itself.
    EXPECT_EQ(rig.Events(), std::vector<std::string>{});
}

struct BranchCase {
    const char* name;
    int slot;
    std::function<void(PetState&)> setup;
    std::vector<double> draws;
    Outcome outcome;
};

TEST(DecisionTick, EachBranchSpendsAndSetsOffAsItsSlotSays) {
    const auto none = [](PetState&) {};
    const auto emptyItems = [](PetState& p) { p.flg_Food = p.flg_Water = p.flg_Toilet = false; };
    const auto fullItems = [](PetState& p) { p.flg_Food = p.flg_Water = p.flg_Toilet = true; };
    // The second feeding draw ranges over R(10) on slot 1 and R(5) on slot 2. Value 0 begs, and
    // the other values eat when the dish is full or wander when it is empty. Eating raises love by
    // 1, while an empty dish or bottle lowers it by 3 and a dirty toilet by 2. Each use lowers its
    // own need by 5. Rest adds an F(1000) draw to 1000, so 234 gives a count of 1234. When every
    // need and exercise is below one, rest takes no second draw and its count is 0. The rest
    // destination differs by slot, and on slot 2 also by whether the pet is spent.
    const std::vector<BranchCase> cases = {
        {"begging, slot 1", 1, none, {kFeeding, UR(10, 0)}, {Action::Beg, 50, 48, 144}},
        {"begging, slot 2", 2, none, {kFeeding, UR(5, 0)}, {Action::Beg, 50, 48, 144}},
        {"eating, slot 1",
         1,
         fullItems,
         {kFeeding, UR(10, 1)},
         {Action::Eat, 10, 192, 160, 11, 10000, {95, 100, 100}}},
        {"eating, slot 2",
         2,
         fullItems,
         {kFeeding, UR(5, 5)},
         {Action::Eat, 10, 224, 160, 11, 10000, {95, 100, 100}}},
        {"empty dish", 1, emptyItems, {kFeeding, UR(10, 10)}, {Action::Wander, 10, 192, 160, 7}},
        {"drinking",
         2,
         fullItems,
         {kDrinking},
         {Action::Drink, 10, 208, 144, 10, 10000, {100, 95, 100}}},
        {"empty bottle", 1, emptyItems, {kDrinking}, {Action::Wander, 10, 208, 144, 7}},
        {"clean toilet",
         1,
         fullItems,
         {kToilet},
         {Action::UseToilet, 10, 48, 176, 10, 10000, {100, 100, 95}}},
        {"dirty toilet",
         2,
         emptyItems,
         {kToilet},
         {Action::UseToilet, 10, 48, 176, 8, 10000, {100, 100, 95}}},
        {"rest, slot 1", 1, none, {kRest, UF(1000, 234)}, {Action::Sleep, 1234, 208, 144}},
        {"rest, slot 2", 2, none, {kRest, UF(1000, 999)}, {Action::Sleep, 1999, 240, 144}},
        {"rest with only exercise left",
         2,
         [](PetState& p) {
             p.Needs = {0, -5, 0};
             p.Exercise = 1;
         },
         {kRest, UF(1000, 0)},
         {Action::Sleep, 1000, 240, 144, 10, 1, {0, -5, 0}}},
        {"rest spent, slot 1",
         1,
         [](PetState& p) {
             p.Needs = {0, 0, -3};
             p.Exercise = 0;
         },
         {kRest},
         {Action::Sleep, 0, 208, 144, 10, 0, {0, 0, -3}}},
        {"rest spent, slot 2",
         2,
         [](PetState& p) {
             p.Needs = {0, 0, 0};
             p.Exercise = -100;
         },
         {kRest},
         {Action::Sleep, 0, 224, 144, 10, -100, {0, 0, 0}}},
    };
    for (const BranchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig per case keeps state and timers from one case out of the next.
        CageRig rig(c.slot);
        c.setup(rig.pet);
        // The draws are held in a vector here, so they are assigned directly rather than passed to
        // Decide.
        rig.random.values.assign(c.draws.begin(), c.draws.end());
        rig.engine.Timer1_Tick();
        EXPECT_TRUE(rig.random.values.empty());
        ExpectOutcome(rig, c.outcome);
    }
}

// Draw 13 leaves the action at None and leaves only timer 1 on, so the next tick decides again. It
// also touches no controls.
TEST(DecisionTick, DrawThirteenChangesNothingAndKeepsDeciding) {
    CageRig rig;
    Decide(rig, {kNothing});
    EXPECT_EQ(rig.pet.Action, Action::None);
    EXPECT_EQ(rig.Timers(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(rig.view.controlsChanged, 0);
}

// Each setup puts exactly one need, or exercise, below one. The branch for it must redraw, and the
// appended kNothing ends that redraw. The test then checks that needs, exercise and love are
// unchanged. The feeding branch still takes its second draw before redrawing.
TEST(DecisionTick, ANeedOrExerciseBelowOneDrawsAgainBeforeSpendingAnything) {
    struct Case {
        const char* name;
        std::function<void(PetState&)> setup;
        std::vector<double> firstDraws;  // up to the draw again
    };
    const std::vector<Case> cases = {
        {"appetite", [](PetState& p) { p.Needs[0] = 0; }, {kFeeding, UR(10, 3)}},
        {"thirst", [](PetState& p) { p.Needs[1] = 0; }, {kDrinking}},
        {"toilet", [](PetState& p) { p.Needs[2] = -4; }, {kToilet}},
        {"exercise", [](PetState& p) { p.Exercise = 0; }, {kExercise}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CageRig rig;
        c.setup(rig.pet);
        const PetState before = rig.pet;
        rig.random.values.assign(c.firstDraws.begin(), c.firstDraws.end());
        rig.random.values.push_back(kNothing);
        rig.engine.Timer1_Tick();
        EXPECT_TRUE(rig.random.values.empty());
        EXPECT_EQ(rig.pet.Needs, before.Needs);
        EXPECT_EQ(rig.pet.Exercise, before.Exercise);
        EXPECT_EQ(rig.pet.val_Love, before.val_Love);
        EXPECT_EQ(rig.pet.Action, Action::None);
        EXPECT_TRUE(rig.engine.TimerEnabled(1));
    }
}

struct ChoiceCase {
    int c;  // the exercise choice, as drawn on slot 1 (F(8) + 1)
    Action action;
    int count;
    int destX, destY;
    int costSlot1, costSlot2;
    int loveChange;
};

// The love of 60 clears the threshold for the quiet poses, and x 160 lies inside a burrowing area.
// Slot 1 picks among 8 choices and slot 2 among 10.
TEST(DecisionTick, ExerciseChoicesCostEachSlotItsOwnAmount) {
    const std::vector<ChoiceCase> cases = {
        {1, Action::RunInWheel, 50, 96, 96, 3000, 100, 1},
        {2, Action::Wander, 10, 0, 0, 1000, 100, 0},
        {3, Action::LookUp, 5, 0, 0, 500, 50, 0},
        {4, Action::StandUp, 5, 0, 0, 500, 50, 0},
        {5, Action::WashFace, 10, 0, 0, 500, 50, 0},
        {6, Action::Burrow, 12, 0, 0, 500, 50, 0},
        {7, Action::PlayInBarrel, 50, 160, 144, 3000, 100, 0},
        {8, Action::SandBath, 10, 64, 192, 1000, 100, -2},
    };
    for (int slot : {1, 2}) {
        for (const ChoiceCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " choice " << c.c);
            CageRig rig(slot);
            rig.pet.val_Love = 60;
            rig.pet.PosX = 160;  // in the right floor area, for choice 6
            rig.pet.flg_Toilet = false;
            // For example, choice 3 on slot 1 uses UF(8, 2) = 0.3125.
            const double choice = slot == 1 ? UF(8, c.c - 1) : UF(10, c.c - 1);
            Decide(rig, {kExercise, choice});
            ExpectOutcome(rig, {c.action, c.count, c.destX, c.destY, 60 + c.loveChange,
                                10000 - (slot == 1 ? c.costSlot1 : c.costSlot2)});
        }
    }
}

// Slot 2 counts choices 9 and 10 as the wheel, which costs it 100 exercise and adds 1 love.
TEST(DecisionTick, SlotTwoCountsChoicesNineAndTenAsTheWheel) {
    for (int drawn : {9, 10}) {
        CageRig rig(2);
        Decide(rig, {kExercise, UF(10, drawn - 1)});
        ExpectOutcome(rig, {Action::RunInWheel, 50, 96, 96, 11, 9900});
    }
}

// Love must exceed 50 before choices 3 to 5 take effect; at 50 the tick redraws. Above 100, choice
// 5 takes one more R(5) draw, where 0 gives WashFace and 1 to 5 give Groom. At exactly 100 there
// is no extra draw.
TEST(DecisionTick, QuietPosesWaitForFriendlinessAboveFifty) {
    // love, t draw (or none) -> action; None means drawn again.
    struct Case {
        int love;
        int choice;
        std::vector<double> more;
        Action action;
    };
    const std::vector<Case> cases = {
        {50, 3, {}, Action::None},           {51, 3, {}, Action::LookUp},
        {50, 4, {}, Action::None},           {51, 4, {}, Action::StandUp},
        {50, 5, {}, Action::None},           {51, 5, {}, Action::WashFace},
        {100, 5, {}, Action::WashFace},      {101, 5, {UR(5, 0)}, Action::WashFace},
        {101, 5, {UR(5, 1)}, Action::Groom}, {500, 5, {UR(5, 5)}, Action::Groom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "love " << c.love << " choice " << c.choice);
        CageRig rig;
        rig.pet.val_Love = c.love;
        rig.random.values = {kExercise, UF(8, c.choice - 1)};
        rig.random.values.insert(rig.random.values.end(), c.more.begin(), c.more.end());
        // A redraw needs the kNothing draw to end the tick.
        if (c.action == Action::None) {
            rig.random.values.push_back(kNothing);
        }
        rig.engine.Timer1_Tick();
        EXPECT_TRUE(rig.random.values.empty());
        EXPECT_EQ(rig.pet.Action, c.action);
        // Each quiet pose costs 500 exercise on slot 1; a redraw costs nothing.
        EXPECT_EQ(rig.pet.Exercise, c.action == Action::None ? 10000 : 9500);
    }
}

TEST(DecisionTick, BurrowingNeedsOneOfTheTwoFloorAreas) {
    struct Case {
        int x, y;
        bool burrows;
    };
    // The cases place one area at x up to 144 with y from 128 to 159. They place the other at x
    // from 145 to 247 with y from 128 to 175. Anywhere else, choice 6 redraws.
    const std::vector<Case> cases = {
        {144, 128, true}, {144, 159, true},  {144, 160, false}, {144, 127, false},
        {40, 144, true},  {145, 160, true},  {145, 175, true},  {145, 176, false},
        {247, 128, true}, {248, 144, false}, {145, 127, false}, {200, 104, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        CageRig rig;
        rig.pet.PosX = static_cast<std::int16_t>(c.x);
        rig.pet.PosY = static_cast<std::int16_t>(c.y);
        rig.random.values = {kExercise, UF(8, 5)};
        if (!c.burrows) {
            rig.random.values.push_back(kNothing);
        }
        rig.engine.Timer1_Tick();
        EXPECT_TRUE(rig.random.values.empty());
        EXPECT_EQ(rig.pet.Action, c.burrows ? Action::Burrow : Action::None);
    }
}

TEST(DecisionTick, ASpentHamsterRestsDoesNothingOrBegsInTheRightProportions) {
    // Rest : nothing : beg is 40 : 20 : 1 on slot 1 and 40 : 20 : 2 on slot 2.
    for (int slot : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        ProgramState state;
        fakes::FixedClock clock;
        StdRandom random;
        // The fixed seed makes the 200000 ticks repeat identically on every run.
        random.Reseed(12345.678);
        fakes::MemoryStore store;
        EventLog log;
        LoggingSound sound{log};
        Context ctx{state, clock, random, store, sound};
        // Needs and exercise stay as ProgramState sets them. Every tick must still end in None,
        // Beg, or Sleep with a count of 0.
        PetState& pet = state.Pet(slot);
        RecordingView view{log, pet};
        CageEngine engine(slot, ctx, view, BuiltCageMap());
        pet.PosX = 64;
        pet.PosY = 144;

        constexpr int kTicks = 200000;
        std::map<Action, int> seen;
        for (int i = 0; i < kTicks; ++i) {
            // Resetting the action before each tick forces a new decision rather than carrying on
            // the previous one.
            pet.Action = Action::None;
            engine.Timer1_Tick();
            ++seen[pet.Action];
            ASSERT_TRUE(pet.Action == Action::None || pet.Action == Action::Sleep ||
                        pet.Action == Action::Beg);
            ASSERT_TRUE(pet.Action != Action::Sleep || pet.ActionCount == 0);
        }
        // The totals are the sums of the weights, 40 + 20 + 1 on slot 1 and 40 + 20 + 2 on slot 2.
        const double total = slot == 1 ? 61 : 62;
        const std::map<Action, double> share = {{Action::Sleep, 40 / total},
                                                {Action::None, 20 / total},
                                                {Action::Beg, (slot == 1 ? 1 : 2) / total}};
        for (const auto& [action, p] : share) {
            const double expected = kTicks * p;
            // This is the binomial standard deviation, with a tolerance of six of them. For sleep
            // on slot 1, p = 40/61 gives an expected count near 131148 and a standard deviation
            // near 212.
            const double sd = std::sqrt(kTicks * p * (1 - p));
            EXPECT_NEAR(seen[action], expected, 6 * sd) << "action " << action;
        }
    }
}

}  // namespace
}  // namespace pikorino::cage_test
