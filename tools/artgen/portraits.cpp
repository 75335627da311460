// SPDX-License-Identifier: MIT
#include "portraits.h"

#include "barrel.h"
#include "bedding.h"
#include "poses.h"
#include "raster.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

// Moves the two chest paws (indices 2 and 3) together around a seed at the chest midpoint,
// changing f in place. It then paints in layers: the body with only the ground paws and no
// whiskers, the seed, the chest paws, and the whiskers last. This keeps the seed over the body but
// under the paws.
void SeedInPaws(QPainter& p, const Character& c, Figure& f, double r) {
    const QPointF chest = f.frontPaws[2].c + (f.frontPaws[3].c - f.frontPaws[2].c) / 2;
    const QPointF seed = chest + QPointF(0, -0.05 * r);
    f.frontPaws[2].c = seed + QPointF(-0.26 * r, 0.12 * r);
    f.frontPaws[3].c = seed + QPointF(0.26 * r, 0.12 * r);
    // This draws a copy, so f keeps all four paws and its whiskers for the later DrawPaws and
    // DrawWhiskers calls.
    Figure body = f;
    body.frontPaws.resize(2);
    body.head.whiskers = false;
    DrawFigure(p, c.coat, body);
    p.save();
    p.translate(seed);
    p.setPen(QPen(QColor(36, 32, 40), 1.0));
    p.setBrush(QColor(70, 66, 76));
    QPainterPath shell;
    shell.moveTo(0, -0.42 * r);
    shell.cubicTo(0.3 * r, -0.2 * r, 0.22 * r, 0.3 * r, 0, 0.34 * r);
    shell.cubicTo(-0.22 * r, 0.3 * r, -0.3 * r, -0.2 * r, 0, -0.42 * r);
    p.drawPath(shell);
    // The stripe pen is at least one pixel wide so the stripes still show at small radii.
    p.setPen(QPen(QColor(238, 234, 228), std::max(1.0, r * 0.05)));
    p.drawLine(QPointF(0, -0.3 * r), QPointF(0, 0.25 * r));
    p.drawLine(QPointF(-0.11 * r, -0.18 * r), QPointF(-0.1 * r, 0.18 * r));
    p.drawLine(QPointF(0.11 * r, -0.18 * r), QPointF(0.1 * r, 0.18 * r));
    p.restore();
    DrawPaws(p, c.coat, {f.frontPaws[2], f.frontPaws[3]});
    DrawWhiskers(p, c.coat, f.head);
}

// A sitting hamster holding a seed, feet at the bottom centre of the given box.
void SittingWithSeed(QPainter& p, const Character& c, QRectF box, double turn) {
    // r is the largest radius that fits both the box height (less a 2-pixel margin) and a width of
    // three radii. For the slot 1 splash box of 125 x 134: 132 / SittingHeight(0.7) = 132 / 3.845
    // = 34.3, against 125 / 3 = 41.7, so r is 34.3.
    const double r = std::min((box.height() - 2) / SittingHeight(0.7), box.width() / 3.0);
    Figure f = Sitting(QPointF(box.center().x(), box.bottom() - 2), r, 0.7, turn, 2);
    SeedInPaws(p, c, f, r);
}

// The wall gradient fills the area above the horizon and bedding fills the rest. The seed makes
// each photo's shavings the same on every run.
void Floor(QPainter& p, int w, int h, double horizon, std::uint32_t seed) {
    QLinearGradient wall(0, 0, 0, horizon);
    wall.setColorAt(0, QColor(206, 232, 228));
    wall.setColorAt(1, QColor(160, 212, 204));
    p.fillRect(QRectF(0, 0, w, horizon), wall);
    QPainterPath floor;
    floor.addRect(QRectF(0, horizon, w, h - horizon));
    PaintBedding(p, floor, seed);
}

// The vignette is transparent out to 60% of its radius and darkens toward the corners. With w =
// 100 the radius is 75, so a corner at about 70.7 gets nearly the full alpha of 70.
void Vignette(QPainter& p, int w, int h) {
    QRadialGradient v(w / 2.0, h / 2.0, w * 0.75);
    v.setColorAt(0.6, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(40, 30, 20, 70));
    p.fillRect(0, 0, w, h, v);
}

// Check lines run every 16 pixels starting at 6, giving x and y at 6, 22, 38 and so on up to 86.
void Blanket(QPainter& p, int w, int h, QColor base, QColor check) {
    p.fillRect(0, 0, w, h, base);
    p.setPen(QPen(check, 4));
    for (int x = 6; x < w; x += 16) {
        p.drawLine(x, 0, x, h);
    }
    for (int y = 6; y < h; y += 16) {
        p.drawLine(0, y, w, y);
    }
}

// n picks the scene. Any value other than 1 to 5 falls through to the barrel scene. The vignette
// is laid over every scene.
void DrawPhoto(QPainter& p, const Character& c, int n) {
    const int w = 100, h = 100;
    switch (n) {
        case 1: {  // sitting on the bedding with a seed
            Floor(p, w, h, 38, 11u + c.slot);
            SittingWithSeed(p, c, QRectF(18, 10, 64, 86), 0);
            break;
        }
        case 2: {  // asleep, curled up on a blanket
            Blanket(p, w, h, QColor(168, 206, 236), QColor(190, 222, 246));
            p.save();
            p.translate(8, 14);
            // These copies override r because the poses shown here cap their radius at c.r. The
            // copy sets the size used in this photo.
            Groom(p, Character{c.coat, c.slot, 26}, QSizeF(86, 82), 1);
            p.restore();
            break;
        }
        case 3: {  // walking past, side view
            Floor(p, w, h, 44, 21u + c.slot);
            p.save();
            p.translate(4, 34);
            WalkLeft(p, Character{c.coat, c.slot, 19}, QSizeF(92, 60), 1);
            p.restore();
            break;
        }
        case 4: {  // close-up of the face
            QRadialGradient light(50, 40, 80);
            light.setColorAt(0, QColor(255, 246, 226));
            light.setColorAt(1, QColor(246, 210, 170));
            p.fillRect(0, 0, w, h, light);
            Head head{HeadModel(QPointF(50, 60), 36, 14, 4)};
            DrawHead(p, c.coat, head);
            break;
        }
        case 5: {  // standing up, looking up
            Floor(p, w, h, 60, 41u + c.slot);
            p.save();
            p.translate(17, 2);
            LookUp(p, Character{c.coat, c.slot, 20}, QSizeF(66, 96), 1);
            p.restore();
            break;
        }
        default: {  // peeking out of the barrel
            Floor(p, w, h, 30, 51u + c.slot);
            const Barrel b{{50, 64}, {50, 40}, 32};
            PaintBarrel(p, b);
            // The head sits 0.4 barrel radii below the opening's centre, and the paws rest 3
            // pixels above the opening's lower edge.
            Head head{HeadModel(b.front + QPointF(0, 0.4 * b.radius), 22, -10, 6)};
            DrawHead(p, c.coat, head);
            DrawPaws(p, c.coat,
                     {{QPointF(40, b.front.y() + b.radius - 3), 5, 3.4},
                      {QPointF(60, b.front.y() + b.radius - 3), 5, 3.4}});
            break;
        }
    }
    Vignette(p, w, h);
}

}  // namespace

QImage SplashPortrait(int slot) {
    // Slot 1 gets a 133 x 137 canvas and any other slot gets 123 x 109. The two hamsters turn 8
    // degrees in opposite directions.
    const int w = slot == 1 ? 133 : 123, h = slot == 1 ? 137 : 109;
    QImage canvas = MakeCanvas(w, h);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    SittingWithSeed(p, Hamster(slot), QRectF(4, 2, w - 8, h - 3), slot == 1 ? -8 : 8);
    p.end();
    return FlattenOn(canvas, Qt::white);
}

namespace {

QImage DrawTitleLogo(const QString& title, int pixelSize) {
    const int w = 201, h = 93;
    QImage canvas = MakeCanvas(w, h);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("IPAPGothic");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    QPainterPath text;
    text.addText(0, 0, font, title);
    const QRectF box = text.boundingRect();
    const double middle = 60;
    // addText puts the baseline at y 0, so the path is shifted by its bounding box. This centres
    // it at x 100.5 and at y 60.
    text.translate(w / 2.0 - box.center().x(), middle - box.center().y());
    // The two hamsters peek over the title, their paws on its top edge.
    for (int slot : {1, 2}) {
        const Character c = Hamster(slot);
        const double x = slot == 1 ? 58 : 146;
        Head head(HeadModel(QPointF(x, 30), 15, slot == 1 ? 12 : -12, 6));
        DrawHead(p, c.coat, head);
        DrawPaws(p, c.coat, {{QPointF(x - 7, 42), 3.6, 2.8}, {QPointF(x + 7, 42), 3.6, 2.8}});
    }
    // Soft shadow, dark rim, thick white border, then the warm fill.
    const QPen rim(QColor(120, 76, 64), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Every stroke is centred on the outline. The 9-pixel rim reaches 4.5 pixels out and the
    // 6-pixel white reaches 3, which leaves a 1.5-pixel dark ring outside the white border. The
    // shadow uses the same 9-pixel width, offset by (2, 3).
    p.strokePath(text.translated(2, 3),
                 QPen(QColor(200, 170, 150), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(text, rim);
    p.strokePath(text, QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient spans the text's height and is centred on the same middle line the text was
    // moved to.
    QLinearGradient fill(0, middle - box.height() / 2, 0, middle + box.height() / 2);
    fill.setColorAt(0, QColor(255, 168, 190));
    fill.setColorAt(1, QColor(240, 104, 140));
    p.fillPath(text, fill);
    p.strokePath(text, QPen(QColor(176, 70, 100), 1.0));
    // A sunflower seed for decoration.
    p.save();
    p.translate(186, 18);
    p.rotate(20);
    p.setPen(QPen(QColor(60, 56, 64), 1.0));
    p.setBrush(QColor(84, 80, 92));
    p.drawEllipse(QPointF(0, 0), 5, 8);
    p.setPen(QPen(QColor(236, 232, 226), 1.2));
    p.drawLine(QPointF(0, -6), QPointF(0, 6));
    p.restore();
    p.end();
    return FlattenOn(canvas, Qt::white);
}

}  // namespace

QImage TitleLogo() {
    return DrawTitleLogo(QString::fromUtf8("ピコリノ2"), 44);
}

QImage EnglishTitleLogo() {
    // Latin letters run wider than kana: a smaller size keeps the name inside the picture.
    return DrawTitleLogo(QStringLiteral("Pikorino 2"), 34);
}

// Slot 1 has six photos and every other slot has five. Photo maps slot 2's fifth photo onto scene
// 6.
int PhotoCount(int slot) {
    return slot == 1 ? 6 : 5;
}

QImage Photo(int slot, int n) {
    // QImage starts with undefined pixels, so the image is filled white before any scene is drawn.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The white hamster's five snapshots leave out the standing one.
    const int shot = slot == 2 && n == 5 ? 6 : n;
    DrawPhoto(p, Hamster(slot), shot);
    return image;
}

}  // namespace artgen
