// SPDX-License-Identifier: MIT
#include "raster.h"

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace artgen {

// The canvas is premultiplied ARGB filled with transparent, so only painted pixels carry alpha.
QImage MakeCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

namespace {

// Visits each pixel's straight (not premultiplied) colour and whether it counts as opaque.
template <typename Fn>
void ForEachCut(const QImage& canvas, Fn fn) {
    // Converting to straight ARGB keeps the colour channels from being scaled down by alpha before
    // they are written as opaque. The cut keeps alpha 128 and above, so an edge pixel with alpha
    // 200 becomes opaque and one with 100 vanishes.
    const QImage straight = canvas.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            fn(x, y, line[x], qAlpha(line[x]) >= 128);
        }
    }
}

}  // namespace

MaskedCell Flatten(const QImage& canvas) {
    MaskedCell cell{QImage(canvas.size(), QImage::Format_RGB32),
                    QImage(canvas.size(), QImage::Format_RGB32)};
    ForEachCut(canvas, [&](int x, int y, QRgb colour, bool opaque) {
        // Transparent pixels become white in both image and mask; the erase-then-invert blit in
        // the scene code relies on this white outside the shape.
        cell.image.setPixel(x, y, opaque ? (colour | 0xff000000u) : 0xffffffffu);
        cell.mask.setPixel(x, y, opaque ? 0xff000000u : 0xffffffffu);
    });
    return cell;
}

QImage FlattenOnGreen(const QImage& canvas) {
    QImage frame(canvas.size(), QImage::Format_RGB32);
    const QRgb green = kKeyGreen.rgb();
    ForEachCut(canvas, [&](int x, int y, QRgb colour, bool opaque) {
        QRgb out = opaque ? (colour | 0xff000000u) : green;
        // An opaque pixel that is exactly pure green is moved to (0, 254, 0) so it is not taken
        // for the key colour.
        if (opaque && out == green) {
            out = qRgb(0, 254, 0);
        }
        frame.setPixel(x, y, out);
    });
    return frame;
}

QImage FlattenOn(const QImage& canvas, const QColor& background) {
    QImage out(canvas.size(), QImage::Format_RGB32);
    out.fill(background);
    QPainter painter(&out);
    // Unlike the two cuts above, this blends the canvas over the background, so half-transparent
    // edges mix with it instead of being cut.
    painter.drawImage(0, 0, canvas);
    return out;
}

bool SavePng(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QImage copies share data until changed, so the caller's image keeps its own colour space and
    // resolution.
    QImage clean = image;
    // Resolution and colour-space chunks would tie the bytes to the machine's defaults.
    clean.setColorSpace(QColorSpace());
    clean.setDotsPerMeterX(2835);
    clean.setDotsPerMeterY(2835);
    QImageWriter writer(path, "png");
    return writer.write(clean);
}

}  // namespace artgen

namespace artgen {

QImage CellsWithSharedMask(const std::vector<QImage>& canvases) {
    // Precondition: canvases is not empty and every canvas is the size of the first.
    const QSize size = canvases.front().size();
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    std::vector<QImage> straight;
    for (const QImage& canvas : canvases) {
        straight.push_back(canvas.convertToFormat(QImage::Format_ARGB32));
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Any canvas that is opaque at a pixel turns the mask black there, so the mask is
                // the union of all cells.
                if (qAlpha(straight.back().pixel(x, y)) >= 128) {
                    mask.setPixel(x, y, 0xff000000u);
                }
            }
        }
    }
    std::vector<QImage> cells;
    for (const QImage& canvas : straight) {
        QImage cell(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb c = canvas.pixel(x, y);
                const bool shown = mask.pixel(x, y) == 0xff000000u;
                QRgb out = 0xffffffffu;
                if (shown && qAlpha(c) >= 128) {
                    out = c | 0xff000000u;
                } else if (shown) {
                    const int a = qAlpha(c);
                    auto mix = [a](int v) { return (v * a + 255 * (255 - a)) / 255; };
                    out = qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
                }
                cell.setPixel(x, y, out);
            }
        }
        cells.push_back(cell);
    }
    // The mask goes last, so with n cells it is cell n + 1 in the row: cell 3 for the bottle and
    // dish, cell 2 for the wheel.
    cells.push_back(mask);
    return Row(cells);
}

QImage Row(const std::vector<QImage>& cells) {
    const QSize size = cells.front().size();
    // Each cell is drawn at x = i times the first cell's width; cells must be non-empty and all
    // the same size.
    QImage row(size.width() * static_cast<int>(cells.size()), size.height(), QImage::Format_RGB32);
    QPainter p(&row);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        p.drawImage(static_cast<int>(i) * size.width(), 0, cells[i]);
    }
    return row;
}

}  // namespace artgen
