// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>

#include "cage/cage_engine.h"
#include "cage/mouse_timer.h"
#include "core/date.h"
#include "core/store_keys.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_store.h"
#include "fakes/null_cage_view.h"
#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

// The longest action: a walk, going in, the longest sleep and coming out, in ticks of the
// timers that play it.
constexpr int kActionTicks = kWalkTicks + 5 + 1999 + 12;
// A day in milliseconds, 86,400,000. now_ counts milliseconds from the first morning, while
// clock_.now counts days from start_.
constexpr std::int64_t kDay = 24LL * 3600 * 1000;

// Discards every sound, so a month of ticks plays nothing.
class SilentSound final : public SoundPlayer {
  public:
    void Play(std::string_view) override {}
};

// The window hears of every switch of a timer, as the house window does to mirror them.
class TimerWatchingView final : public fakes::NullCageView {
  public:
    void ControlsChanged() override { changed = true; }
    // Starts true so that the first sync() of each day reads all six timers. ControlsChanged sets
    // it and sync() clears it.
    bool changed = true;
};

// What a month of one cage came to; every count but the first block should be 0.
struct Month {
    long walks = 0;
    long arrivals = 0;
    long cutOff = 0;  // by play or letting the hamster out
    int longestWalk = 0;
    long plays = 0;
    long letOuts = 0;
    long bringBacks = 0;
    long falls = 0;
    // Counts every timer tick fired, across all six timers.
    long ticks = 0;

    long frozenWalks = 0;  // still walking after kWalkTicks
    long offFloor = 0;     // at rest on a blocked cell or outside the picture
    long lateActions = 0;  // Timer1 not back within kActionTicks
    long stalls = 0;       // nothing in charge, yet not out, not playing, not in for good
    long crowded = 0;      // more than one timer in charge
    // Holds at most ten descriptions, filled by Fault; the counts go on past that.
    std::vector<std::string> firstFaults;
};

// A month of one cage. The program is started every morning with the exercise, needs and
// friendliness a load gives and runs all day; a user at the mouse fills the dish, plays, lets
// the hamster out and brings it back at random moments.
class MonthOfOneCage {
  public:
    // The seed drives only the simulated user's choices, so a given slot and seed replays the same
    // month.
    MonthOfOneCage(int slot, unsigned seed) : slot_(slot), user_(seed) {
        state_.flg_Sound = 1;
        state_.Pet(slot).flg_Game = true;
    }

    Month Run(int days) {
        for (int day = 0; day < days; ++day) {
            RunDay(day);
        }
        return month_;
    }

  private:
    // Both bounds are included: Pick(0, 1) gives 0 or 1.
    int Pick(int lo, int hi) { return std::uniform_int_distribution(lo, hi)(user_); }
    PetState& Pet() { return state_.Pet(slot_); }

    // The count always goes up, but a text is kept only for the first ten faults. For example,
    // now_ = 90,061,000 reads "day 1, 3661 s".
    void Fault(long& count, const std::string& what) {
        ++count;
        if (month_.firstFaults.size() < 10) {
            std::ostringstream at;
            at << "day " << now_ / kDay << ", " << (now_ % kDay) / 1000 << " s: " << what << " at "
               << Pet().PosX << "," << Pet().PosY << " action " << Pet().Action;
            month_.firstFaults.push_back(at.str());
        }
    }

    void CheckOnFloor(const char* when) {
        // Any nonzero cell under the hamster's position counts as off the floor.
        if (BuiltCageMap().At(Pet().PosX, Pet().PosY) != 0) {
            Fault(month_.offFloor, std::string("off the floor ") + when);
        }
    }

    // Each day gets a fresh view and engine opened on the same ProgramState, so only the pet's
    // stored state carries over between days.
    void RunDay(int day) {
        PetState& pet = Pet();
        // The meters are reset every morning so that each day starts from the same load, whatever
        // the day before did.
        pet.Exercise = 100'000;
        pet.Needs = {1000, 1000, 1000};
        pet.val_Love = 200;
        pet.Vigour = 0;
        pet.NeedsGain = 0;
        now_ = day * kDay;
        // Milliseconds become a day fraction: noon of day 2 gives start_ + 2.5.
        clock_.now = start_ + static_cast<double>(now_) / kDay;
        TimerWatchingView view;
        CageEngine engine(slot_, ctx_, view, BuiltCageMap());
        engine.Open();
        // Both arrays are indexed by timer number minus 1. due holds the next firing time; running
        // holds what the window last saw switched on.
        std::array<std::int64_t, 6> due{};
        std::array<bool, 6> running{};
        // The mouse timer first fires 10 s into the day and the user first acts after 1 s.
        std::int64_t mouseDue = now_ + 10'000;
        std::int64_t userDue = now_ + 1000;
        bool walking = false;
        bool walkFrozen = false;
        int walkTicks = 0;
        bool inAction = false;
        bool actionLate = false;
        int actionTicks = 0;

        // The timers as the window mirrors them: one switched on fires an interval later.
        const auto sync = [&] {
            if (!view.changed) {
                return;
            }
            view.changed = false;
            for (int t = 1; t <= 6; ++t) {
                const bool on = engine.TimerEnabled(t);
                // A due time is set only when a timer goes from off to on. A timer that was
                // already running keeps its due time, which fire and the main loop move on.
                if (on && !running[t - 1]) {
                    due[t - 1] = now_ + engine.TimerInterval(t);
                }
                running[t - 1] = on;
            }
        };
        const auto fire = [&](int timer) {
            switch (timer) {
                case 1:
                    CheckOnFloor("deciding");
                    engine.Timer1_Tick();
                    // If Timer1 switched itself off, an action has begun, and its length is
                    // counted from here until Timer1 comes back.
                    if (!engine.TimerEnabled(1)) {
                        inAction = true;
                        actionLate = false;
                        actionTicks = 0;
                    }
                    break;
                case 2:
                    engine.Timer2_Tick();
                    // The floor is checked only at wander phase 0, between moves.
                    if (pet.Action == Action::Wander && engine.AnimStep == 0) {
                        CheckOnFloor("wandering");
                    }
                    break;
                case 3:
                    engine.Timer3_Tick();
                    ++walkTicks;
                    // WalkHalf 0 is taken as standing on a whole cell; halfway through a step the
                    // floor is not checked.
                    if (engine.WalkHalf == 0) {
                        CheckOnFloor("walking");
                    }
                    // A walk that ends because Timer3 switched itself off counts as an arrival. A
                    // walk ended from outside is counted as cut off in check() instead.
                    if (!engine.TimerEnabled(3)) {
                        walking = false;
                        ++month_.arrivals;
                        month_.longestWalk = std::max(month_.longestWalk, walkTicks);
                    }
                    break;
                case 4:
                    engine.Timer4_Tick();
                    break;
                case 5: {
                    // PlayState is read before the tick because the tick changes it. A move from
                    // 14 to 15 in one tick counts as a fall.
                    const bool letGo = engine.PlayState == 14;
                    engine.Timer5_Tick();
                    if (letGo && engine.PlayState == 15) {
                        ++month_.falls;
                        CheckOnFloor("after the fall");
                    }
                    break;
                }
                default:
                    engine.Timer6_Tick();
                    break;
            }
            ++month_.ticks;
            // Only ticks of Timers 2 to 4 add to the action's length; play timers 5 and 6 do not.
            if (inAction && timer >= 2 && timer <= 4) {
                ++actionTicks;
            }
        };
        // Out of 100: 0–49 moves the mouse over the picture, 50–64 sets a need, 65–79 clicks the
        // play button, and 80–84 brings the hamster home only while the caption reads BringBack.
        // Everything else, including 80–84 under any other caption, moves the screen cursor that
        // the mouse timer samples.
        const auto user = [&] {
            const int choice = Pick(0, 99);
            const PlayCaption before = engine.Command4Caption();
            if (choice < 50) {
                // Coordinates reach 10 beyond the picture, and half the moves have a .5 in x, so
                // rounding and off-picture positions get exercised.
                engine.MouseMove(Pick(-10, 300) + 0.5 * Pick(0, 1), Pick(-10, 230));
            } else if (choice < 65) {
                const int k = Pick(0, 2);
                bool* flags[] = {&pet.flg_Food, &pet.flg_Water, &pet.flg_Toilet};
                *flags[k] = true;
                pet.Lastdate3[static_cast<std::size_t>(k)] = clock_.now;
                store_.Put(SectionOf(slot_), keys::kLastdate3[k], RegionalDateText(clock_.now));
            } else if (choice < 80) {
                engine.Command4_Click();
            } else if (choice < 85 && before == PlayCaption::BringBack) {
                engine.CameHome();
            } else {
                cursor_ = {Pick(0, 1279), Pick(0, 1023)};
            }
            const PlayCaption after = engine.Command4Caption();
            // Starting play, letting out and bringing back are each told apart by how the caption
            // changed.
            if (after != before) {
                if (after == PlayCaption::Stop) {
                    ++month_.plays;
                } else if (after == PlayCaption::BringBack) {
                    ++month_.letOuts;
                } else if (before == PlayCaption::BringBack) {
                    ++month_.bringBacks;
                }
                if (after == PlayCaption::Stop || after == PlayCaption::BringBack) {
                    inAction = false;
                } else if (!engine.TimerEnabled(1)) {
                    Fault(month_.stalls, "no decision after play or the desktop");
                }
            }
            // Playing, the user keeps the mouse busy; otherwise now and then.
            userDue = now_ + (after == PlayCaption::Stop ? Pick(100, 2000) : Pick(1000, 90000));
        };
        // Runs after every event and looks only at what the window mirrors in running, not at the
        // engine directly.
        const auto check = [&] {
            const auto on = [&](int t) { return running[t - 1] ? 1 : 0; };
            // Only sleep has two timers at work: the countdown beside going in.
            const int inCharge =
                on(1) + on(3) + on(5) + on(6) + on(2) + on(4) - (on(2) && on(4) ? 1 : 0);
            // Timers 2 and 4 together count as one, so with both on inCharge is 2 - 1 = 1 and no
            // fault is raised.
            if (inCharge > 1) {
                Fault(month_.crowded, "several timers in charge");
            }
            // Asleep with no count left and the play button disabled is taken as inside the house
            // for good, where no timer needs to run.
            const bool inForGood =
                pet.Action == Action::Sleep && pet.ActionCount == 0 && !engine.Command4Enabled();
            if (inCharge == 0 && !inForGood && engine.Command4Caption() != PlayCaption::BringBack) {
                Fault(month_.stalls, "stalled");
            }
            // Walks are detected from Timer3 switching on. If Timer3 goes off while walking is
            // still set, fire() did not record an arrival, so the walk was cut off.
            if (on(3) && !walking) {
                walking = true;
                walkFrozen = false;
                walkTicks = 0;
                ++month_.walks;
            } else if (!on(3) && walking) {
                walking = false;
                ++month_.cutOff;
            }
            // A walk that has run past kWalkTicks is reported only once.
            if (walking && walkTicks > kWalkTicks && !walkFrozen) {
                walkFrozen = true;
                Fault(month_.frozenWalks, "walk to " + std::to_string(pet.DestX) + "," +
                                              std::to_string(pet.DestY) + " frozen");
            }
            // Timer1 coming back ends the action being timed.
            if (inAction && on(1)) {
                inAction = false;
            }
            if (inAction && actionTicks > kActionTicks && !actionLate) {
                actionLate = true;
                Fault(month_.lateActions, "Timer1 not back");
            }
        };

        // The day ends at the first event due at or after the next midnight; events past that are
        // dropped with the engine.
        const std::int64_t end = (day + 1) * kDay;
        sync();
        while (true) {
            // The earliest of the window's timers, its mouse timer and the user's next move.
            std::int64_t next = std::min(userDue, mouseDue);
            int timer = 0;
            for (int t = 1; t <= 6; ++t) {
                // The comparison is strict, so on a tie the user or mouse timer goes before any
                // engine timer, and a lower-numbered timer goes before a higher one.
                if (running[t - 1] && due[t - 1] < next) {
                    next = due[t - 1];
                    timer = t;
                }
            }
            if (next >= end) {
                break;
            }
            now_ = next;
            clock_.now = start_ + static_cast<double>(now_) / kDay;
            if (timer != 0) {
                fire(timer);
                // The due time moves on only if the timer is still on. A timer that switched
                // itself off gets a new due time from sync() once it is switched on again.
                if (engine.TimerEnabled(timer)) {
                    due[timer - 1] = now_ + engine.TimerInterval(timer);
                }
            } else if (next == mouseDue) {
                PlayCaption caption = engine.Command4Caption();
                // The mouse timer may turn Play into LetOut, so the caption is written back to the
                // engine.
                MouseTimerTick(ctx_, slot_, cursor_, caption);
                engine.SetCommand4Caption(caption);
                mouseDue = now_ + 10'000;
            } else {
                user();
            }
            // Every event is followed by a sync and a check, so faults are reported at the moment
            // they happen.
            sync();
            check();
        }
    }

    int slot_;
    std::mt19937 user_;
    ProgramState state_;
    // Every day starts at 08:00, counted on from this date.
    const double start_ = DateFromParts({2027, 3, 15, 8, 0, 0});
    fakes::FixedClock clock_;
    StdRandom random_;
    fakes::MemoryStore store_;
    SilentSound sound_;
    // Declared after the members it refers to, so those are constructed before it.
    Context ctx_{state_, clock_, random_, store_, sound_};
    ScreenPoint cursor_{640, 512};
    std::int64_t now_ = 0;
    Month month_;
};

class MonthTest : public testing::TestWithParam<int> {};

TEST_P(MonthTest, EveryWalkArrivesAndEveryActionHandsBackOnTheFloor) {
    const int slot = GetParam();
    // The seed differs by slot, so the two slots live different months.
    const Month m = MonthOfOneCage(slot, 2027u + static_cast<unsigned>(slot)).Run(30);
    RecordProperty("walks", std::to_string(m.walks));
    RecordProperty("longest_walk_ticks", std::to_string(m.longestWalk));
    RecordProperty("timer_ticks", std::to_string(m.ticks));
    RecordProperty("plays", std::to_string(m.plays));
    RecordProperty("let_outs", std::to_string(m.letOuts));
    RecordProperty("falls", std::to_string(m.falls));

    EXPECT_EQ(m.frozenWalks, 0);
    EXPECT_EQ(m.offFloor, 0);
    EXPECT_EQ(m.lateActions, 0);
    EXPECT_EQ(m.stalls, 0);
    EXPECT_EQ(m.crowded, 0);
    EXPECT_EQ(m.firstFaults, std::vector<std::string>{});
    EXPECT_LE(m.longestWalk, kWalkTicks);
    // The month was lived: walks by the thousand, and the user got to every kind of visit.
    EXPECT_GT(m.arrivals, 1000);
    EXPECT_GT(m.cutOff, 0);
    EXPECT_GT(m.plays, 30);
    EXPECT_GT(m.letOuts, 0);
    EXPECT_GT(m.bringBacks, 0);
    // Falls are required only in slot 2.
    if (slot == 2) {
        EXPECT_GT(m.falls, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, MonthTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Slot" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace pikorino::cage_test
