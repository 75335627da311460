// SPDX-License-Identifier: MIT
#pragma once

#include "house/folded_picture.h"
#include "house/scene.h"

namespace pikorino {

// The pictures of one slot's house window, decoded once from the program's resources, the
// masked ones folded with their masks, and held for the window's lifetime (the cage items are
// shared by both windows); a picture that is missing is white in its proper size.
class SlotScenePictures {
  public:
    explicit SlotScenePictures(int slot);

    const ScenePictures& Views() const { return scene_.Views(); }

  private:
    FoldedScene scene_;
};

}  // namespace pikorino
