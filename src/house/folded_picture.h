// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "house/image_view.h"
#include "house/scene.h"
#include "house/scene_layout.h"

namespace pikorino {

// A picture that owns its pixels.
class OwnedPicture {
  public:
    OwnedPicture() = default;
    OwnedPicture(int width, int height);

    ImageView View() const { return {pixels_.data(), width_, height_, width_}; }
    MutableImageView View() { return {pixels_.data(), width_, height_, width_}; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// The pictures a scene is loaded from, apart from the hamster's sheets.
enum class DrawnPicture { Case, Toilet, Water, Food, Car, House };

// Hands out a scene's pictures as drawn, one at a time, each asked for in the size the layout
// gives it; a view need stay valid only until the next call.
class DrawnPictures {
  public:
    virtual ~DrawnPictures() = default;
    virtual ImageView Picture(DrawnPicture picture, CellSize size) = 0;
    virtual ImageView HamSheet(int sheet, CellSize size) = 0;
};

// The toilet as drawn (it has no mask) and the bottle, dish and wheel folded: they look the same
// in both cages, so both windows can share one.
struct CageItemPictures {
    explicit CageItemPictures(DrawnPictures& drawn);

    OwnedPicture toilet;
    OwnedPicture water;
    OwnedPicture food;
    OwnedPicture car;
};

// Every picture one scene composes from, as the program keeps them: the case and the toilet as
// drawn, the hamster's sheets (one row of frames each), the house (one column of rows), the
// bottle, the dish and the wheel (their image cells) folded with their masks (see FoldMask).
class FoldedScene {
  public:
    // The cage items are read from drawn as well.
    FoldedScene(const SceneLayout& layout, DrawnPictures& drawn);
    // The cage items are shared; drawn is asked only for the case, the house and the sheets.
    FoldedScene(const SceneLayout& layout, DrawnPictures& drawn,
                std::shared_ptr<const CageItemPictures> items);
    // The views point into this object.
    FoldedScene(const FoldedScene&) = delete;
    FoldedScene& operator=(const FoldedScene&) = delete;

    const ScenePictures& Views() const { return views_; }

  private:
    std::shared_ptr<const CageItemPictures> items_;
    OwnedPicture case_;
    OwnedPicture house_;
    std::array<OwnedPicture, kMaxSheets> ham_;
    ScenePictures views_;
};

}  // namespace pikorino
