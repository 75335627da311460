#pragma once

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace pikorino {

// The proportional Japanese Gothic of every window, bold as the windows were designed.
QFont GothicFont(double pointSize, bool bold = true);

// A compiled-in picture; a blank one of the given size while a picture is missing.
QPixmap LoadPicture(const QString& resource, QSize size);

// The same, enlarged in whole pixels for a scaled screen: Qt would blur the pixel art up itself.
QPixmap LoadSharpPicture(const QString& resource, QSize size);

// The program's icon in the sizes title bars and window lists show; larger ones would only fill
// every window's icon property on the X server.
QIcon ProgramIcon();

// Places a window whose size is set at the centre of the primary screen.
void CentreOnScreen(QWidget* window);

// Labels never interpret markup: names are outside input.
QLabel* PlainLabel(const QString& text, QWidget* parent);

// A window title shown exactly as given: Qt takes "[*]" in a title for its modified marker and
// drops it, so a name holding one would lose it.
QString LiteralTitle(const QString& title);

}  // namespace pikorino
