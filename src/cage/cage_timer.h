// SPDX-License-Identifier: MIT
#pragma once

namespace pikorino {

// The behaviour timers of a house window by their number on the window. Unscoped: the window
// goes through its timers by number.
enum CageTimer : int {
    DecisionTimer = 1,   // Timer1
    AnimationTimer = 2,  // Timer2
    WalkTimer = 3,       // Timer3
    HouseTimer = 4,      // Timer4: into and out of the house
    FollowTimer = 5,     // Timer5: play, the friendly hamster
    FleeTimer = 6,       // Timer6: play, the shy hamster
};

}  // namespace pikorino
