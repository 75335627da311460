// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "cage/cage_engine.h"
#include "core/random.h"

namespace pikorino {

// A hamster asleep in its house counts its sleep down on Timer2, and most of those ticks change
// nothing anyone sees or hears; yet each draws from the program's one random source, between the
// other window's draws. The countdowns held here run late, each at the next event that could
// draw or look, in the order they were due, so the program need wake only for the tick that
// plays a sound or ends the sleep. Times are any one monotonic count (milliseconds in the
// program).
class QuietSleep {
  public:
    explicit QuietSleep(Random& random) : random_(random) {}

    // An engine whose countdown ran elsewhere until now, with its next tick due.
    struct Released {
        CageEngine* engine;
        std::int64_t due;
    };

    // Takes over a quietly sleeping engine's Timer2, next due at due and then every interval.
    void Hold(CageEngine& engine, std::int64_t due, std::int64_t interval);
    bool Holds(const CageEngine& engine) const;
    // Runs every held tick due by now, earliest first (on a tie, the lower slot), calling
    // before(slot, due) ahead of each; lets go of engines no longer quietly asleep.
    std::vector<Released> CatchUp(std::int64_t now,
                                  const std::function<void(int, std::int64_t)>& before = {});
    // Lets go of engines that something other than their countdown woke.
    std::vector<Released> LetGoAwake();
    // When the next held tick that is seen or heard is due; none while nothing is held.
    std::optional<std::int64_t> NextWake() const;

  private:
    struct Held {
        CageEngine* engine;
        std::int64_t due;
        std::int64_t interval;
    };

    Random& random_;
    std::vector<Held> held_;
};

}  // namespace pikorino
