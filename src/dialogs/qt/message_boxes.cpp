#include "dialogs/qt/message_boxes.h"

#include <QMessageBox>

namespace pikorino {
namespace {

QString Text(std::string_view text) {
    // The rules join lines with CR LF; a label wants plain line feeds.
    return QString::fromUtf8(text.data(), qsizetype(text.size())).replace("\r\n", "\n");
}

}  // namespace

void MessageBoxes::ShowInformation(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Information, Text(title), Text(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MessageBoxes::ShowCritical(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Critical, Text(title), Text(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace pikorino
