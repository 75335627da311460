// SPDX-License-Identifier: MIT
#pragma once

#include "core/clock.h"
#include "core/date.h"

namespace pikorino::fakes {

// A clock that stands still until the test moves it.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(double now = DateFromParts({2027, 1, 5, 10, 0, 0})) : now(now) {}
    double Now() const override { return now; }

    double now;
};

}  // namespace pikorino::fakes
