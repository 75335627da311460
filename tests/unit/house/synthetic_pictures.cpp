// SPDX-License-Identifier: MIT
#include "unit/house/synthetic_pictures.h"

#include <algorithm>

namespace pikorino::synthetic {
namespace {

// Nine bits per coordinate, so x and y must stay within 0..511 or they spill into the next field.
constexpr int kCoordBits = 9;
constexpr std::uint32_t kCoordMask = (1u << kCoordBits) - 1;

// The picture is item.cells cells wide, but only the first imageCells cells are encoded; the cells
// to their right stay zero pixels.
TestImage ItemPicture(int picture, const ItemLayout& item, int imageCells) {
    TestImage image(item.cell.width * item.cells, item.cell.height);
    image.Encode(picture, 0, 0, item.cell.width * imageCells, item.cell.height);
    return image;
}

// Hands the pictures over as they stand; they are made in the sizes the layout asks for.
class TestImagePictures final : public DrawnPictures {
  public:
    explicit TestImagePictures(const SyntheticPictures& pictures) : pictures_(pictures) {}

    // The requested cell size is ignored, because the images are already built at the layout's
    // sizes.
    ImageView Picture(DrawnPicture picture, CellSize) override {
        switch (picture) {
            case DrawnPicture::Case:
                return pictures_.pic_case.View();
            case DrawnPicture::Toilet:
                return pictures_.pic_toilet.View();
            case DrawnPicture::Water:
                return pictures_.pic_water.View();
            case DrawnPicture::Food:
                return pictures_.pic_food.View();
            case DrawnPicture::Car:
                return pictures_.pic_car.View();
            case DrawnPicture::House:
                return pictures_.pic_house.View();
        }
        // Reached only for a value outside the listed pictures, and gives an empty view.
        return {};
    }

    // Returns the test image made for that sheet index.
    ImageView HamSheet(int sheet, CellSize) override {
        return pictures_.pic_ham[static_cast<std::size_t>(sheet)].View();
    }

  private:
    // Keeps a reference, not a copy, so the SyntheticPictures must outlive this object.
    const SyntheticPictures& pictures_;
};

}  // namespace

// gtest calls PrintTo to show an Origin in failure messages. Picture numbers below kHam index
// kNames; larger ones print as a hamster sheet number.
void PrintTo(const Origin& o, std::ostream* os) {
    static const char* const kNames[] = {"black", "case", "toilet", "water",
                                         "food",  "car",  "house"};
    if (o.picture == kBlank) {
        *os << "white";
    } else if (o.picture < kHam) {
        *os << kNames[o.picture] << '(' << o.x << ", " << o.y << ')';
    } else {
        *os << "ham" << o.picture - kHam << '(' << o.x << ", " << o.y << ')';
    }
}

// The picture number goes in bits 18 and up, x in bits 9-17 and y in bits 0-8, with kOpaque set.
// For example, x 12 and y 10 give (12 << 9) | 10 = 6154 in the low bits.
std::uint32_t Code(int picture, int x, int y) {
    return kOpaque | static_cast<std::uint32_t>(picture) << (2 * kCoordBits) |
           static_cast<std::uint32_t>(x) << kCoordBits | static_cast<std::uint32_t>(y);
}

// Strips kOpaque first. A white pixel decodes to a default Origin; any other pixel splits back
// into its picture, x and y.
Origin Decode(std::uint32_t pixel) {
    const std::uint32_t rgb = pixel & ~kOpaque;
    if (rgb == (kWhite & ~kOpaque)) {
        return {};
    }
    return {static_cast<int>(rgb >> (2 * kCoordBits)),
            static_cast<int>(rgb >> kCoordBits & kCoordMask), static_cast<int>(rgb & kCoordMask)};
}

// Every pixel starts at zero.
TestImage::TestImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, 0) {}

void TestImage::Fill(int x, int y, int width, int height, std::uint32_t pixel) {
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) {
            Set(col, row, pixel);
        }
    }
}

// Each pixel carries its own coordinates in this image, so a scene pixel decodes to the picture
// and source pixel that landed there.
void TestImage::Encode(int picture, int x, int y, int width, int height) {
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) {
            Set(col, row, Code(picture, col, row));
        }
    }
}

SyntheticPictures::SyntheticPictures(const SceneLayout& layout)
    : layout(layout),
      pic_case(kCaseSize.width, kCaseSize.height),
      pic_toilet(ItemPicture(kToilet, kToiletLayout, 2)),
      pic_water(ItemPicture(kWater, kWaterLayout, 2)),
      pic_food(ItemPicture(kFood, kFoodLayout, 2)),
      pic_car(ItemPicture(kCar, kCarLayout, 1)),
      pic_house(2 * layout.houseCell.width, 3 * layout.houseCell.height) {
    pic_case.Encode(kCase, 0, 0, kCaseSize.width, kCaseSize.height);
    pic_house.Encode(kHouse, 0, 0, layout.houseCell.width, 3 * layout.houseCell.height);
    for (int n = 0; n < layout.sheets; ++n) {
        const SheetLayout& sheet = layout.sheet[static_cast<std::size_t>(n)];
        TestImage& image = pic_ham[static_cast<std::size_t>(n)];
        // Each sheet is twice its cell height. Only the top half is encoded, and the bottom half
        // stays zero.
        image = TestImage(sheet.frames * sheet.cell.width, 2 * sheet.cell.height);
        image.Encode(kHam + n, 0, 0, sheet.frames * sheet.cell.width, sheet.cell.height);
    }
}

// Rebuilds folded_ from the layout and the current test images. ClearSprite or ClearHouseRow
// therefore count only when called before this.
ScenePictures SyntheticPictures::Views() const {
    TestImagePictures drawn(*this);
    return folded_.emplace(layout, drawn).Views();
}

void SyntheticPictures::ClearSprite(int sheet, int frame, int x, int y, int width, int height) {
    const CellSize cell = layout.sheet[static_cast<std::size_t>(sheet)].cell;
    // Frames count from 1, so frame 3 starts two cell widths in.
    const int left = (frame - 1) * cell.width + x;
    TestImage& image = pic_ham[static_cast<std::size_t>(sheet)];
    image.Fill(left, y, width, height, kWhite);
    // The same rectangle is also whitened in the bottom half, one cell height down.
    image.Fill(left, cell.height + y, width, height, kWhite);
}

void SyntheticPictures::ClearHouseRow(int row, int y, int height) {
    const CellSize cell = layout.houseCell;
    // Whitens the band across both cell columns of that house row.
    pic_house.Fill(0, row * cell.height + y, 2 * cell.width, height, kWhite);
}

void PrintTo(const Bounds& b, std::ostream* os) {
    *os << '(' << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ')';
}

Origin At(const Scene& scene, int x, int y) {
    return Decode(scene.Buffer().At(x, y));
}

Bounds BoundsOf(const Scene& scene, int picture) {
    // Starts inverted, with left past the width and right at -1, so a picture that is not found
    // gives left > right. Right and bottom are the last pixel found, inclusive.
    Bounds bounds{kCaseSize.width, kCaseSize.height, -1, -1};
    for (int y = 0; y < kCaseSize.height; ++y) {
        for (int x = 0; x < kCaseSize.width; ++x) {
            if (At(scene, x, y).picture == picture) {
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y),
                          std::max(bounds.right, x), std::max(bounds.bottom, y)};
            }
        }
    }
    return bounds;
}

// Scans only the case-sized area. White pixels add whatever Decode gives for white.
std::set<int> PicturesShown(const Scene& scene) {
    std::set<int> shown;
    for (int y = 0; y < kCaseSize.height; ++y) {
        for (int x = 0; x < kCaseSize.width; ++x) {
            shown.insert(At(scene, x, y).picture);
        }
    }
    return shown;
}

}  // namespace pikorino::synthetic
