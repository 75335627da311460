// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pikorino {

// Whatever a file holds, reading it either fails or gives slots that are written and read back
// unchanged.
bool CarryingCaseRoundTripHolds(std::string_view bytes);

// libFuzzer entry: traps when the round trip breaks.
int FuzzCarryingCase(const std::uint8_t* data, std::size_t size);

}  // namespace pikorino
