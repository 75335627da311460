// SPDX-License-Identifier: MIT
#include "core/fault.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pikorino {
namespace {

TEST(RunOrEndOnFault, PassesAResultThroughAndEndsTheProcessWithOneLineOnAFault) {
    EXPECT_EQ(RunOrEndOnFault([] { return 7; }), 7);
    // EXPECT_EXIT runs the call in a child process and matches its standard error; the ^ pins the
    // message to the start of the output.
    EXPECT_EXIT(RunOrEndOnFault([]() -> int { throw std::out_of_range("index 9 of 3"); }),
                testing::ExitedWithCode(1), "^pikorino: internal error: index 9 of 3; ending");
    // A thrown value that is no std::exception gets the generic wording.
    EXPECT_EXIT(RunOrEndOnFault([]() -> int { throw 42; }), testing::ExitedWithCode(1),
                "internal error: an exception of unknown type");
}

}  // namespace
}  // namespace pikorino
