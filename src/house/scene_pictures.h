#pragma once

#include <QImage>

#include <array>
#include <memory>

#include "house/folded_picture.h"
#include "house/scene.h"

namespace pikorino {

// The toilet, bottle, dish and wheel, which look the same in both cages.
struct CageItemPictures {
    QImage toilet;
    FoldedPicture water;
    FoldedPicture food;
    FoldedPicture car;
};

// The pictures of one slot's house window, decoded once from the program's resources, the
// masked ones folded with their masks, and held for the window's lifetime (the cage items are
// shared by both windows); a picture that is missing is white in its proper size.
class SlotScenePictures {
  public:
    explicit SlotScenePictures(int slot);
    // The views point into these images.
    SlotScenePictures(const SlotScenePictures&) = delete;
    SlotScenePictures& operator=(const SlotScenePictures&) = delete;

    const ScenePictures& Views() const { return views_; }

  private:
    QImage case_;
    std::shared_ptr<const CageItemPictures> items_;
    FoldedPicture house_;
    std::array<FoldedPicture, kMaxSheets> ham_;
    ScenePictures views_;
};

}  // namespace pikorino
