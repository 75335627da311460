// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace pikorino {

// "Rounded": to the nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
// nearbyint honours the default rounding mode, which is exactly that.
inline double RoundHalfEven(double v) {
    return std::nearbyint(v);
}

// "Rounded down": towards minus infinity.
inline double RoundDown(double v) {
    return std::floor(v);
}

// Integer division rounded towards minus infinity (-1 / 3 gives -1).
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Counters that run for weeks saturate instead of wrapping: a wrapped friendliness would send the
// hamster away. Whole values up to 2^53 pass through a double exactly.
inline std::int32_t SaturateToInt32(double v) {
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(v);
}

}  // namespace pikorino
