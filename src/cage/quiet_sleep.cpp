// SPDX-License-Identifier: MIT
#include "cage/quiet_sleep.h"

#include <algorithm>

namespace pikorino {
namespace {

// Looking further ahead than this many ticks (a sleep in for good counts down through the
// whole 16-bit range) costs more than the wake-up it might save.
constexpr int kLookAhead = 4096;

// Ties on due go to the lower slot, which gives a fixed order between windows. The result is null
// for an empty list and points into the vector, so it must not be kept across an insert or an
// erase.
template <typename Entry>
Entry* Earliest(std::vector<Entry>& entries) {
    Entry* first = nullptr;
    for (Entry& e : entries) {
        if (first == nullptr || e.due < first->due ||
            (e.due == first->due && e.engine->Slot() < first->engine->Slot())) {
            first = &e;
        }
    }
    return first;
}

}  // namespace

void QuietSleep::Hold(CageEngine& engine, std::int64_t due, std::int64_t interval) {
    // Times must use the same monotonic count that CatchUp and NextWake are given.
    held_.push_back({&engine, due, interval});
}

bool QuietSleep::Holds(const CageEngine& engine) const {
    return std::any_of(held_.begin(), held_.end(),
                       [&](const Held& h) { return h.engine == &engine; });
}

std::vector<QuietSleep::Released> QuietSleep::CatchUp(
    std::int64_t now, const std::function<void(int, std::int64_t)>& before) {
    std::vector<Released> released;
    // The earliest entry is picked again on each pass, so ticks of several engines interleave in
    // due order.
    while (Held* next = Earliest(held_)) {
        if (next->due > now) {
            break;
        }
        // The copy keeps this tick's own due for before and for the release time, while the held
        // entry moves on to its next due.
        Held tick = *next;
        next->due += next->interval;
        if (before) {
            before(tick.engine->Slot(), tick.due);
        }
        tick.engine->Timer2_Tick();
        if (!tick.engine->QuietlyAsleep()) {
            released.push_back({tick.engine, tick.due + tick.interval});
            // The index is recovered from next, which stays valid because held_ has not changed
            // since Earliest. The engine is then released with due plus interval, the time of its
            // next tick.
            held_.erase(held_.begin() + (next - held_.data()));
        }
    }
    return released;
}

std::vector<QuietSleep::Released> QuietSleep::LetGoAwake() {
    std::vector<Released> released;
    // std::erase_if keeps the remaining entries in their order.
    std::erase_if(held_, [&](const Held& h) {
        if (h.engine->QuietlyAsleep()) {
            return false;
        }
        released.push_back({h.engine, h.due});
        return true;
    });
    return released;
}

std::optional<std::int64_t> QuietSleep::NextWake() const {
    if (held_.empty()) {
        return std::nullopt;
    }
    struct Ahead {
        const CageEngine* engine;
        std::int64_t due;
        std::int64_t interval;
        int ticks;
    };
    std::vector<Ahead> ahead;
    for (const Held& h : held_) {
        ahead.push_back({h.engine, h.due, h.interval, 0});
    }
    // The lookahead draws from a clone, so predicting the next wake does not consume the real
    // random sequence.
    const std::unique_ptr<Random> draws = random_.Clone();
    for (int i = 0; i < kLookAhead; ++i) {
        Ahead* next = Earliest(ahead);
        if (next == nullptr) {
            return std::nullopt;
        }
        // QuietSleepTick returns false for the first tick that would be seen or heard, and that
        // tick's due is the wake time.
        if (!next->engine->QuietSleepTick(*draws, next->ticks)) {
            return next->due;
        }
        next->due += next->interval;
        ++next->ticks;
    }
    // After kLookAhead silent ticks the earliest pending due is returned anyway, so the program
    // wakes and looks ahead again.
    return Earliest(ahead)->due;
}

}  // namespace pikorino
