// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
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

// The screen that holds the window's centre; the primary screen when none does.
QScreen* ScreenOf(const QWidget* window);

// Places a window whose size is set at the centre of the screen, the primary one unless given.
void CentreOnScreen(QWidget* window, const QScreen* screen = nullptr);

// Labels never interpret markup: names are outside input.
QLabel* PlainLabel(const QString& text, QWidget* parent);

// A window title shown exactly as given: Qt takes "[*]" in a title for its modified marker and
// drops it, so a name holding one would lose it.
QString LiteralTitle(const QString& title);

}  // namespace pikorino
