// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>

#include "cage/direction.h"
#include "core/pet_state.h"

namespace pikorino {

// Test failures and traces show the codes by their numbers.
inline std::ostream& operator<<(std::ostream& os, Action action) {
    return os << static_cast<int>(action);
}

inline std::ostream& operator<<(std::ostream& os, Direction dir) {
    return os << static_cast<int>(dir);
}

}  // namespace pikorino
