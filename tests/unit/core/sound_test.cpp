// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "fakes/test_world.h"

namespace pikorino {
namespace {

TEST(PlaySound, ReachesThePlayerOnlyWhileSoundIsOne) {
    // Only the value 1 plays a sound. 0, 2 and -1 all stay silent, so any other non-zero value
    // does not count as on.
    for (const int flag : {0, 1, 2, -1}) {
        fakes::TestWorld w;
        w.state.flg_Sound = static_cast<std::int16_t>(flag);
        w.ctx.PlaySound("\\sound\\food0.wav");
        EXPECT_EQ(w.sound.played.size(), flag == 1 ? 1u : 0u) << flag;
    }
}

}  // namespace
}  // namespace pikorino
