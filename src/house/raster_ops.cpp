// SPDX-License-Identifier: MIT
#include "house/raster_ops.h"

#include <algorithm>
#include <vector>

namespace pikorino {
namespace {

// One scan line each; plain loops over independent pixels, so the compiler vectorises them.
void CopyRow(std::uint32_t* dest, const std::uint32_t* src, int n) {
    // Every written pixel has its top byte forced to 0xFF, whatever the source holds there.
    for (int i = 0; i < n; ++i) {
        dest[i] = src[i] | kOpaque;
    }
}

void EraseRow(std::uint32_t* dest, const std::uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        // Keeps the source bits that are clear in the destination: source 0x00FF00 over
        // destination 0x0000FF gives 0x00FF00.
        dest[i] = (src[i] & ~dest[i]) | kOpaque;
    }
}

void InvertRow(std::uint32_t* dest, const std::uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        dest[i] = (dest[i] ^ src[i]) | kOpaque;
    }
}

void MaskedRow(std::uint32_t* dest, const std::uint32_t* mask, const std::uint32_t* image, int n) {
    for (int i = 0; i < n; ++i) {
        // Does the erase pass and then the invert pass in one go, giving per pixel the same result
        // as EraseRow followed by InvertRow.
        dest[i] = ((mask[i] & ~dest[i]) ^ image[i]) | kOpaque;
    }
}

void SpriteRow(std::uint32_t* dest, const std::uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) {
        // A source pixel whose top byte is zero leaves the destination as it is; any other source
        // pixel replaces it whole.
        dest[i] = (src[i] & kOpaque) != 0 ? src[i] : dest[i];
    }
}

// The part of the rectangle, in its own coordinates, that both pictures hold.
struct Clip {
    int left;
    int top;
    int right;
    int bottom;

    bool Empty() const { return left >= right || top >= bottom; }
    bool operator==(const Clip&) const = default;
};

Clip ClipTo(MutableImageView dest, int dest_x, int dest_y, int lt_width, int lt_height,
            ImageView src, int src_x, int src_y) {
    // Offsets are relative to the rectangle's corner. For dest_x 280, lt_width 20 and a 290-wide
    // destination, right is min(20, src.width - src_x, 10), so at most 10 columns. A dest_x of -5
    // makes left 5.
    return {std::max({0, -src_x, -dest_x}), std::max({0, -src_y, -dest_y}),
            std::min({lt_width, src.width - src_x, dest.width - dest_x}),
            std::min({lt_height, src.height - src_y, dest.height - dest_y})};
}

}  // namespace

void BitBlt(MutableImageView dest, int dest_x, int dest_y, int lt_width, int lt_height,
            ImageView src, int src_x, int src_y, RasterOp op) {
    const Clip clip = ClipTo(dest, dest_x, dest_y, lt_width, lt_height, src, src_x, src_y);
    if (clip.Empty()) {
        return;
    }
    // SRCCOPY and SRCERASE are picked out; any other op runs the invert row.
    void (*const row_op)(std::uint32_t*, const std::uint32_t*, int) =
        op == RasterOp::SRCCOPY    ? CopyRow
        : op == RasterOp::SRCERASE ? EraseRow
                                   : InvertRow;
    const int n = clip.right - clip.left;
    for (int y = clip.top; y < clip.bottom; ++y) {
        row_op(dest.Row(dest_y + y) + dest_x + clip.left, src.Row(src_y + y) + src_x + clip.left,
               n);
    }
}

void MaskedBitBlt(MutableImageView dest, int dest_x, int dest_y, int lt_width, int lt_height,
                  ImageView src, int mask_x, int mask_y, int image_x, int image_y) {
    const Clip clip = ClipTo(dest, dest_x, dest_y, lt_width, lt_height, src, mask_x, mask_y);
    // Both passes must clip to the same pixels for the fused single pass to match two separate
    // blits; when they differ, the two-pass form is used.
    if (clip != ClipTo(dest, dest_x, dest_y, lt_width, lt_height, src, image_x, image_y)) {
        // Cells that the picture cuts off differently: the two passes cover different pixels.
        BitBlt(dest, dest_x, dest_y, lt_width, lt_height, src, mask_x, mask_y, RasterOp::SRCERASE);
        BitBlt(dest, dest_x, dest_y, lt_width, lt_height, src, image_x, image_y,
               RasterOp::SRCINVERT);
        return;
    }
    if (clip.Empty()) {
        return;
    }
    const int n = clip.right - clip.left;
    for (int y = clip.top; y < clip.bottom; ++y) {
        MaskedRow(dest.Row(dest_y + y) + dest_x + clip.left,
                  src.Row(mask_y + y) + mask_x + clip.left,
                  src.Row(image_y + y) + image_x + clip.left, n);
    }
}

void FoldMask(MutableImageView out, int out_x, int out_y, int lt_width, int lt_height,
              ImageView src, int mask_x, int mask_y, int image_x, int image_y) {
    // A negative width or height gives empty buffers rather than a wrapped size.
    const auto size = static_cast<std::size_t>(std::max(0, lt_width) * std::max(0, lt_height));
    std::vector<std::uint32_t> onBlack(size, kOpaque);
    std::vector<std::uint32_t> onWhite(size, kWhite);
    // The picture is drawn onto solid black and onto solid white; a pixel that neither drawing
    // changed takes no colour from the picture.
    for (std::vector<std::uint32_t>* background : {&onBlack, &onWhite}) {
        MaskedBitBlt({background->data(), lt_width, lt_height, lt_width}, 0, 0, lt_width, lt_height,
                     src, mask_x, mask_y, image_x, image_y);
    }
    const MutableImageView black{onBlack.data(), lt_width, lt_height, lt_width};
    const MutableImageView white{onWhite.data(), lt_width, lt_height, lt_width};
    // Both loops stop at the edges of out, so a rectangle partly outside out writes only the part
    // inside it.
    for (int y = std::max(0, -out_y); y < lt_height && out_y + y < out.height; ++y) {
        for (int x = std::max(0, -out_x); x < lt_width && out_x + x < out.width; ++x) {
            // With mask and image both 0xFFFFFF: on black, (0xFFFFFF & ~0xFF000000) ^ 0xFFFFFF
            // leaves black; on white, (0xFFFFFF & ~0xFFFFFFFF) ^ 0xFFFFFF leaves white, so the
            // pixel is see-through.
            const bool untouched = black.At(x, y) == kOpaque && white.At(x, y) == kWhite;
            // Other pixels take their colour from the drawing on white.
            out.At(out_x + x, out_y + y) = untouched ? kSeeThrough : white.At(x, y);
        }
    }
}

void SpriteBitBlt(MutableImageView dest, int dest_x, int dest_y, int lt_width, int lt_height,
                  ImageView src, int src_x, int src_y) {
    // Clips exactly as BitBlt does, then copies only the pixels whose source top byte is set.
    const Clip clip = ClipTo(dest, dest_x, dest_y, lt_width, lt_height, src, src_x, src_y);
    if (clip.Empty()) {
        return;
    }
    const int n = clip.right - clip.left;
    for (int y = clip.top; y < clip.bottom; ++y) {
        SpriteRow(dest.Row(dest_y + y) + dest_x + clip.left, src.Row(src_y + y) + src_x + clip.left,
                  n);
    }
}

}  // namespace pikorino
