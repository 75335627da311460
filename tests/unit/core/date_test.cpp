// SPDX-License-Identifier: MIT
#include "core/date.h"

#include <gtest/gtest.h>

#include <clocale>

namespace pikorino {
namespace {

// Day 0 is midnight on 30 December 1899, so noon on 1 January 1900 is 2.5 and 06:00 adds 0.25. The
// last check converts back and compares to the second.
TEST(DateNumbers, CountDaysFromTheEndOf1899WithTheTimeAsFraction) {
    EXPECT_EQ(DateFromParts({1899, 12, 30, 0, 0, 0}), 0);
    EXPECT_EQ(DateFromParts({1900, 1, 1, 12, 0, 0}), 2.5);
    EXPECT_EQ(DateFromParts({2000, 3, 1, 6, 0, 0}), 36586.25);
    const DateParts p = PartsFromDate(DateFromParts({2027, 1, 5, 23, 59, 59}));
    EXPECT_EQ((std::tuple{p.year, p.month, p.day, p.hour, p.minute, p.second}),
              (std::tuple{2027, 1, 5, 23, 59, 59}));
}

// Both ends are inclusive: 1 November and 30 April count as winter, while 31 October and 1 May do
// not.
TEST(DateNumbers, WinterRunsFromNovemberToApril) {
    const struct {
        int month, day;
        bool winter;
    } cases[] = {{10, 31, false}, {11, 1, true}, {4, 30, true}, {5, 1, false}, {7, 15, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsWinter(DateFromParts({2026, c.month, c.day, 12, 0, 0})), c.winter)
            << c.month << "/" << c.day;
    }
}

class RegionalDateText : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // setlocale returns nullptr when the locale cannot be set, so a machine without it skips
        // the case instead of failing it.
        if (std::setlocale(LC_TIME, GetParam()) == nullptr) {
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
        }
    }
    // Puts LC_TIME back to C so the changed locale does not leak into later tests.
    void TearDown() override { std::setlocale(LC_TIME, "C"); }
};

TEST_P(RegionalDateText, ReadsBackTheMomentItWrote) {
    for (const double date :
         {DateFromParts({2027, 1, 5, 10, 0, 0}), DateFromParts({2026, 12, 31, 23, 59, 59}),
          DateFromParts({2030, 7, 1, 0, 0, 1})}) {
        // Qualified because inside the test body the fixture's name RegionalDateText hides the
        // function.
        const std::string text = pikorino::RegionalDateText(date);
        EXPECT_EQ(ParseRegionalDate(text), date) << text;
    }
}

TEST_P(RegionalDateText, RejectsTextThatIsNotADateInFull) {
    const std::string good = pikorino::RegionalDateText(DateFromParts({2027, 1, 5, 10, 0, 0}));
    // Empty text, a word, trailing junk and a leading weekday are all refused, so a parse must use
    // the whole text.
    for (const std::string& bad :
         {std::string(), std::string("yesterday"), good + "x", std::string("Tue ") + good}) {
        EXPECT_EQ(ParseRegionalDate(bad), std::nullopt) << bad;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, RegionalDateText,
                         testing::Values("C", "ja_JP.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"));

}  // namespace
}  // namespace pikorino
