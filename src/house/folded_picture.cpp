// SPDX-License-Identifier: MIT
#include "house/folded_picture.h"

#include <algorithm>
#include <utility>

#include "house/raster_ops.h"

namespace pikorino {
namespace {

// An item's picture is its cells side by side. For example, three cells 32 wide make a picture 96
// wide.
ImageView ReadItem(DrawnPictures& drawn, DrawnPicture picture, const ItemLayout& item) {
    return drawn.Picture(picture, {item.cells * item.cell.width, item.cell.height});
}

// A drawn view stays valid only until the next call to drawn, so its pixels are copied row by row
// into storage this object owns.
OwnedPicture Copy(ImageView drawn) {
    OwnedPicture copy(drawn.width, drawn.height);
    const MutableImageView out = copy.View();
    for (int y = 0; y < drawn.height; ++y) {
        std::copy_n(drawn.Row(y), drawn.width, out.Row(y));
    }
    return copy;
}

// A sprite sheet (frames in the top row, each frame's mask below it) as one row of frames.
OwnedPicture FoldSheet(ImageView sheet, SheetLayout layout) {
    // Frame n takes its image from (n·w, 0) and its mask from just below it at (n·w, h), and lands
    // at (n·w, 0).
    const CellSize cell = layout.cell;
    OwnedPicture folded(layout.frames * cell.width, cell.height);
    for (int frame = 0; frame < layout.frames; ++frame) {
        const int x = frame * cell.width;
        FoldMask(folded.View(), x, 0, cell.width, cell.height, sheet, x, cell.height, x, 0);
    }
    return folded;
}

// The house picture (three rows of an image cell beside its mask cell) as one column.
OwnedPicture FoldHouse(ImageView house, CellSize cell) {
    // Row n takes its image from (0, n·h) and its mask from the cell beside it at (w, n·h).
    OwnedPicture folded(cell.width, 3 * cell.height);
    for (int row = 0; row < 3; ++row) {
        const int y = row * cell.height;
        FoldMask(folded.View(), 0, y, cell.width, cell.height, house, cell.width, y, 0, y);
    }
    return folded;
}

// A prop whose last cell masks every image cell before it, as its image cells alone.
OwnedPicture FoldProp(ImageView prop, const ItemLayout& layout) {
    const CellSize cell = layout.cell;
    // Every image cell is folded with the same last cell. For example, with three cells the two
    // images at x = 0 and x = w both use the mask at x = 2w.
    const int images = layout.cells - 1;
    OwnedPicture folded(images * cell.width, cell.height);
    for (int n = 0; n < images; ++n) {
        const int x = n * cell.width;
        FoldMask(folded.View(), x, 0, cell.width, cell.height, prop, images * cell.width, 0, x, 0);
    }
    return folded;
}

}  // namespace

// Pixels start as kSeeThrough, so any area FoldMask does not write stays see-through.
OwnedPicture::OwnedPicture(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, kSeeThrough) {}

// Members are built in declaration order: toilet, water, food, car. Each view from drawn is copied
// or folded before the next Picture call replaces it.
CageItemPictures::CageItemPictures(DrawnPictures& drawn)
    : toilet(Copy(ReadItem(drawn, DrawnPicture::Toilet, kToiletLayout))),
      water(FoldProp(ReadItem(drawn, DrawnPicture::Water, kWaterLayout), kWaterLayout)),
      food(FoldProp(ReadItem(drawn, DrawnPicture::Food, kFoodLayout), kFoodLayout)),
      car(FoldProp(ReadItem(drawn, DrawnPicture::Car, kCarLayout), kCarLayout)) {}

FoldedScene::FoldedScene(const SceneLayout& layout, DrawnPictures& drawn)
    : FoldedScene(layout, drawn, std::make_shared<const CageItemPictures>(drawn)) {}

// items_, case_ and house_ are built in declaration order. Each drawn view is consumed before the
// next request to drawn.
FoldedScene::FoldedScene(const SceneLayout& layout, DrawnPictures& drawn,
                         std::shared_ptr<const CageItemPictures> items)
    : items_(std::move(items)),
      case_(Copy(drawn.Picture(DrawnPicture::Case, kCaseSize))),
      house_(FoldHouse(drawn.Picture(DrawnPicture::House,
                                     {2 * layout.houseCell.width, 3 * layout.houseCell.height}),
                       layout.houseCell)) {
    // Only layout.sheets entries are filled, and the rest stay as empty pictures. Each drawn sheet
    // is twice the cell height because a mask row sits below the frames.
    for (int n = 0; n < layout.sheets; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const SheetLayout& sheet = layout.sheet[i];
        ham_[i] = FoldSheet(
            drawn.HamSheet(n, {sheet.frames * sheet.cell.width, 2 * sheet.cell.height}), sheet);
    }
    // The views are taken only after every picture is in place. They point into this object and
    // into the shared items, which items_ keeps alive.
    views_ = {case_.View(),        items_->toilet.View(), items_->water.View(),
              items_->food.View(), items_->car.View(),    house_.View()};
    // All kMaxSheets views are set, and any unused sheet gives an empty view.
    for (std::size_t n = 0; n < ham_.size(); ++n) {
        views_.pic_ham[n] = ham_[n].View();
    }
}

}  // namespace pikorino
