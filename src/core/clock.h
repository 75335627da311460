// SPDX-License-Identifier: MIT
#pragma once

namespace pikorino {

// The current local date and time as a date number (see date.h).
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

class SystemClock final : public Clock {
  public:
    double Now() const override;
};

}  // namespace pikorino
