#pragma once

#include <cstdint>
#include <vector>

#include "house/image_view.h"
#include "house/scene.h"
#include "house/scene_layout.h"

namespace pikorino {

// A picture whose masked cells are folded into their images (see FoldMask); it owns its pixels.
class FoldedPicture {
  public:
    FoldedPicture() = default;
    FoldedPicture(int width, int height);

    ImageView View() const { return {pixels_.data(), width_, height_, width_}; }
    MutableImageView View() { return {pixels_.data(), width_, height_, width_}; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// A sprite sheet (frames in the top row, each frame's mask below it) as one row of frames.
FoldedPicture FoldSheet(ImageView sheet, SheetLayout layout);
// The house picture (three rows of an image cell beside its mask cell) as one column.
FoldedPicture FoldHouse(ImageView house, CellSize cell);
// A prop whose last cell masks every image cell before it, as its image cells alone.
FoldedPicture FoldProp(ImageView prop, const ItemLayout& layout);

// Every picture of a scene as drawn, the masked ones folded; the case and the toilet are the
// drawn ones, which must outlive this.
class FoldedScene {
  public:
    FoldedScene(const SceneLayout& layout, const ScenePictures& drawn);
    // The views point into this object.
    FoldedScene(const FoldedScene&) = delete;
    FoldedScene& operator=(const FoldedScene&) = delete;

    const ScenePictures& Views() const { return views_; }

  private:
    FoldedPicture water_, food_, car_, house_;
    std::array<FoldedPicture, kMaxSheets> ham_;
    ScenePictures views_;
};

}  // namespace pikorino
