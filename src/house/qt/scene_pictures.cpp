// SPDX-License-Identifier: MIT
#include "house/qt/scene_pictures.h"

#include <QImage>
#include <QString>

#include <memory>

namespace pikorino {
namespace {

// Decodes one compiled-in picture at a time, the cage items from the cage folder and the rest
// from the slot's own.
class ResourcePictures final : public DrawnPictures {
  public:
    // Slot 1 reads from slot1 and any other slot number from slot2.
    explicit ResourcePictures(int slot)
        : slotFolder_(QStringLiteral(":/cage/slot%1/").arg(slot == 1 ? 1 : 2)) {}

    ImageView Picture(DrawnPicture picture, CellSize size) override {
        switch (picture) {
            case DrawnPicture::Case:
                return Load(slotFolder_ + QStringLiteral("case.png"), size);
            case DrawnPicture::House:
                return Load(slotFolder_ + QStringLiteral("house.png"), size);
            case DrawnPicture::Toilet:
                return Load(QStringLiteral(":/cage/toilet.png"), size);
            case DrawnPicture::Water:
                return Load(QStringLiteral(":/cage/water.png"), size);
            case DrawnPicture::Food:
                return Load(QStringLiteral(":/cage/food.png"), size);
            case DrawnPicture::Car:
                return Load(QStringLiteral(":/cage/car.png"), size);
        }
        // A value outside the listed pictures gives an empty view.
        return {};
    }

    ImageView HamSheet(int sheet, CellSize size) override {
        // The sheet number is padded to two digits: sheet 3 loads "ham03.png" from the slot
        // folder.
        return Load(slotFolder_ + QStringLiteral("ham%1.png").arg(sheet, 2, 10, QLatin1Char('0')),
                    size);
    }

  private:
    ImageView Load(const QString& path, CellSize size) {
        // The previous picture is released before the next decode, so each call invalidates the
        // view returned by the one before.
        image_ = QImage();
        const QImage image(path);
        if (image.isNull()) {
            // A missing or unreadable resource becomes a white picture of the size asked for, so
            // drawing can go on.
            image_ = QImage(size.width, size.height, QImage::Format_RGB32);
            image_.fill(Qt::white);
        } else {
            image_ = image.convertToFormat(QImage::Format_RGB32);
        }
        // The stride is given in pixels, bytesPerLine divided by 4, as the views require.
        return {reinterpret_cast<const std::uint32_t*>(image_.constBits()), image_.width(),
                image_.height(), static_cast<int>(image_.bytesPerLine() / 4)};
    }

    QString slotFolder_;
    // The latest picture, which the view handed out points into.
    QImage image_;
};

std::shared_ptr<const CageItemPictures> SharedCageItems(DrawnPictures& drawn) {
    // Only a weak reference is kept: the items are built once and shared while any window holds
    // them, and rebuilt by the next call after all holders release them.
    static std::weak_ptr<const CageItemPictures> shared;
    std::shared_ptr<const CageItemPictures> items = shared.lock();
    if (!items) {
        items = std::make_shared<const CageItemPictures>(drawn);
        shared = items;
    }
    return items;
}

FoldedScene LoadScene(int slot) {
    // drawn lives only for this call, so every view it hands out is used while the FoldedScene is
    // being built.
    ResourcePictures drawn(slot);
    return FoldedScene(SceneLayoutOf(slot), drawn, SharedCageItems(drawn));
}

}  // namespace

SlotScenePictures::SlotScenePictures(int slot) : scene_(LoadScene(slot)) {}

}  // namespace pikorino
