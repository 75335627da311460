// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace pikorino {

// Pixels are 0xAARRGGBB words as QImage::Format_RGB32 stores them; only the 24 RGB bits carry
// colour, and every pixel the raster operations write has 0xFF in its top byte.
inline constexpr std::uint32_t kOpaque = 0xFF000000u;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// A non-owning window onto someone else's pixels; stride is counted in pixels, not bytes.
template <typename Pixel>
struct BasicImageView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    Pixel& At(int x, int y) const { return Row(y)[x]; }

    // A writable view reads as a read-only one wherever one is asked for.
    operator BasicImageView<const Pixel>() const { return {pixels, width, height, stride}; }
};

using ImageView = BasicImageView<const std::uint32_t>;
using MutableImageView = BasicImageView<std::uint32_t>;

}  // namespace pikorino
