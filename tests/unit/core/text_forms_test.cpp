// SPDX-License-Identifier: MIT
#include "core/text_forms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pikorino {
namespace {

struct FlagCase {
    const char* text;
    std::optional<bool> expected;
};

// Words are read in any case with surrounding spaces ignored. Numbers read as true when non-zero,
// so "0.0" is false and "2.5" is true. Partial words, empty text and "#TRUE#" are rejected.
TEST(FlagTextForm, ReadsWordsInAnyCaseAndNumbersAndRejectsTheRest) {
    const FlagCase cases[] = {
        {"True", true},
        {"FALSE", false},
        {"tRuE", true},
        {" false ", false},
        {"0", false},
        {"-1", true},
        {"2.5", true},
        {"0.0", false},
        {"", std::nullopt},
        {"yes", std::nullopt},
        {"Truee", std::nullopt},
        {"#TRUE#", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseFlag(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(FlagText(true), "True");
    EXPECT_EQ(FlagText(false), "False");
}

struct WholeCase {
    const char* text;
    std::optional<double> expected;
};

// Halves round to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -0.5 gives 0. Surrounding
// spaces and a leading plus are accepted. Hex, inf, nan, doubled signs, inner spaces, trailing
// letters and out-of-range exponents all give nullopt.
TEST(WholeNumberTextForm, RoundsHalvesToEvenAndRejectsWhatIsNotANumber) {
    const WholeCase cases[] = {
        {"1000", 1000},
        {"-12", -12},
        {"+7", 7},
        {" 42 ", 42},
        {"2.5", 2},
        {"3.5", 4},
        {"-0.5", 0},
        {"-2.5", -2},
        {"1e3", 1000},
        {".5", 0},
        {"1.5", 2},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
        {"1 2", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseWhole(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(WholeText(-1000), "-1000");
}

// A whole coordinate is written without a trailing ".0". 1234.25 comes back exactly through
// ParseNumber, so positions survive a save and load.
TEST(WindowCoordinateTextForm, KeepsAFractionAndReadsItBack) {
    EXPECT_EQ(CoordText(7687.5), "7687.5");
    EXPECT_EQ(CoordText(-30), "-30");
    EXPECT_EQ(ParseNumber(CoordText(1234.25)), 1234.25);
}

}  // namespace
}  // namespace pikorino
