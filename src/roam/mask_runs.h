// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace pikorino {

// One horizontal stretch of the animal in one row of a frame; Right is exclusive, Bottom
// equals Top.
struct MaskRun {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend bool operator==(const MaskRun&, const MaskRun&) = default;
};

// A rectangle of the window's outline as x, y, width, height.
struct OutlineRect {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    friend bool operator==(const OutlineRect&, const OutlineRect&) = default;
};

// Refills `runs` with every run of pixels whose colour differs from `transparent`, rows top to
// bottom and runs left to right. Pixels are 0xAARRGGBB; only the colour is compared. The
// list keeps its capacity, so a window that rescans every frame stops allocating once it has
// seen its largest frame.
void ScanMask(std::vector<MaskRun>& runs, std::uint32_t transparent, const std::uint32_t* pixels,
              int width, int height, int stridePixels);

// Refills `rects` with one rectangle per run, one pixel high: their union is the outline.
void BuildRegionRects(const std::vector<MaskRun>& runs, std::vector<OutlineRect>& rects);

}  // namespace pikorino
