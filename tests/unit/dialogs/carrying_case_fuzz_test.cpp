// SPDX-License-Identifier: MIT
#include "carrying_case_fuzz.h"

#include <gtest/gtest.h>

#include "case_fixtures.h"

namespace pikorino {
namespace {

// A few hand-picked seeds beside the fixtures: non-canonical forms the reader takes and the
// writer would put differently.
TEST(CarryingCaseFuzzEntry, RoundTripHoldsForTheFixturesAndNonCanonicalForms) {
    std::vector<std::string> inputs;
    for (const auto& fixture : fixtures::CaseFixtures()) {
        inputs.push_back(fixtures::ReadCaseFixture(fixture.file));
    }
    const std::string blank =
        "#FALSE#,\"\",0,0,0,#00:00:00#,#00:00:00#,#00:00:00#,#00:00:00#,#00:00:00#,#FALSE#,"
        "#FALSE#,#FALSE#,0\r\n";
    inputs.push_back(
        "#TRUE#,\"a\r\nb\",-0,007,0,#1899-12-30 10:00:00#,#2027-01-05 00:00:00#,#0000-01-01#,"
        "#9999-12-31 23:59:59#,#1899-12-30#,#TRUE#,#TRUE#,#TRUE#,1\r\n" +
        blank);
    inputs.push_back("\xEF\xBB\xBF" + blank + blank);
    for (const auto& input : inputs) {
        EXPECT_TRUE(CarryingCaseRoundTripHolds(input)) << input;
    }
    EXPECT_TRUE(DecodeCarryingCase(inputs[3])) << "the non-canonical seed must read";
}

}  // namespace
}  // namespace pikorino
