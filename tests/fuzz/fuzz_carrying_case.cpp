// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>

#include "unit/dialogs/carrying_case_fuzz.h"

// libFuzzer's entry point: each input goes to FuzzCarryingCase, and its result is returned.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pikorino::FuzzCarryingCase(data, size);
}
