// SPDX-License-Identifier: MIT
#pragma once

#include "house/image_view.h"

namespace pikorino {

// The three ways a cell is laid onto the scene buffer, each on the 24-bit colour value.
enum class RasterOp {
    SRCCOPY,    // dest := src
    SRCERASE,   // dest := src AND NOT dest: a black-where-opaque mask punches the sprite's hole
    SRCINVERT,  // dest := dest XOR src: the image, on white where absent, fills the hole
};

// Combines the lt_width x lt_height rectangle of src at (src_x, src_y) into dest with its
// top-left corner at (dest_x, dest_y). Pixels whose source lies outside src, or whose
// destination lies outside dest, are skipped; nothing else of dest is touched.
void BitBlt(MutableImageView dest, int dest_x, int dest_y, int lt_width, int lt_height,
            ImageView src, int src_x, int src_y, RasterOp op);

// A masked cell in one sweep: the same result as SRCERASE from the mask cell at (mask_x,
// mask_y) followed by SRCINVERT from the image cell at (image_x, image_y), both of src.
void MaskedBitBlt(MutableImageView dest, int dest_x, int dest_y, int lt_width, int lt_height,
                  ImageView src, int mask_x, int mask_y, int image_x, int image_y);

// The pixel of a folded cell that leaves the scene as it is.
inline constexpr std::uint32_t kSeeThrough = 0x00FFFFFFu;

// Folds a masked cell of src into the lt_width x lt_height cell of out at (out_x, out_y): a
// pixel that the masked cell leaves unchanged on black and on white becomes kSeeThrough, any
// other pixel the colour it lays on white, with 0xFF in its top byte. For pictures that keep
// the mask convention (a black or white mask, the image white wherever its mask is white),
// SpriteBitBlt of the folded cell then lays exactly the pixels MaskedBitBlt lays, from half
// the picture.
void FoldMask(MutableImageView out, int out_x, int out_y, int lt_width, int lt_height,
              ImageView src, int mask_x, int mask_y, int image_x, int image_y);

// Lays the pixels of a folded cell that are not see-through, clipped as BitBlt clips.
void SpriteBitBlt(MutableImageView dest, int dest_x, int dest_y, int lt_width, int lt_height,
                  ImageView src, int src_x, int src_y);

}  // namespace pikorino
