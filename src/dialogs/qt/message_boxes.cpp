#include "dialogs/qt/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/qt/look.h"

namespace pikorino {
namespace {

QString Text(std::string_view text) {
    // The rules join lines with CR LF; a label wants plain line feeds.
    return QString::fromUtf8(text.data(), qsizetype(text.size())).replace("\r\n", "\n");
}

void Show(QMessageBox::Icon icon, std::string_view title, std::string_view text) {
    QMessageBox box(icon, Text(title), Text(text), QMessageBox::Ok);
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
    Show(QMessageBox::Information, title, text);
}

void MessageBoxes::ShowCritical(std::string_view title, std::string_view text) {
    Show(QMessageBox::Critical, title, text);
}

}  // namespace pikorino
