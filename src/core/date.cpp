// SPDX-License-Identifier: MIT
#include "core/date.h"

#include <langinfo.h>

#include <cmath>
#include <cstring>
#include <ctime>

namespace pikorino {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Counts years from March, so January and February belong to the year before and a leap day
    // falls at the end of the counted year.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil: it turns a count of days from 1970-01-01 back into year, month and
// day, using the same March-based years.
void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

// Subtracting this makes 1899-12-30 day 0; for example, 1900-01-01 becomes day 2.
const long long kEpochOffset = DaysFromCivil(1899, 12, 30);

std::string RegionalFormat() {
    return std::string(nl_langinfo(D_FMT)) + " " + nl_langinfo(T_FMT);
}

}  // namespace

double DateFromParts(const DateParts& p) {
    const long long days =
        DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) -
        kEpochOffset;
    return static_cast<double>(days) + (p.hour * 3600.0 + p.minute * 60.0 + p.second) / 86400.0;
}

DateParts PartsFromDate(double date) {
    // floor rather than truncation, so a negative date still lands on the earlier day with a
    // positive time of day.
    long long days = static_cast<long long>(std::floor(date));
    long long seconds = std::llround((date - static_cast<double>(days)) * 86400.0);
    // Rounding can reach a full day; for example, a fraction of 0.999999 gives 86400 s, which
    // carries over to 00:00:00 of the next day.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    DateParts p;
    CivilFromDays(days + kEpochOffset, p.year, p.month, p.day);
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    return p;
}

bool IsWinter(double date) {
    const int month = PartsFromDate(date).month;
    return month > 10 || month < 5;
}

std::string RegionalDateText(double date) {
    const DateParts p = PartsFromDate(date);
    std::tm tm{};
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    // Day 0 was a Saturday (tm_wday 6). Adding 7 before the second modulo keeps negative day
    // counts in 0..6.
    tm.tm_wday = static_cast<int>(((static_cast<long long>(std::floor(date)) % 7) + 7 + 6) % 7);
    tm.tm_isdst = -1;
    char buffer[256];
    // strftime returns 0 when the text would not fit the buffer, and then the result is empty.
    const std::size_t n = std::strftime(buffer, sizeof buffer, RegionalFormat().c_str(), &tm);
    return std::string(buffer, n);
}

std::optional<double> ParseRegionalDate(std::string_view text) {
    // strptime stops at a NUL, which would leave the rest of the text unread.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string input(text);
    std::tm tm{};
    // tm is zeroed, so a format that reads no day would otherwise leave day 0; starting at 1 gives
    // the first of the month instead.
    tm.tm_mday = 1;
    const char* rest = strptime(input.c_str(), RegionalFormat().c_str(), &tm);
    if (rest == nullptr) {
        return std::nullopt;
    }
    // Trailing spaces are allowed; any other unread character fails the parse.
    while (*rest == ' ') {
        ++rest;
    }
    if (*rest != '\0') {
        return std::nullopt;
    }
    return DateFromParts(
        DateParts{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec});
}

}  // namespace pikorino
