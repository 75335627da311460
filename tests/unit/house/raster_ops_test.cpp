// SPDX-License-Identifier: MIT
#include "house/raster_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pikorino {
namespace {

// A tiny picture drawn as text: 'W' white, 'K' black, any other letter its own colour, and '#'
// the padding beyond the width that a stride may hold.
class Grid {
  public:
    // The stride is the length of the first row, so every row must be that long. Columns past
    // `width` are padding that a correct blit never writes, and they read back as '#'.
    Grid(std::vector<std::string> rows, int width)
        : width_(width), stride_(static_cast<int>(rows[0].size())) {
        for (const std::string& row : rows) {
            for (const char ch : row) {
                pixels_.push_back(Colour(ch));
            }
        }
    }

    MutableImageView View() {
        // The height is the pixel count divided by the stride: for example, three rows of "....#"
        // give 15 / 5 = 3.
        return {pixels_.data(), width_, static_cast<int>(pixels_.size()) / stride_, stride_};
    }

    // Splits the pixels back into stride-long rows, padding included, so a stray write into the
    // padding shows up as a changed '#'.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            if (i % stride_ == 0) {
                rows.emplace_back();
            }
            rows.back() += Letter(pixels_[i]);
        }
        return rows;
    }

  private:
    // 'W' and 'K' get fixed colours. Any other letter is opaque, with its character code in bits
    // 16-23 and 0-7 and nothing in 8-15, so each letter has its own colour.
    static std::uint32_t Colour(char ch) {
        if (ch == 'W') {
            return kWhite;
        }
        if (ch == 'K') {
            return kOpaque;
        }
        return kOpaque | static_cast<std::uint32_t>(ch) << 16 | static_cast<std::uint32_t>(ch);
    }

    // Any pixel that matches none of these letters, such as a wrong blend of two colours, reads as
    // '?' and shows up in the failure message.
    static char Letter(std::uint32_t pixel) {
        for (const char ch : std::string("WK#abcdefgrxy.")) {
            if (pixel == Colour(ch)) {
                return ch;
            }
        }
        return '?';
    }

    int width_;
    int stride_;
    std::vector<std::uint32_t> pixels_;
};

// Mask pass: SRCERASE computes src AND NOT dest on the colour bits. A black mask pixel gives
// black, and a white one gives the inverted background. Image pass: XOR then turns black into the
// image colour and the inverted background back into itself. So column 0 (r, K, x) ends as x and
// column 1 (g, W, W) stays g.
TEST(RasterOps, MaskThenImageLaysTheOpaquePixelsOverAnyBackgroundAndKeepsTheRest) {
    Grid dest({"rgbW"}, 4);
    Grid mask({"KWKW"}, 4);
    Grid image({"xWyW"}, 4);
    BitBlt(dest.View(), 0, 0, 4, 1, mask.View(), 0, 0, RasterOp::SRCERASE);
    BitBlt(dest.View(), 0, 0, 4, 1, image.View(), 0, 0, RasterOp::SRCINVERT);
    EXPECT_EQ(dest.Rows(), std::vector<std::string>{"xgyW"});
}

// Only the colour bits combine, and the top byte always comes out 0xFF. For example, SRCERASE
// gives 0x00FFFF & ~0x0F0F0F = 0x00F0F0, and SRCINVERT gives 0x123456 ^ 0xFFFFFF = 0xEDCBA9.
// SRCCOPY makes a source with a zero top byte opaque.
TEST(RasterOps, CombineTheColourBitsAndWriteAnOpaqueTopByte) {
    struct Case {
        RasterOp op;
        std::uint32_t dest, src, expected;
    };
    const Case cases[] = {
        {RasterOp::SRCCOPY, 0xFF123456, 0x00ABCDEF, 0xFFABCDEF},
        {RasterOp::SRCERASE, 0xFF0F0F0F, 0xFF00FFFF, 0xFF00F0F0},
        {RasterOp::SRCERASE, 0x00000000, 0x00FFFFFF, 0xFFFFFFFF},
        {RasterOp::SRCINVERT, 0xFF123456, 0xFFFFFFFF, 0xFFEDCBA9},
        {RasterOp::SRCINVERT, 0xFF00FF00, 0xFF0000FF, 0xFF00FFFF},
    };
    for (const Case& c : cases) {
        std::uint32_t dest = c.dest;
        const std::uint32_t src = c.src;
        // One-pixel views given as {pixels, width, height, stride}, the same order Grid::View
        // uses.
        BitBlt({&dest, 1, 1, 1}, 0, 0, 1, 1, {&src, 1, 1, 1}, 0, 0, c.op);
        EXPECT_EQ(dest, c.expected) << std::hex << c.dest << " " << c.src;
    }
}

// Clipping against the source shifts where pixels land. With src_x -1, destination column 0 would
// read source column -1, so it is skipped, and "ab" lands in columns 1-2. With src_x -3, all three
// columns read outside the source, so nothing changes. The '#' padding must never be written.
TEST(RasterOps, CopyIsClippedToTheSourceAndToTheDestination) {
    struct Case {
        const char* what;
        int dest_x, dest_y, width, height, src_x, src_y;
        std::vector<std::string> expected;
    };
    // The source is 3 x 2; the destination 4 x 3 with one column of padding in its stride.
    const Case cases[] = {
        {"inside", 1, 1, 3, 2, 0, 0, {"....#", ".abc#", ".def#"}},
        {"left of the destination", -1, 0, 3, 2, 0, 0, {"bc..#", "ef..#", "....#"}},
        {"above the destination", 0, -1, 3, 2, 0, 0, {"def.#", "....#", "....#"}},
        {"right of the destination", 2, 0, 3, 2, 0, 0, {"..ab#", "..de#", "....#"}},
        {"below the destination", 0, 2, 3, 2, 0, 0, {"....#", "....#", "abc.#"}},
        {"left of the source", 0, 0, 3, 2, -1, 0, {".ab.#", ".de.#", "....#"}},
        {"above the source", 0, 0, 3, 2, 0, -1, {"....#", "abc.#", "....#"}},
        {"right of the source", 0, 0, 3, 2, 1, 0, {"bc..#", "ef..#", "....#"}},
        {"below the source", 0, 0, 3, 2, 0, 1, {"def.#", "....#", "....#"}},
        {"frame 0: one cell left of the source", 0, 0, 3, 2, -3, 0, {"....#", "....#", "....#"}},
        {"frame -1", 0, 0, 3, 2, -6, 0, {"....#", "....#", "....#"}},
        {"past the right edge", 4, 0, 3, 2, 0, 0, {"....#", "....#", "....#"}},
        {"past the top edge", 0, -2, 3, 2, 0, 0, {"....#", "....#", "....#"}},
        {"empty rectangle", 0, 0, 0, 2, 0, 0, {"....#", "....#", "....#"}},
    };
    for (const Case& c : cases) {
        Grid dest({"....#", "....#", "....#"}, 4);
        Grid src({"abc", "def"}, 3);
        BitBlt(dest.View(), c.dest_x, c.dest_y, c.width, c.height, src.View(), c.src_x, c.src_y,
               RasterOp::SRCCOPY);
        EXPECT_EQ(dest.Rows(), c.expected) << c.what;
    }
}

// MaskedBitBlt reads the mask at mask_x and the image at image_x from the same picture, and must
// match a SRCERASE pass followed by a SRCINVERT pass. The cases clip each read on its own: with
// mask_x 3 the mask's second column falls off the picture, and with image_x -2 the whole image
// cell does.
TEST(RasterOps, MaskedBlitLeavesWhatTheMaskPassAndTheImagePassLeave) {
    struct Case {
        const char* what;
        int dest_x, dest_y, width, mask_x, image_x;
    };
    // Image cell in columns 0-1, its mask in columns 2-3.
    const Case cases[] = {
        {"inside", 1, 1, 2, 2, 0},
        {"cut by the destination's corner", -1, 2, 2, 2, 0},
        {"mask cell partly outside the picture", 1, 0, 2, 3, 1},
        {"image cell partly outside the picture", 0, 0, 2, 2, -1},
        {"frame 0", 0, 0, 2, 0, -2},
    };
    for (const Case& c : cases) {
        Grid src({"xWKW", "WyWK"}, 4);
        Grid twoPasses({"rgbr", "grgb", "brgr"}, 4);
        // Both targets start from identical pixels, so any difference comes from the blits.
        Grid oneSweep = twoPasses;
        BitBlt(twoPasses.View(), c.dest_x, c.dest_y, c.width, 2, src.View(), c.mask_x, 0,
               RasterOp::SRCERASE);
        BitBlt(twoPasses.View(), c.dest_x, c.dest_y, c.width, 2, src.View(), c.image_x, 0,
               RasterOp::SRCINVERT);
        MaskedBitBlt(oneSweep.View(), c.dest_x, c.dest_y, c.width, 2, src.View(), c.mask_x, 0,
                     c.image_x, 0);
        EXPECT_EQ(oneSweep.Rows(), twoPasses.Rows()) << c.what;
    }
}

// A cell folded with its mask lays the same pixels through SpriteBitBlt as the cell and its mask
// through MaskedBitBlt, from a picture half the size; an opaque white pixel stays opaque.
TEST(RasterOps, AFoldedCellLaysWhatItsMaskedCellLays) {
    struct Case {
        const char* what;
        int dest_x, dest_y, src_x;
    };
    const Case cases[] = {
        {"inside", 1, 1, 0},
        {"cut by the destination's corner", -1, 2, 0},
        {"past the right edge", 3, 0, 0},
        {"right half of the cell", 0, 0, 1},
    };
    // Image cell in columns 0-1, its mask in columns 2-3.
    Grid src({"WxKK", "yWKW"}, 4);
    Grid folded({"..", ".."}, 2);
    // The image is read at column 0 and its mask at column 2, folded into one 2 x 2 cell.
    FoldMask(folded.View(), 0, 0, 2, 2, src.View(), 2, 0, 0, 0);
    for (const Case& c : cases) {
        Grid masked({"rgbr", "grgb", "brgr"}, 4);
        Grid sprite = masked;
        // The "right half" case narrows the blit to one column, read from mask column 3 and image
        // column 1.
        const int width = 2 - c.src_x;
        MaskedBitBlt(masked.View(), c.dest_x, c.dest_y, width, 2, src.View(), 2 + c.src_x, 0,
                     c.src_x, 0);
        SpriteBitBlt(sprite.View(), c.dest_x, c.dest_y, width, 2, folded.View(), c.src_x, 0);
        EXPECT_EQ(sprite.Rows(), masked.Rows()) << c.what;
    }
    // The image's top-left W has a black mask, so it is opaque white and stays W on both
    // backgrounds. The bottom-right W has a white mask, so it is see-through: the white background
    // keeps W and the black one keeps K.
    Grid white({"WW", "WW"}, 2);
    SpriteBitBlt(white.View(), 0, 0, 2, 2, folded.View(), 0, 0);
    Grid black({"KK", "KK"}, 2);
    SpriteBitBlt(black.View(), 0, 0, 2, 2, folded.View(), 0, 0);
    EXPECT_EQ(white.Rows(), (std::vector<std::string>{"Wx", "yW"}));
    EXPECT_EQ(black.Rows(), (std::vector<std::string>{"Wx", "yK"}));
    // Frame 0 reads left of the picture and lays nothing.
    SpriteBitBlt(black.View(), 0, 0, 2, 2, folded.View(), -2, 0);
    EXPECT_EQ(black.Rows(), (std::vector<std::string>{"Wx", "yK"}));
}

}  // namespace
}  // namespace pikorino
