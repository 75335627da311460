// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pikorino {

// Text forms of the settings store. Writers give exactly one text per value; readers accept
// what the store may hold and answer nullopt for anything else.

std::string FlagText(bool value);
std::string WholeText(std::int64_t value);
std::string CoordText(double value);

// Decimal number text: optional blanks around, optional sign, digits with an optional point
// and exponent. Infinities, NaN and hex are not number text.
std::optional<double> ParseNumber(std::string_view text);
// "True"/"False" in any letter case, or a number (0 = False, anything else = True).
std::optional<bool> ParseFlag(std::string_view text);
// Any number text, rounded half to even.
std::optional<double> ParseWhole(std::string_view text);

}  // namespace pikorino
