// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "core/rounding.h"

namespace pikorino {

// Needs, exercise, vigour and friendliness stop at the 32-bit limits instead of wrapping.
inline void AddSaturating(std::int32_t& value, std::int64_t amount) {
    value = SaturateToInt32(std::int64_t{value} + amount);
}

}  // namespace pikorino
