// SPDX-License-Identifier: MIT
// Runs both cages' engines tick by tick over simulated hours, with a user who now and then
// moves the mouse, cares, plays, lets a hamster out or goes away, and prints every drawing,
// sound, pointer, label and control change with its time. The same seed gives the same output;
// a change meant to keep behaviour must leave it byte for byte the same.
//
// Usage: engine_trace SEED [HOURS] [--quiet-sleep]
// --quiet-sleep: sleeping hamsters' countdowns run as the program runs them (QuietSleep), late
// and only when something wakes the program; the output must not change. The count of events
// the program woke for goes to stderr.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "cage/cage_engine.h"
#include "cage/mouse_timer.h"
#include "cage/quiet_sleep.h"
#include "core/date.h"
#include "core/store_keys.h"
#include "core/text_forms.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_store.h"

namespace pikorino {
namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int kMouseInterval = 10'000;

// Events are ordered by a key: the millisecond times 16 plus a rank, so that two events in the
// same millisecond always come in the same order: the user, the mouse timers, then the cage
// timers by window and number.
constexpr std::int64_t kRanks = 16;
std::int64_t Key(std::int64_t ms, int rank) {
    return ms * kRanks + rank;
}
int TimerRank(int slot, int timer) {
    return 2 + (slot - 1) * 6 + timer;
}

class Trace {
  public:
    void Line(std::int64_t key, const std::string& what) {
        std::printf("%lld.%02d %s\n", static_cast<long long>(key / kRanks),
                    static_cast<int>(key % kRanks), what.c_str());
    }
    std::int64_t now = 0;
};

class TracingSound final : public SoundPlayer {
  public:
    explicit TracingSound(Trace& trace) : trace_(trace) {}
    void Play(std::string_view name) override {
        trace_.Line(trace_.now, "sound " + std::string(name));
    }

  private:
    Trace& trace_;
};

struct Cage;

// The house window as the engine sees it: it logs what it is asked to show and mirrors the
// engine's timers at once, as the window does.
class TracingView final : public CageView {
  public:
    TracingView(Trace& trace, Cage& cage) : trace_(trace), cage_(cage) {}
    void BBfun_Main(std::int16_t sheet, std::int16_t frame) override;
    void BBfun_Sub() override { Log("sub"); }
    void SetPointer(CagePointer pointer) override {
        Log("pointer " + std::to_string(static_cast<int>(pointer)));
    }
    void ShowLove(std::int32_t love) override { Log("love " + std::to_string(love)); }
    void ControlsChanged() override;
    void CentreCursor() override { Log("centre cursor"); }
    void OpenRoamWindow() override { Log("open roam"); }
    void CloseRoamWindow() override { Log("close roam"); }

  private:
    void Log(const std::string& what);

    Trace& trace_;
    Cage& cage_;
};

struct Cage {
    Cage(int slot, Trace& trace, Context& ctx, const CageMap& map)
        : slot(slot), ctx(ctx), view(trace, *this), engine(slot, ctx, view, map) {}

    int slot;
    Context& ctx;
    TracingView view;
    CageEngine engine;
    std::array<std::int64_t, 6> due{};
    std::array<bool, 6> running{};
    std::int64_t mouseDue = 0;
    bool open = false;
    // Timer2 is held by QuietSleep.
    bool lent = false;
};

void TracingView::Log(const std::string& what) {
    trace_.Line(trace_.now, std::to_string(cage_.slot) + " " + what);
}

void TracingView::BBfun_Main(std::int16_t sheet, std::int16_t frame) {
    const PetState& pet = cage_.ctx.state.Pet(cage_.slot);
    Log("draw " + std::to_string(sheet) + "/" + std::to_string(frame) + " at " +
        std::to_string(pet.PosX) + "," + std::to_string(pet.PosY) + " action " +
        std::to_string(static_cast<int>(pet.Action)) + " count " + std::to_string(pet.ActionCount));
}

void TracingView::ControlsChanged() {
    std::string timers;
    for (int t = 1; t <= 6; ++t) {
        const bool on = cage_.engine.TimerEnabled(t);
        timers += on ? '1' : '0';
        if (!cage_.open || (t == AnimationTimer && cage_.lent)) {
            continue;
        }
        if (on && !cage_.running[t - 1]) {
            cage_.due[t - 1] =
                Key(trace_.now / kRanks + cage_.engine.TimerInterval(t), TimerRank(cage_.slot, t));
        }
        cage_.running[t - 1] = on;
    }
    Log("timers " + timers + " caption " +
        std::to_string(static_cast<int>(cage_.engine.Command4Caption())) + " play " +
        std::to_string(cage_.engine.Command4Enabled()) + " end " +
        std::to_string(cage_.engine.Command5Enabled()));
}

class TwoCages {
  public:
    TwoCages(unsigned seed, int hours, bool quiet)
        : user_(seed), end_(Key(hours * 3600'000LL, 0)), quiet_(quiet) {
        map_.BuildCageMap();
        start_ = DateFromParts({2027, static_cast<int>(1 + seed * 5 % 12), 10, 9, 0, 0}) +
                 static_cast<double>(seed) / 86400.0;
        clock_.now = start_;
        state_.flg_Sound = 1;
        for (int slot = 1; slot <= 2; ++slot) {
            PetState& pet = state_.Pet(slot);
            pet.flg_Game = true;
            // Even seeds start with little left to do: the hamsters soon go in for good.
            const bool tired = seed % 2 == 0;
            pet.Exercise = tired ? 3000 : 100'000;
            pet.Needs = tired ? std::array<std::int32_t, 3>{40, 40, 40}
                              : std::array<std::int32_t, 3>{1000, 1000, 1000};
            pet.val_Love = 200;
        }
    }

    void Run() {
        // The windows open a little apart, each timer starting as it opens.
        OpenCage(cage1_, 0);
        OpenCage(cage2_, 137);
        userDue_ = Key(Pick(1000, 60'000), 0);
        long wakeUps = 0;
        while (true) {
            std::int64_t next = userDue_;
            Cage* cage = nullptr;
            int timer = 0;
            for (Cage* c : {&cage1_, &cage2_}) {
                if (c->mouseDue < next) {
                    next = c->mouseDue;
                    cage = c;
                    timer = 0;
                }
                for (int t = 1; t <= 6; ++t) {
                    if (c->running[t - 1] && c->due[t - 1] < next) {
                        next = c->due[t - 1];
                        cage = c;
                        timer = t;
                    }
                }
            }
            const std::optional<std::int64_t> wake = sleep_.NextWake();
            if (wake && *wake < next) {
                next = *wake;
                cage = nullptr;
                timer = AnimationTimer;
            }
            if (next >= end_) {
                // The countdowns due before the end, which nothing woke the program for.
                CatchUp(end_ - 1);
                std::fprintf(stderr, "wake-ups: %ld\n", wakeUps);
                break;
            }
            ++wakeUps;
            CatchUp(next);
            At(next);
            if (cage == nullptr && timer == 0) {
                User();
            } else if (cage != nullptr && timer == 0) {
                MouseTick(*cage);
            } else if (cage != nullptr) {
                Fire(*cage, timer);
            }
            GiveBack(sleep_.LetGoAwake());
            Lend();
        }
    }

  private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution(lo, hi)(user_); }

    void At(std::int64_t key) {
        trace_.now = key;
        clock_.now = start_ + static_cast<double>(key / kRanks) / kDayMs;
    }

    void OpenCage(Cage& cage, std::int64_t ms) {
        At(Key(ms, TimerRank(cage.slot, 0)));
        cage.open = true;
        cage.mouseDue = Key(ms + kMouseInterval, cage.slot);
        cage.engine.Open();
        cage.view.ControlsChanged();
        Lend();
    }

    void CatchUp(std::int64_t key) {
        GiveBack(sleep_.CatchUp(key, [this](int slot, std::int64_t due) {
            At(due);
            trace_.Line(trace_.now, std::to_string(slot) + " tick 2");
        }));
    }

    Cage& CageOf(const CageEngine& engine) { return engine.Slot() == 1 ? cage1_ : cage2_; }

    // As the program does before it waits: quiet countdowns go to QuietSleep.
    void Lend() {
        for (Cage* c : {&cage1_, &cage2_}) {
            if (quiet_ && !c->lent && c->running[AnimationTimer - 1] && c->engine.QuietlyAsleep()) {
                sleep_.Hold(c->engine, c->due[AnimationTimer - 1],
                            c->engine.TimerInterval(AnimationTimer) * kRanks);
                c->lent = true;
                c->running[AnimationTimer - 1] = false;
            }
        }
    }

    void GiveBack(const std::vector<QuietSleep::Released>& released) {
        for (const QuietSleep::Released& r : released) {
            Cage& c = CageOf(*r.engine);
            c.lent = false;
            c.running[AnimationTimer - 1] = c.engine.TimerEnabled(AnimationTimer);
            c.due[AnimationTimer - 1] = r.due;
        }
    }

    void Fire(Cage& cage, int timer) {
        using Tick = void (CageEngine::*)();
        static constexpr Tick kTicks[6] = {&CageEngine::Timer1_Tick, &CageEngine::Timer2_Tick,
                                           &CageEngine::Timer3_Tick, &CageEngine::Timer4_Tick,
                                           &CageEngine::Timer5_Tick, &CageEngine::Timer6_Tick};
        // A running timer fires again an interval after it was due.
        cage.due[timer - 1] += cage.engine.TimerInterval(timer) * kRanks;
        trace_.Line(trace_.now, std::to_string(cage.slot) + " tick " + std::to_string(timer));
        try {
            (cage.engine.*kTicks[timer - 1])();
        } catch (const StoreReadError&) {
            trace_.Line(trace_.now, "store read error");
        }
    }

    void MouseTick(Cage& cage) {
        cage.mouseDue += kMouseInterval * kRanks;
        PlayCaption caption = cage.engine.Command4Caption();
        try {
            const MouseTimerShown shown = MouseTimerTick(ctx_, cage.slot, cursor_, caption);
            trace_.Line(trace_.now, std::to_string(cage.slot) + " meters " +
                                        std::to_string(shown.meters.vigour) + " " +
                                        std::to_string(shown.meters.exercise) + " " +
                                        std::to_string(shown.meters.appetite) + " love " +
                                        std::to_string(shown.love));
        } catch (const StoreReadError&) {
            trace_.Line(trace_.now, "store read error");
        }
        cage.engine.SetCommand4Caption(caption);
    }

    void User() {
        Cage& cage = Pick(1, 2) == 1 ? cage1_ : cage2_;
        PetState& pet = state_.Pet(cage.slot);
        const int choice = Pick(0, 99);
        const PlayCaption before = cage.engine.Command4Caption();
        trace_.Line(trace_.now, std::to_string(cage.slot) + " user " + std::to_string(choice));
        if (choice < 50) {
            cage.engine.MouseMove(Pick(-10, 300) + 0.5 * Pick(0, 1), Pick(-10, 230));
        } else if (choice < 65) {
            const int k = Pick(0, 2);
            bool* flags[] = {&pet.flg_Food, &pet.flg_Water, &pet.flg_Toilet};
            *flags[k] = true;
            pet.Lastdate3[static_cast<std::size_t>(k)] = clock_.now;
            store_.Put(SectionOf(cage.slot), keys::kLastdate3[k], RegionalDateText(clock_.now));
            if (k < 2) {
                pet.Needs[static_cast<std::size_t>(k)] += 500;
                pet.Exercise += 20'000;
            }
            cage.view.BBfun_Sub();
        } else if (choice < 78) {
            cage.engine.Command4_Click();
        } else if (choice < 83 && before == PlayCaption::BringBack) {
            cage.engine.CameHome();
        } else if (choice < 95) {
            cursor_ = {Pick(0, 1279), Pick(0, 1023)};
        }
        const std::int64_t ms = trace_.now / kRanks;
        std::int64_t wait = Pick(1000, 90'000);
        if (cage.engine.Command4Caption() == PlayCaption::Stop) {
            // Playing, the user keeps the mouse busy.
            wait = Pick(100, 2000);
        } else if (choice >= 95) {
            // Away from the desk for a while.
            wait = Pick(600'000, 3'600'000);
        }
        userDue_ = Key(ms + wait, 0);
    }

    std::mt19937 user_;
    std::int64_t end_;
    bool quiet_;
    double start_ = 0;
    CageMap map_;
    Trace trace_;
    ProgramState state_;
    fakes::FixedClock clock_;
    StdRandom random_;
    fakes::MemoryStore store_;
    TracingSound sound_{trace_};
    Context ctx_{state_, clock_, random_, store_, sound_};
    ScreenPoint cursor_{640, 512};
    Cage cage1_{1, trace_, ctx_, map_};
    Cage cage2_{2, trace_, ctx_, map_};
    QuietSleep sleep_{random_};
    std::int64_t userDue_ = 0;
};

}  // namespace
}  // namespace pikorino

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: engine_trace SEED [HOURS] [--quiet-sleep]\n", stderr);
        return 2;
    }
    const auto seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const int hours = argc > 2 ? std::atoi(argv[2]) : 24;
    const bool quiet = argc > 3 && std::string_view(argv[3]) == "--quiet-sleep";
    pikorino::TwoCages(seed, hours, quiet).Run();
    return 0;
}
