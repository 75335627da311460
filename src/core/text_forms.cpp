// SPDX-License-Identifier: MIT
#include "core/text_forms.h"

#include <charconv>
#include <cmath>

#include "core/rounding.h"

namespace pikorino {
namespace {

// Only spaces and tabs are stripped, from both ends. A newline or other blank stays in the text,
// so ParseNumber then rejects it.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only ASCII letters are folded, byte by byte. "TRUE", "True" and "tRuE" all match "true", while
// any other byte must be equal as it is.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string FlagText(bool value) {
    return value ? "True" : "False";
}

std::string WholeText(std::int64_t value) {
    return std::to_string(value);
}

std::string CoordText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // The sign is taken here, so from_chars only ever sees unsigned text. For example, "+5" reads
    // as 5 and "-0.5" as -0.5.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and a second sign; only digits or a point may lead.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be used up. "12abc" stops early and is refused, and an exponent
    // out of range such as "1e999" gives an error code.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string_view word = Trim(text);
    if (EqualsIgnoringCase(word, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(word, "false")) {
        return false;
    }
    // A flag may also be stored as a number: "0" and "0.0" give false, while "2" and "-1" give
    // true.
    if (const auto number = ParseNumber(word)) {
        return *number != 0;
    }
    return std::nullopt;
}

std::optional<double> ParseWhole(std::string_view text) {
    if (const auto number = ParseNumber(text)) {
        // "2.5" gives 2 and "3.5" gives 4. The range is not checked here; the value stays a
        // double.
        return RoundHalfEven(*number);
    }
    return std::nullopt;
}

}  // namespace pikorino
