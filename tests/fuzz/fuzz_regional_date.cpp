// SPDX-License-Identifier: MIT
#include <locale.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "core/date.h"
#include "fuzz_check.h"

using pikorino::fuzz::Require;

namespace {

// Two-digit years with a 24-hour clock, four-digit years with kanji, a 12-hour clock.
constexpr const char* kLocales[] = {"C", "ja_JP.UTF-8", "en_US.UTF-8"};
// Switched per input with uselocale, which is cheap where setlocale reloads the locale.
locale_t timeLocales[std::size(kLocales)];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (std::size_t i = 0; i < std::size(kLocales); ++i) {
        timeLocales[i] = newlocale(LC_TIME_MASK, kLocales[i], duplocale(LC_GLOBAL_LOCALE));
        if (timeLocales[i] == nullptr) {
            std::fprintf(stderr, "locale %s is not installed (scripts/setup makes it)\n",
                         kLocales[i]);
            std::exit(1);
        }
    }
    return 0;
}

// The first byte picks the locale, the rest is the stored text. A date that reads is a real
// moment, and within the years every format can write it is written back to the same second.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pikorino;
    if (size == 0) {
        return 0;
    }
    uselocale(timeLocales[data[0] % std::size(kLocales)]);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto date = ParseRegionalDate(text);
    if (!date) {
        return 0;
    }
    Require(std::isfinite(*date), "a date is finite");
    Require(text.find('\0') == std::string_view::npos, "a date is read from the whole text");
    const int year = PartsFromDate(*date).year;
    if (year >= 1970 && year <= 2067) {
        Require(ParseRegionalDate(RegionalDateText(*date)) == date, "a date reads back");
    }
    return 0;
}
