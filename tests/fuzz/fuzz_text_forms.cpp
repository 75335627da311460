// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/rounding.h"
#include "core/text_forms.h"
#include "fuzz_check.h"

using pikorino::fuzz::Require;

// Any stored text through the three readers: they agree with one another, accept only finite
// numbers, and take back unchanged what the writers make of a value they accepted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pikorino;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto number = ParseNumber(text);
    const auto whole = ParseWhole(text);
    const auto flag = ParseFlag(text);

    Require(number.has_value() == whole.has_value(), "whole numbers are exactly the number texts");
    if (number) {
        Require(std::isfinite(*number), "a number is finite");
        Require(*whole == RoundHalfEven(*number), "a whole number is the number rounded");
        Require(flag.has_value() && *flag == (*number != 0), "a number reads as a flag");
        Require(ParseNumber(CoordText(*number)) == *number, "a coordinate reads back");
        if (std::fabs(*whole) < 9.0e18) {
            const auto written = static_cast<std::int64_t>(*whole);
            Require(ParseWhole(WholeText(written)) == *whole, "a whole number reads back");
        }
    }
    if (flag) {
        Require(ParseFlag(FlagText(*flag)) == flag, "a flag reads back");
    }
    return 0;
}
