/*
 * Helpers shared by the windows: a gothic font found through fallback families, a picture that
 * becomes a white blank of the asked size when loading fails, centring on the primary screen, and
 * a plain-text label.
 */
#include "core/qt_look.h"

#include <QGuiApplication>
#include <QScreen>

namespace pikorino {

QFont GothicFont(double pointSize, bool bold) {
    QFont font;
    font.setFamilies({"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Droid Sans Fallback"});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QPixmap LoadPicture(const QString& resource, QSize size) {
    QPixmap picture(resource);
    if (picture.isNull()) {
        picture = QPixmap(size);
        picture.fill(Qt::white);
    }
    return picture;
}

void CentreOnScreen(QWidget* window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A 1920x1080 screen and a 200x100 window give centres (959,539) and (99,49), so the top-left
    // goes to (860,490).
    window->move(screen.center() - window->rect().center());
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

}  // namespace pikorino
