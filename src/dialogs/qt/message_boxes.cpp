#include "dialogs/qt/message_boxes.h"

#include <QMessageBox>

#include "core/qt/shown.h"

namespace pikorino {
namespace {

QString Text(std::string_view text) {
    // The rules join lines with CR LF; a label wants plain line feeds.
    return Shown(text).replace("\r\n", "\n");
}

}  // namespace

void MessageBoxes::ShowInformation(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Information, Text(title), Text(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MessageBoxes::ShowCritical(std::string_view title, std::string_view text,
                                std::string_view path) {
    QString lines = Text(text);
    if (!path.empty()) {
        lines += '\n' + QString::fromUtf8(path.data(), qsizetype(path.size()));
    }
    QMessageBox box(QMessageBox::Critical, Text(title), lines, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace pikorino
