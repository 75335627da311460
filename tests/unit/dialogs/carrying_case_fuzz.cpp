// SPDX-License-Identifier: MIT
#include "carrying_case_fuzz.h"

#include "dialogs/carrying_case_codec.h"

namespace pikorino {

// Holds when decoding fails; otherwise the decoded slots must survive encode then decode, compared
// as slots because the input bytes need not be canonical.
bool CarryingCaseRoundTripHolds(std::string_view bytes) {
    const auto slots = DecodeCarryingCase(bytes);
    return !slots || DecodeCarryingCase(EncodeCarryingCase(*slots)) == slots;
}

int FuzzCarryingCase(const std::uint8_t* data, std::size_t size) {
    if (!CarryingCaseRoundTripHolds(std::string_view(reinterpret_cast<const char*>(data), size))) {
        // Aborts so the fuzzer records the input.
        __builtin_trap();
    }
    return 0;
}

}  // namespace pikorino
