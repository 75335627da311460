// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "house/folded_picture.h"
#include "house/scene.h"

namespace pikorino::synthetic {

// Picture numbers in the pixel code; sheet n of the hamster is kHam + n.
enum Picture : int {
    kBlack = 0,
    kCase = 1,
    kToilet,
    kWater,
    kFood,
    kCar,
    kHouse,
    kHam,
    kBlank = 31
};

// Where a scene pixel came from: a picture and the pixel of it that was drawn there.
struct Origin {
    int picture = kBlank;
    int x = 0;
    int y = 0;
    bool operator==(const Origin&) const = default;
};
void PrintTo(const Origin& o, std::ostream* os);

// Image pixels carry their own picture number and coordinates, so any pixel of a composed scene
// tells which cell landed where.
std::uint32_t Code(int picture, int x, int y);
Origin Decode(std::uint32_t pixel);

class TestImage {
  public:
    TestImage() = default;
    TestImage(int width, int height);

    ImageView View() const { return {pixels_.data(), width_, height_, width_}; }
    void Set(int x, int y, std::uint32_t pixel) { pixels_[Index(x, y)] = pixel; }
    void Fill(int x, int y, int width, int height, std::uint32_t pixel);
    // Each pixel of the rectangle gets its own code.
    void Encode(int picture, int x, int y, int width, int height);

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Every picture of a slot in its real size as drawn: image cells coded, masks black (fully
// opaque). Views() loads them through the program's own folding, as it loads its resources.
struct SyntheticPictures {
    explicit SyntheticPictures(const SceneLayout& layout);
    ScenePictures Views() const;
    // A see-through patch: white in an image cell and in its mask.
    void ClearSprite(int sheet, int frame, int x, int y, int width, int height);
    void ClearHouseRow(int row, int y, int height);

    SceneLayout layout;
    TestImage pic_case, pic_toilet, pic_water, pic_food, pic_car, pic_house;
    std::array<TestImage, kMaxSheets> pic_ham;

  private:
    // What the latest Views() points into.
    mutable std::optional<FoldedScene> folded_;
};

// The smallest rectangle, right and bottom inclusive, holding every visible pixel of a picture.
struct Bounds {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool operator==(const Bounds&) const = default;
};
void PrintTo(const Bounds& b, std::ostream* os);

Origin At(const Scene& scene, int x, int y);
Bounds BoundsOf(const Scene& scene, int picture);
// The picture numbers that show anywhere in the visible cage.
std::set<int> PicturesShown(const Scene& scene);

}  // namespace pikorino::synthetic
