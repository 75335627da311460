// SPDX-License-Identifier: MIT
#include "dialogs/qt/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/qt/look.h"
#include "core/qt/shown.h"

namespace pikorino {
namespace {

QString Text(std::string_view text) {
    // The rules join lines with CR LF; a label wants plain line feeds.
    return Shown(text).replace("\r\n", "\n");
}

void Show(QMessageBox::Icon icon, std::string_view title, const QString& text) {
    QMessageBox box(icon, Text(title), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // With several monitors Qt puts a box without a parent on the pointer's screen; these
    // belong to the program as a whole, on the primary one. Its size is known once shown.
    if (QGuiApplication::screens().size() > 1) {
        QTimer::singleShot(0, &box, [&box] { CentreOnScreen(&box); });
    }
    box.exec();
}

}  // namespace

void MessageBoxes::ShowInformation(std::string_view title, std::string_view text) {
    Show(QMessageBox::Information, title, Text(text));
}

void MessageBoxes::ShowCritical(std::string_view title, std::string_view text,
                                std::string_view path) {
    QString lines = Text(text);
    if (!path.empty()) {
        lines += '\n' + QString::fromUtf8(path.data(), qsizetype(path.size()));
    }
    Show(QMessageBox::Critical, title, lines);
}

}  // namespace pikorino
