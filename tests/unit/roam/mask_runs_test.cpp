// SPDX-License-Identifier: MIT
#include "roam/mask_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pikorino {
namespace {

// One character per pixel: '.' green background, '#' fur, 'w' white fur, 'n' the nudged green
// that fur may contain, 'g' green with a zero alpha byte.
std::uint32_t PixelOf(char c) {
    // Any character not listed, '#' and the '|' padding included, gives the one fur colour; 'n' is
    // one step off the background green, and 'g' differs from '.' only in the top byte, which the
    // cases below treat as alpha.
    switch (c) {
        case '.':
            return 0xFF00FF00;
        case 'n':
            return 0xFF00FE00;
        case 'g':
            return 0x0000FF00;
        case 'w':
            return 0xFFFFFFFF;
        default:
            return 0xFF806040;
    }
}

struct Picture {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
};

Picture Draw(const std::vector<std::string>& art) {
    // The width comes from the first row and the pixels are appended row after row with no
    // padding, so every row must be as long as the first and the art must not be empty.
    Picture picture{{}, static_cast<int>(art[0].size()), static_cast<int>(art.size())};
    for (const std::string& row : art) {
        for (char c : row) {
            picture.pixels.push_back(PixelOf(c));
        }
    }
    return picture;
}

// As the roaming window does it: the top-left pixel names the background.
std::vector<MaskRun> Scan(const Picture& picture, int width) {
    std::vector<MaskRun> runs;
    // The last argument is the row stride, always the full art width, so a narrower scan width
    // skips the rest of each row rather than running into the next.
    ScanMask(runs, picture.pixels[0], picture.pixels.data(), width, picture.height, picture.width);
    return runs;
}

// Each expected run reads {left, top row, right exclusive, same row}: "..##" gives {2, 0, 4, 0}.
struct ScanCase {
    const char* name;
    std::vector<std::string> art;
    std::vector<MaskRun> expected;
    // Columns to scan when fewer than the art's; the rest of each row is padding. 0: all.
    int width = 0;
};

// In the case with fur at the top-left, fur becomes the background: row "#.#" yields the run {1,
// 0, 2, 0}, the all-fur row "###" yields none, and ".#." yields two one-pixel runs.
TEST(ScanMask, FindsEveryRunOfTheAnimalRowByRow) {
    const ScanCase cases[] = {
        {"an empty row gives no run", {"....", "....", ".##."}, {{1, 2, 3, 2}}},
        {"a run reaching the right edge ends at the width", {"..##"}, {{2, 0, 4, 0}}},
        {"a single pixel", {"...", ".#.", "..."}, {{1, 1, 2, 1}}},
        {"a one-pixel gap keeps two runs", {".##.##."}, {{1, 0, 3, 0}, {4, 0, 6, 0}}},
        {"runs come top to bottom, left to right",
         {".#..#", "###..", "....."},
         {{1, 0, 2, 0}, {4, 0, 5, 0}, {0, 1, 3, 1}}},
        {"white fur is part of the animal", {".ww#."}, {{1, 0, 4, 0}}},
        {"nearly green is part of the animal", {"..n.."}, {{2, 0, 3, 0}}},
        {"the alpha byte is ignored", {".g#g."}, {{2, 0, 3, 0}}},
        {"a top-left pixel of the animal makes its colour transparent everywhere",
         {"#.#", "###", ".#."},
         {{1, 0, 2, 0}, {0, 2, 1, 2}, {2, 2, 3, 2}}},
        {"padding beyond the width is not scanned", {".#|", "..|"}, {{1, 0, 2, 0}}, 2},
    };
    for (const ScanCase& c : cases) {
        const Picture picture = Draw(c.art);
        // A width of 0 in a case means the whole art is scanned.
        EXPECT_EQ(Scan(picture, c.width ? c.width : picture.width), c.expected) << c.name;
    }
}

// The second scan must leave only the small picture's single run while keeping the same buffer and
// capacity, so ScanMask clears the vector it is given instead of reallocating or shrinking it.
TEST(ScanMask, RescanningReusesTheListAndDropsTheOldRuns) {
    const Picture big = Draw({".#.#.#.", "#.#.#.#", ".#.#.#."});
    const Picture small = Draw({"..", ".#"});
    std::vector<MaskRun> runs;
    ScanMask(runs, big.pixels[0], big.pixels.data(), big.width, big.height, big.width);
    const MaskRun* storage = runs.data();
    const std::size_t capacity = runs.capacity();

    ScanMask(runs, small.pixels[0], small.pixels.data(), small.width, small.height, small.width);

    EXPECT_EQ(runs, (std::vector<MaskRun>{{1, 1, 2, 1}}));
    EXPECT_EQ(runs.data(), storage);
    EXPECT_EQ(runs.capacity(), capacity);
}

// Counting covers per pixel checks that the rectangles neither overlap nor leave gaps, and cover
// no background pixel.
TEST(BuildRegionRects, OutlineIsExactlyTheAnimalsPixels) {
    const Picture picture = Draw({
        "...##.....##...",
        "..#####.#####..",
        ".###w#######w#.",
        ".#############.",
        "..####...####..",
        "...............",
        "......##n......",
    });
    std::vector<OutlineRect> rects;
    BuildRegionRects(Scan(picture, picture.width), rects);

    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            int covering = 0;
            for (const OutlineRect& r : rects) {
                // The bool adds 0 or 1, so covering counts how many rectangles hold the pixel.
                covering += x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
            }
            // Any colour other than the top-left one counts as animal here, so the 'w' and 'n'
            // pixels must be covered as well.
            const bool animal = picture.pixels[y * picture.width + x] != picture.pixels[0];
            EXPECT_EQ(covering, animal ? 1 : 0) << "pixel " << x << "," << y;
        }
    }
    // The first rectangle is the two-pixel run of row 0 at x 3, one row high, since row 1 below it
    // is wider; it reads {X, Y, Width, Height}.
    EXPECT_EQ(rects.front(), (OutlineRect{3, 0, 2, 1}));
}

}  // namespace
}  // namespace pikorino
