// SPDX-License-Identifier: MIT
#include "core/clock.h"

#include <chrono>
#include <ctime>

#include "core/date.h"

namespace pikorino {

// Builds the date number from the local calendar fields of the whole second, then adds the
// sub-second remainder as a fraction of a day; for example, 0.5 s past the second adds 0.5 /
// 86400.
double SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds))
            .count();
    return DateFromParts(DateParts{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour, local.tm_min, local.tm_sec}) +
           fraction / 86400.0;
}

}  // namespace pikorino
