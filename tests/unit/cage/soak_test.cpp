// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "cage/cage_engine.h"
#include "cage/mouse_timer.h"
#include "core/date.h"
#include "core/store_keys.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_store.h"
#include "fakes/null_cage_view.h"

namespace pikorino::cage_test {
namespace {

// Frames per sheet of each slot's sprite set.
constexpr std::array<int, 17> kFramesSlot1{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 5, 2, 3, 4};
// Slot 2 has 19 sheets against slot 1's 17, and the two share their first fifteen counts.
constexpr std::array<int, 19> kFramesSlot2{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 5, 2, 2, 4, 2, 3};

// Checks every drawing against the slot's sprite sheets and keeps the first faults.
class CheckingView final : public fakes::NullCageView {
  public:
    // The slot chooses which frame table and sheet count a drawing is checked against.
    explicit CheckingView(int slot) : slot_(slot) {}

    // A drawing is a fault when its sheet is outside the slot's range or its frame is above that
    // sheet's count. For example, slot 1 drawing sheet 13 frame 6 is a fault, because that sheet
    // has 5 frames.
    void BBfun_Main(std::int16_t sheet, std::int16_t frame) override {
        ++draws;
        sheetsSeen.insert(sheet);
        const int sheets = slot_ == 1 ? 17 : 19;
        const bool sheetOk = sheet >= 0 && sheet < sheets;
        const int frames = sheetOk ? (slot_ == 1 ? kFramesSlot1[sheet] : kFramesSlot2[sheet]) : 0;
        if (!sheetOk || frame > frames) {
            std::ostringstream fault;
            fault << "slot " << slot_ << " drew sheet " << sheet << " frame " << frame;
            // At most ten faults are kept, so a week of repeated faults cannot flood the report.
            if (faults.size() < 10) {
                faults.push_back(fault.str());
            }
        }
    }

    long draws = 0;
    std::set<int> sheetsSeen;
    std::vector<std::string> faults;

  private:
    int slot_;
};

// Counts plays, so the test can show that the week made sounds.
class CountingSound final : public SoundPlayer {
  public:
    void Play(std::string_view) override { ++played; }
    long played = 0;
};

// One house window: its engine and its timers, each firing an interval after it was switched
// on and then every interval while it stays on.
struct Window {
    // The view is declared before the engine, so it is constructed first and is ready when the
    // engine is given a reference to it.
    Window(int slot, Context& ctx, const CageMap& map) : view(slot), engine(slot, ctx, view, map) {}

    CheckingView view;
    CageEngine engine;
    // Timer t uses index t - 1. The running flags remember the last seen enabled state, so a due
    // time is set only when a timer switches on.
    std::array<std::int64_t, 6> due{};
    std::array<bool, 6> running{};
    // The first mouse tick comes at 10 s, and later ones come every 10 s after each fires.
    std::int64_t mouseDue = 10000;
    std::set<Action> actionsSeen;
};

// A discrete-event loop advances time to the earliest pending timer, mouse tick or user action for
// a simulated week. After each event it checks the timer invariants of both cages.
TEST(Soak, AWeekOfBothCagesWithAUserAtTheMouseDrawsOnlyFramesThatExist) {
    ProgramState state;
    CageMap map;
    map.BuildCageMap();
    state.flg_Sound = 1;
    const double start = DateFromParts({2027, 4, 27, 8, 0, 0});  // crosses into May
    fakes::FixedClock clock(start);
    StdRandom random;
    fakes::MemoryStore store;
    CountingSound sound;
    Context ctx{state, clock, random, store, sound};
    for (int slot : {1, 2}) {
        PetState& pet = state.Pet(slot);
        pet.flg_Game = true;
        pet.val_Love = 200;
        pet.Exercise = 1'000'000'000;
        pet.Needs = {10'000'000, 10'000'000, 10'000'000};
    }
    std::vector<std::unique_ptr<Window>> windows;
    for (int slot : {1, 2}) {
        windows.push_back(std::make_unique<Window>(slot, ctx, map));
        windows.back()->engine.Open();
    }
    // Reseeded after both windows open, so the rest of the week depends only on this seed.
    random.Reseed(4242.0);

    // The user has its own generator, so user choices draw nothing from the program's random
    // source.
    std::mt19937 user(7);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(user); };
    ScreenPoint cursor{640, 512};
    std::int64_t userDue = 1000;
    // One week is 604,800,000 ms.
    constexpr std::int64_t kWeek = 7LL * 24 * 3600 * 1000;
    long ticks = 0;

    // Picks up timers that the last event switched on or off, scheduling each newly enabled timer
    // one interval from now.
    const auto sync = [&](std::int64_t now) {
        for (auto& w : windows) {
            for (int t = 1; t <= 6; ++t) {
                const bool on = w->engine.TimerEnabled(t);
                if (on && !w->running[t - 1]) {
                    w->due[t - 1] = now + w->engine.TimerInterval(t);
                }
                w->running[t - 1] = on;
            }
        }
    };
    // Each cage must have at most one timer in charge. If none is in charge, the hamster must be
    // in its house for good or waiting to be brought back.
    const auto check = [&](const Window& w) {
        const CageEngine& e = w.engine;
        const PetState& pet = state.Pet(e.Slot());
        const auto on = [&](int t) { return e.TimerEnabled(t) ? 1 : 0; };
        // Only sleep has two timers at work: the countdown beside going in.
        const int inCharge =
            on(1) + on(3) + on(5) + on(6) + on(2) + on(4) - (on(2) && on(4) ? 1 : 0);
        ASSERT_LE(inCharge, 1) << "slot " << e.Slot();
        if (inCharge == 0) {
            const bool inHouseForGood =
                pet.Action == Action::Sleep && pet.ActionCount == 0 && !e.Command4Enabled();
            ASSERT_TRUE(inHouseForGood || e.Command4Caption() == PlayCaption::BringBack)
                << "slot " << e.Slot() << " stalled";
        }
        ASSERT_LT(std::abs(pet.PosX), 2000);
        ASSERT_LT(std::abs(pet.PosY), 2000);
    };

    std::int64_t now = 0;
    // Ties use strict less-than, so the user's move wins over an equal due time. Within the
    // windows, the earlier window wins, and its mouse tick wins over its own timers.
    while (now < kWeek) {
        // The earliest of every window's timers, mouse timers and the user's next move.
        std::int64_t next = userDue;
        Window* fireWindow = nullptr;
        int fireTimer = 0;
        for (auto& w : windows) {
            if (w->mouseDue < next) {
                next = w->mouseDue;
                fireWindow = w.get();
                fireTimer = 0;
            }
            for (int t = 1; t <= 6; ++t) {
                if (w->running[t - 1] && w->due[t - 1] < next) {
                    next = w->due[t - 1];
                    fireWindow = w.get();
                    fireTimer = t;
                }
            }
        }
        now = next;
        // The clock counts days, so milliseconds are divided by 86,400,000. For example,
        // 43,200,000 ms adds 0.5.
        clock.now = start + static_cast<double>(now) / 86'400'000.0;

        // No timer is due before the user, so the user acts on a randomly chosen window.
        if (fireWindow == nullptr) {
            Window& w = *windows[static_cast<std::size_t>(pick(0, 1))];
            PetState& pet = state.Pet(w.engine.Slot());
            const int choice = pick(0, 99);
            // Out of 100: 0–49 move the mouse, 50–64 fill one of food, water or toilet and store
            // its date, and 65–79 click the play button. 80–84 bring the hamster home only when
            // the caption is BringBack, and otherwise fall through to a cursor move.
            if (choice < 50) {
                // The range runs beyond the cage on every side, and x sometimes gets half a pixel.
                w.engine.MouseMove(pick(-10, 300) + 0.5 * pick(0, 1), pick(-10, 230));
            } else if (choice < 65) {
                const int k = pick(0, 2);
                bool* flags[] = {&pet.flg_Food, &pet.flg_Water, &pet.flg_Toilet};
                *flags[k] = true;
                pet.Lastdate3[static_cast<std::size_t>(k)] = clock.now;
                store.Put(SectionOf(w.engine.Slot()), keys::kLastdate3[k],
                          RegionalDateText(clock.now));
            } else if (choice < 80) {
                w.engine.Command4_Click();
            } else if (choice < 85 && w.engine.Command4Caption() == PlayCaption::BringBack) {
                w.engine.CameHome();
            } else {
                cursor = {pick(0, 1279), pick(0, 1023)};
            }
            // Playing, the user keeps the mouse busy; otherwise now and then.
            userDue = now + (w.engine.Command4Caption() == PlayCaption::Stop ? pick(100, 2000)
                                                                             : pick(1000, 90000));
        } else if (fireTimer == 0) {
            // The mouse tick may change the caption it is given, so the caption is read, passed in
            // and written back.
            PlayCaption caption = fireWindow->engine.Command4Caption();
            MouseTimerTick(ctx, fireWindow->engine.Slot(), cursor, caption);
            fireWindow->engine.SetCommand4Caption(caption);
            fireWindow->mouseDue = now + 10000;
        } else {
            CageEngine& e = fireWindow->engine;
            switch (fireTimer) {
                case 1:
                    e.Timer1_Tick();
                    break;
                case 2:
                    e.Timer2_Tick();
                    break;
                case 3:
                    e.Timer3_Tick();
                    break;
                case 4:
                    e.Timer4_Tick();
                    break;
                case 5:
                    e.Timer5_Tick();
                    break;
                default:
                    e.Timer6_Tick();
                    break;
            }
            ++ticks;
            fireWindow->actionsSeen.insert(state.Pet(e.Slot()).Action);
            // A timer still enabled after its tick is rescheduled one interval on. One it switched
            // off keeps its old due time, and sync then marks it as not running.
            if (e.TimerEnabled(fireTimer)) {
                fireWindow->due[fireTimer - 1] = now + e.TimerInterval(fireTimer);
            }
        }
        sync(now);
        for (const auto& w : windows) {
            check(*w);
            // An ASSERT inside check only leaves the lambda, so a fatal failure must be caught
            // here to end the test.
            if (HasFatalFailure()) {
                return;
            }
        }
    }

    RecordProperty("timer_ticks", std::to_string(ticks));
    EXPECT_GT(ticks, 1'000'000);
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << "slot " << w->engine.Slot());
        EXPECT_EQ(w->view.faults, std::vector<std::string>{});
        EXPECT_GT(w->view.draws, 100'000);
        // Every sheet shows up, so the hand reactions, the bite and the fall were played too.
        EXPECT_EQ(static_cast<int>(w->view.sheetsSeen.size()), w->engine.Slot() == 1 ? 17 : 19);
        // Action codes 5 to 18 must each have been the current action after some tick.
        for (int code = 5; code <= 18; ++code) {
            EXPECT_TRUE(w->actionsSeen.count(static_cast<Action>(code)))
                << "action " << code << " never ran";
        }
    }
    // At least one sound must have played during the week.
    EXPECT_GT(sound.played, 0);
}

}  // namespace
}  // namespace pikorino::cage_test
