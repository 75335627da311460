// SPDX-License-Identifier: MIT
#include "dialogs/carrying_case_codec.h"

#include <gtest/gtest.h>

#include <tuple>

#include "case_fixtures.h"

namespace pikorino {
namespace {

using fixtures::At;

// Each fixture must encode to exactly the bytes on disk and decode back to the same slots, so the
// fixture files fix the format in both directions.
TEST(CarryingCaseCodec, WritesAndReadsTheFixtureFilesByteForByte) {
    for (const auto& fixture : fixtures::CaseFixtures()) {
        SCOPED_TRACE(fixture.file);
        const std::string bytes = fixtures::ReadCaseFixture(fixture.file);
        EXPECT_EQ(EncodeCarryingCase(fixture.slots), bytes);
        EXPECT_EQ(DecodeCarryingCase(bytes), fixture.slots);
    }
}

// Throws instead of returning the text unchanged, so a case whose pattern no longer appears is
// reported as such and not as a decode that unexpectedly succeeds.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::logic_error("case does not apply: " + std::string(from));
    }
    return text.replace(at, from.size(), to);
}

// Fourteen fields: a flag, a quoted name, three integers, five dates inside number signs (date and
// time, or date alone), three flags and an integer.
const std::string kLine1 =
    "#TRUE#,\"Hammy\",1500,120,42,#2026-11-24 09:15:00#,#2027-01-04 21:30:05#,#2027-01-05#,"
    "#2027-01-04 23:59:59#,#2027-01-05 08:00:00#,#TRUE#,#FALSE#,#TRUE#,37";
// A blank slot, whose dates are written as a time alone.
const std::string kLine2 =
    "#FALSE#,\"\",0,0,0,#00:00:00#,#00:00:00#,#00:00:00#,#00:00:00#,#00:00:00#,#FALSE#,#FALSE#,"
    "#FALSE#,0";
const std::string kCrLf = "\r\n";
// UTF-8 byte order mark; the last two malformed cases show that a file starting with it has its
// name bytes checked as UTF-8 rather than as CP932.
const std::string kBom = "\xEF\xBB\xBF";

// Line 1 altered, line 2 intact.
std::string WithLine1(std::string_view from, std::string_view to) {
    return Replaced(kLine1, from, to) + kCrLf + kLine2 + kCrLf;
}

struct MalformedCase {
    const char* what;
    std::string bytes;
};

TEST(CarryingCaseCodec, RejectsAnythingButTwoCompleteLinesOfFourteenValidFields) {
    ASSERT_TRUE(DecodeCarryingCase(kLine1 + kCrLf + kLine2 + kCrLf)) << "the base case must read";
    const MalformedCase cases[] = {
        {"empty file", ""},
        {"one line", kLine1 + kCrLf},
        {"three lines", kLine1 + kCrLf + kLine2 + kCrLf + kLine2 + kCrLf},
        {"an empty third line", kLine1 + kCrLf + kLine2 + kCrLf + kCrLf},
        {"last line not ended", kLine1 + kCrLf + kLine2},
        {"lines ended by LF alone", kLine1 + "\n" + kLine2 + "\n"},
        {"13 fields", WithLine1(",#TRUE#,37", ",#TRUE#")},
        {"15 fields", WithLine1(",#TRUE#,37", ",#TRUE#,37,0")},
        {"flag not in capitals", WithLine1("#TRUE#,\"", "#True#,\"")},
        {"flag without number signs", WithLine1("#TRUE#,\"", "TRUE,\"")},
        {"name without quotation marks", WithLine1("\"Hammy\"", "Hammy")},
        {"name never closed", WithLine1("\"Hammy\"", "\"Hammy")},
        {"text after the closing mark", WithLine1("\"Hammy\"", "\"Hammy\"x")},
        {"number with a blank", WithLine1(",1500,", ", 1500,")},
        {"number with a plus sign", WithLine1(",1500,", ",+1500,")},
        {"number with a fraction", WithLine1(",120,", ",120.5,")},
        {"number past 32 bits", WithLine1(",1500,", ",2147483648,")},
        {"empty number", WithLine1(",42,", ",,")},
        {"month 13", WithLine1("2026-11-24", "2026-13-24")},
        {"30 February", WithLine1("2026-11-24", "2026-02-30")},
        {"hour 24", WithLine1("09:15:00", "24:15:00")},
        {"second 60", WithLine1("09:15:00", "09:15:60")},
        {"one-digit day", WithLine1("#2027-01-05#", "#2027-01-5#")},
        {"date not closed", WithLine1("#2027-01-05#,", "#2027-01-05,")},
        {"date and time joined by T", WithLine1("2026-11-24 09:15:00", "2026-11-24T09:15:00")},
        {"date in the regional form", WithLine1("#2026-11-24 09:15:00#", "#11/24/26 09:15:00#")},
        {"flag where a date belongs", WithLine1("#2027-01-05#", "#TRUE#")},
        {"byte that is not CP932", WithLine1("Hammy", "Ham\x80my")},
        {"lead byte without its second byte", WithLine1("Hammy\"", "Hammy\x81\"")},
        {"overlong UTF-8 after the mark", kBom + WithLine1("Hammy", "Ham\xC0\xAFmy")},
        {"UTF-8 surrogate after the mark", kBom + WithLine1("Hammy", "Ham\xED\xA0\x80my")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeCarryingCase(c.bytes), std::nullopt) << c.what;
    }
}

struct NameCase {
    const char* name;
    bool needsUtf8;
};

// Names CP932 can hold are written with no mark; any other name makes the file start with the byte
// order mark; either way decoding gives back the same slots.
TEST(CarryingCaseCodec, FallsBackToUtf8ForNamesCp932CannotHoldAndDoublesQuotationMarks) {
    const NameCase cases[] = {
        {"ハムちゃん", false}, {"say \"hi\"", false}, {"\"", false},  {"a,b", false}, {"", false},
        {"🐹", true},           {"햄스터", true},      {"¥100", true}, {"〜", true},   {"−1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CarriedSlots slots;
        slots[1].flg_Game = true;
        slots[1].ham_Name = c.name;
        const std::string bytes = EncodeCarryingCase(slots);
        EXPECT_EQ(bytes.starts_with(kBom), c.needsUtf8);
        EXPECT_EQ(DecodeCarryingCase(bytes), slots);
    }
    // In a free slot the flag is #FALSE# but the name is still written, with each inner quotation
    // mark doubled.
    CarriedSlots quoted;
    quoted[0].ham_Name = "say \"hi\"";
    EXPECT_NE(EncodeCarryingCase(quoted).find("#FALSE#,\"say \"\"hi\"\"\","), std::string::npos);
}

// Compares calendar parts down to the second rather than the raw doubles, so fractions below a
// second are not part of the check; the odd step varies the fraction of each value across the
// range.
TEST(CarryingCaseCodec, EveryDateComesBackToTheSecond) {
    for (double date = At(1850, 1, 1, 13, 7, 41); date < At(2200, 1, 1); date += 3.1415926) {
        CarriedSlots slots;
        slots[0].Lastdate3[2] = date;
        const auto back = DecodeCarryingCase(EncodeCarryingCase(slots));
        ASSERT_TRUE(back) << date;
        const DateParts want = PartsFromDate(date);
        const DateParts got = PartsFromDate((*back)[0].Lastdate3[2]);
        ASSERT_EQ(std::tie(got.year, got.month, got.day, got.hour, got.minute, got.second),
                  std::tie(want.year, want.month, want.day, want.hour, want.minute, want.second))
            << date;
    }
}

}  // namespace
}  // namespace pikorino
