// SPDX-License-Identifier: MIT
#include "roam/mask_runs.h"

#include <cstddef>

namespace pikorino {

namespace {

// Keeps only the colour bits, so the top byte never decides a comparison.
constexpr std::uint32_t kColour = 0x00FFFFFF;

}  // namespace

void ScanMask(std::vector<MaskRun>& runs, std::uint32_t transparent, const std::uint32_t* pixels,
              int width, int height, int stridePixels) {
    runs.clear();
    const std::uint32_t background = transparent & kColour;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stridePixels;
        int x = 0;
        while (x < width) {
            while (x < width && (row[x] & kColour) == background) {
                ++x;
            }
            // A row ending in background adds no empty run.
            if (x == width) {
                break;
            }
            const int left = x;
            while (x < width && (row[x] & kColour) != background) {
                ++x;
            }
            // Example: in a row B,B,x,x,x,B with B the background, the run is {2,y,5,y}.
            runs.push_back({left, y, x, y});
        }
    }
}

void BuildRegionRects(const std::vector<MaskRun>& runs, std::vector<OutlineRect>& rects) {
    rects.clear();
    for (const MaskRun& run : runs) {
        // One pixel high, as Bottom equals Top; Right is exclusive, so {2,y,5,y} becomes
        // {2,y,3,1}.
        rects.push_back({run.Left, run.Top, run.Right - run.Left, run.Bottom - run.Top + 1});
    }
}

}  // namespace pikorino
