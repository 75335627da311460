// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pikorino {

// Dates are local date-times held as days since 1899-12-30 00:00, the fraction being the time
// of day; the difference of two dates is elapsed days (0.25 is six hours).
struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

double DateFromParts(const DateParts& p);
// Rounded to the nearest second, as every text form shows it.
DateParts PartsFromDate(double date);

// November to April: the house gets its winter bedding.
bool IsWinter(double date);

// The store's regional form: the locale's short date (D_FMT), a space, its long time (T_FMT).
std::string RegionalDateText(double date);
// Fails (nullopt) for any text the same format does not read back in full.
std::optional<double> ParseRegionalDate(std::string_view text);

}  // namespace pikorino
