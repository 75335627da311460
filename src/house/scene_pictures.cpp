/*
 * Loads one slot's house-window pictures from the program's resources as 32-bit RGB, folds the
 * masked ones and keeps them in members, then fills views_ with views into those images, so the
 * object must outlive any Scene built from Views(). The toilet, bottle, dish and wheel are loaded
 * once and shared through a weak pointer among the objects alive at the same time.
 */
#include "house/scene_pictures.h"

#include <QString>

namespace pikorino {
namespace {

// An unreadable file gives a white image of the expected size; a readable one keeps its own size.
QImage Load(const QString& path, int width, int height) {
    const QImage image(path);
    if (image.isNull()) {
        QImage blank(width, height, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadItem(const QString& path, const ItemLayout& item) {
    return Load(path, item.cell.width * item.cells, item.cell.height);
}

// Stride in pixels, since RGB32 has four bytes per pixel. The view does not own the image.
ImageView ViewOf(const QImage& image) {
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
            image.height(), static_cast<int>(image.bytesPerLine() / 4)};
}

FoldedPicture LoadProp(const QString& path, const ItemLayout& item) {
    return FoldProp(ViewOf(LoadItem(path, item)), item);
}

// While any holder keeps the items alive, a second window gets the same ones; once all are
// released, the next call loads them afresh.
std::shared_ptr<const CageItemPictures> SharedCageItems() {
    static std::weak_ptr<const CageItemPictures> shared;
    std::shared_ptr<const CageItemPictures> items = shared.lock();
    if (!items) {
        items = std::make_shared<const CageItemPictures>(
            CageItemPictures{LoadItem(QStringLiteral(":/cage/toilet.png"), kToiletLayout),
                             LoadProp(QStringLiteral(":/cage/water.png"), kWaterLayout),
                             LoadProp(QStringLiteral(":/cage/food.png"), kFoodLayout),
                             LoadProp(QStringLiteral(":/cage/car.png"), kCarLayout)});
        shared = items;
    }
    return items;
}

}  // namespace

SlotScenePictures::SlotScenePictures(int slot) {
    const SceneLayout& layout = SceneLayoutOf(slot);
    const QString folder = QStringLiteral(":/cage/slot%1/").arg(slot == 1 ? 1 : 2);
    case_ = Load(folder + QStringLiteral("case.png"), kCaseSize.width, kCaseSize.height);
    items_ = SharedCageItems();
    house_ = FoldHouse(ViewOf(Load(folder + QStringLiteral("house.png"), 2 * layout.houseCell.width,
                                   3 * layout.houseCell.height)),
                       layout.houseCell);
    for (int n = 0; n < layout.sheets; ++n) {
        const SheetLayout& sheet = layout.sheet[static_cast<std::size_t>(n)];
        // Two-digit names: sheet 5 is ham05.png, with the frames side by side over their masks.
        const QImage drawn =
            Load(folder + QStringLiteral("ham%1.png").arg(n, 2, 10, QLatin1Char('0')),
                 sheet.frames * sheet.cell.width, 2 * sheet.cell.height);
        ham_[static_cast<std::size_t>(n)] = FoldSheet(ViewOf(drawn), sheet);
    }

    views_.pic_case = ViewOf(case_);
    views_.pic_toilet = ViewOf(items_->toilet);
    views_.pic_water = items_->water.View();
    views_.pic_food = items_->food.View();
    views_.pic_car = items_->car.View();
    views_.pic_house = house_.View();
    for (std::size_t n = 0; n < ham_.size(); ++n) {
        views_.pic_ham[n] = ham_[n].View();
    }
}

}  // namespace pikorino
