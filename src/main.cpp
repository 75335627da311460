/*
 * Starts the program: prefers X11 under Wayland, sets up the Qt application, and builds the clock,
 * random source, settings, sound player and state that the Context bundles for DesktopShell. It
 * then wires saving to termination and session requests and runs the event loop.
 */
#include <QApplication>
#include <QDir>

#include "core/clock.h"
#include "core/context.h"
#include "core/desktop_shell.h"
#include "core/qt_look.h"
#include "core/qt_settings_store.h"
#include "core/qt_sound_player.h"
#include "core/random.h"
#include "core/termination_watch.h"

namespace {

// Wayland lets no window place itself or stay on top: run through XWayland unless the user
// chose a platform.
void PreferX11() {
    // Only when no platform was chosen, and before QApplication exists, since Qt picks its
    // platform then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        (qgetenv("XDG_SESSION_TYPE") == "wayland" ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace pikorino;
    PreferX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pikorino");
    QApplication::setFont(GothicFont(9, false));
    // Closing every window does not end the event loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);

    SystemClock clock;
    StdRandom random;
    QtSettingsStore store;
    QtSoundPlayer sound(QDir(QCoreApplication::applicationDirPath() + "/sound"));
    ProgramState state;
    Context ctx{state, clock, random, store, sound};
    DesktopShell shell(ctx, store, QCoreApplication::applicationDirPath().toStdString());
    TerminationWatch termination([&shell] { shell.SaveAndEnd(); });
    // The session manager's request to save state saves at once.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&shell] { shell.SaveNow(); });
    shell.Start();
    return QApplication::exec();
}
