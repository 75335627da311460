// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "unit/cage/cage_rig.h"

namespace pikorino::cage_test {
namespace {

// Where a walk onto the floor starts, read off the cage: free lattice cells below the back wall,
// but in the house door only the rows from which 16-pixel steps down lead out over its front
// edge (88, 104, 120); from 96 and 112 every step down ends on that edge.
bool WalkStartsAt(int x, int y) {
    const bool inDoor = x >= 200 && x <= 216 && y < 128;
    return x % 8 == 0 && y % 8 == 0 && y > 80 && BuiltCageMap().At(x, y) == 0 &&
           (!inDoor || (y - 88) % 16 == 0);
}

struct SetDown {
    const char* name;
    int slot;
    // Puts the hamster where it is let go at (x, y) and lets the engine set it down.
    std::function<void(CageRig&, int x, int y)> run;
    // Whether a hamster let go where a walk starts stays there.
    bool staysOnAStart;
};

void Put(CageRig& rig, int x, int y) {
    rig.pet.PosX = static_cast<std::int16_t>(x);
    rig.pet.PosY = static_cast<std::int16_t>(y);
}

void Click(CageRig& rig, PlayCaption caption, int x, int y) {
    rig.engine.SetCommand4Caption(caption);
    Put(rig, x, y);
    rig.engine.Command4_Click();
}

const SetDown kSetDowns[] = {
    {"play stopped", 1, [](CageRig& r, int x, int y) { Click(r, PlayCaption::Stop, x, y); }, true},
    {"brought back", 1, [](CageRig& r, int x, int y) { Click(r, PlayCaption::BringBack, x, y); },
     true},
    {"came home by itself", 2,
     [](CageRig& r, int x, int y) {
         Put(r, x, y);
         r.engine.CameHome();
     },
     true},
    // Hanging 48 pixels below the hand, it lets go and falls those 48 pixels.
    {"dropped from the hand", 2,
     [](CageRig& r, int x, int y) {
         Put(r, x, y + 48);
         r.engine.PlayState = static_cast<std::int16_t>(PlayReaction::LetGo);
         r.engine.PlayHalf = 1;
         r.engine.Timer5_Tick();
     },
     false},
};

// Every place around the back wall and the house door, on and off the lattice.
void ForEachPlace(const std::function<void(int, int)>& visit) {
    for (int y = 0; y <= 88; y += 4) {
        for (int x = 0; x <= 272; x += 4) {
            visit(x, y);
        }
    }
    for (int y = 64; y <= 136; y += 4) {
        for (int x = 192; x <= 224; x += 4) {
            visit(x, y);
        }
    }
}

TEST(SetDown, TheHamsterIsSetDownOnlyWhereAWalkStarts) {
    for (const SetDown& s : kSetDowns) {
        ForEachPlace([&](int x, int y) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(x) + "," +
                         std::to_string(y));
            CageRig rig(s.slot);
            rig.OnlyTimers({});
            s.run(rig, x, y);
            EXPECT_TRUE(WalkStartsAt(rig.pet.PosX, rig.pet.PosY))
                << "set down at " << rig.pet.PosX << "," << rig.pet.PosY;
            if (s.staysOnAStart && WalkStartsAt(x, y)) {
                EXPECT_EQ(rig.pet.PosX, x);
                EXPECT_EQ(rig.pet.PosY, y);
            }
        });
    }
}

}  // namespace
}  // namespace pikorino::cage_test
