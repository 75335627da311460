// SPDX-License-Identifier: MIT
#include "core/qt/look.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>

namespace pikorino {

QFont GothicFont(double pointSize, bool bold) {
    // The family list is built once, on the first call, and only then is the font database asked.
    static const QStringList families = [] {
        QStringList gothics{"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Droid Sans Fallback"};
        // Without any of these, a Japanese font of the system's still draws the Latin letters
        // and digits of a caption in the same face as its kana and kanji.
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        if (!japanese.isEmpty()) {
            gothics.append(japanese.first());
        }
        return gothics;
    }();
    QFont font;
    // The families form a fallback order: the first one present that has a glyph draws each
    // character.
    font.setFamilies(families);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QPixmap LoadPicture(const QString& resource, QSize size) {
    QPixmap picture(resource);
    // A missing or unreadable resource gives a null pixmap; filling a new one of the given size
    // keeps the label's layout.
    if (picture.isNull()) {
        picture = QPixmap(size);
        picture.fill(Qt::white);
    }
    return picture;
}

QPixmap LoadSharpPicture(const QString& resource, QSize size) {
    const QPixmap picture = LoadPicture(resource, size);
    // The device pixel ratio is rounded to a whole factor of at least 1: at 1.5 it becomes 2, so a
    // 133×137 picture becomes 266×274 with ratio 2 and still lays out as 133×137.
    const int scale = std::max(1, qRound(qGuiApp->devicePixelRatio()));
    QPixmap sharp =
        picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    sharp.setDevicePixelRatio(scale);
    return sharp;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icon/hicolor/%1/pikorino.png").arg(size));
    }
    return icon;
}

QScreen* ScreenOf(const QWidget* window) {
    // The frame geometry includes the window frame; a centre that lies off every screen falls back
    // to the primary one.
    QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

void CentreOnScreen(QWidget* window, const QScreen* screen) {
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // Centres are matched from the window's own rect: on a 1920×1080 screen at the origin a
    // 425×281 window moves to (959−212, 539−140) = (747, 399).
    window->move(screen->geometry().center() - window->rect().center());
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The format is set before the text, so the text is never auto-detected as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString LiteralTitle(const QString& title) {
    // A doubled marker is how Qt spells a literal one.
    return QString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace pikorino
