#include "house/folded_picture.h"

#include "house/raster_ops.h"

namespace pikorino {

FoldedPicture::FoldedPicture(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, kSeeThrough) {}

FoldedPicture FoldSheet(ImageView sheet, SheetLayout layout) {
    const CellSize cell = layout.cell;
    FoldedPicture folded(layout.frames * cell.width, cell.height);
    for (int frame = 0; frame < layout.frames; ++frame) {
        const int x = frame * cell.width;
        FoldMask(folded.View(), x, 0, cell.width, cell.height, sheet, x, cell.height, x, 0);
    }
    return folded;
}

FoldedPicture FoldHouse(ImageView house, CellSize cell) {
    FoldedPicture folded(cell.width, 3 * cell.height);
    for (int row = 0; row < 3; ++row) {
        const int y = row * cell.height;
        FoldMask(folded.View(), 0, y, cell.width, cell.height, house, cell.width, y, 0, y);
    }
    return folded;
}

FoldedPicture FoldProp(ImageView prop, const ItemLayout& layout) {
    const CellSize cell = layout.cell;
    const int images = layout.cells - 1;
    FoldedPicture folded(images * cell.width, cell.height);
    for (int n = 0; n < images; ++n) {
        const int x = n * cell.width;
        FoldMask(folded.View(), x, 0, cell.width, cell.height, prop, images * cell.width, 0, x, 0);
    }
    return folded;
}

FoldedScene::FoldedScene(const SceneLayout& layout, const ScenePictures& drawn)
    : water_(FoldProp(drawn.pic_water, kWaterLayout)),
      food_(FoldProp(drawn.pic_food, kFoodLayout)),
      car_(FoldProp(drawn.pic_car, kCarLayout)),
      house_(FoldHouse(drawn.pic_house, layout.houseCell)),
      views_{drawn.pic_case, drawn.pic_toilet, water_.View(),
             food_.View(),   car_.View(),      house_.View()} {
    for (int n = 0; n < layout.sheets; ++n) {
        const auto i = static_cast<std::size_t>(n);
        ham_[i] = FoldSheet(drawn.pic_ham[i], layout.sheet[i]);
        views_.pic_ham[i] = ham_[i].View();
    }
}

}  // namespace pikorino
