// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "app/qt/desktop_shell.h"
#include "app/qt/guarded_application.h"
#include "app/qt/single_instance.h"
#include "app/qt/termination_watch.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/product.h"
#include "core/program_folders.h"
#include "core/qt/language.h"
#include "core/qt/look.h"
#include "core/qt/pulse_sound_player.h"
#include "core/qt/settings_store.h"
#include "core/random.h"
#include "dialogs/qt/message_boxes.h"

namespace {

// Wayland lets no window place itself or stay on top, so X11 it is (XWayland there) unless the
// user chose another platform. Offscreen stands behind X11 only because Qt aborts when no
// platform starts: landing there means there is no display to tell the user about.
bool AskForX11() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && chosen != "xcb") {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    // The failed X11 attempt would add lines of its own to ours.
    QLoggingCategory::setFilterRules("qt.qpa.xcb=false\nqt.qpa.plugin=false");
    return true;
}

void TellNoDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::fputs(
            "pikorino: no X display (DISPLAY is not set); start Pikorino from an X11 or "
            "Wayland desktop session\n",
            stderr);
    } else {
        std::fprintf(stderr,
                     "pikorino: cannot open the X display \"%s\"; start Pikorino from an X11 or "
                     "Wayland desktop session\n",
                     display.constData());
    }
}

// A settings file that exists but cannot be read is never taken for a first run: starting over
// would write a new file over the user's hamsters.
void TellUnreadableSettings(const pikorino::QtSettingsStore& store) {
    std::fprintf(stderr, "pikorino: cannot read %s: %s\n", qPrintable(store.FileName()),
                 qPrintable(store.ReadError()));
    const QString where = store.FileName() + "\n" + store.ReadError();
    pikorino::MessageBoxes().ShowCritical(
        pikorino::kProductName,
        QT_TRANSLATE_NOOP("Shown", "ハムスターのデータを読み込めませんでした"),
        where.toStdString());
}

std::filesystem::path PathOf(const QString& folder) {
    return folder.toStdString();
}

bool IsFolder(const std::filesystem::path& folder) {
    return QFileInfo(QString::fromStdString(folder.string())).isDir();
}

// access(2) rather than the mode bits: it also knows read-only mounts, which stop root too.
bool CanWrite(const std::filesystem::path& folder) {
    return access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path CaseFolder(const std::filesystem::path& programFolder) {
    const QString userData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Pikorino";
    const std::filesystem::path folder =
        pikorino::ChooseCaseFolder(programFolder, PathOf(userData), CanWrite);
    if (folder != programFolder) {
        QDir().mkpath(userData);
    }
    return folder;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace pikorino;
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, which the settings
    // and carrying-case writers report, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool askedForX11 = AskForX11();
    GuardedApplication app(argc, argv);
    if (askedForX11) {
        QLoggingCategory::setFilterRules(QString());
        if (QGuiApplication::platformName() != "xcb") {
            TellNoDisplay();
            return 1;
        }
    }
    QApplication::setApplicationName("Pikorino");
    InstallTranslation(app);
    QApplication::setFont(GothicFont(9, false));
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);

    // Requests from later launches arrive through the event loop, once the shell exists.
    DesktopShell* shown = nullptr;
    SingleInstance instance([&shown] { shown->BringToFront(); });
    if (const SingleInstance::Launch launch = instance.Claim();
        launch != SingleInstance::Launch::First) {
        return launch == SingleInstance::Launch::Forwarded ? 0 : 1;
    }

    const std::filesystem::path programFolder = PathOf(QCoreApplication::applicationDirPath());
    SystemClock clock;
    StdRandom random;
    QtSettingsStore store;
    if (!store.ReadError().isEmpty()) {
        TellUnreadableSettings(store);
        return 1;
    }
    // The changes of each event reach the disk together before the program waits for the next.
    app.WhenEventHandled([&store] { store.Flush(); });
    PulseSoundPlayer sound(QDir(QString::fromStdString(FindSoundFolder(programFolder, IsFolder))));
    ProgramState state;
    Context ctx{state, clock, random, store, sound};
    DesktopShell shell(ctx, store, CaseFolder(programFolder));
    shown = &shell;
    TerminationWatch termination([&shell] { shell.SaveAndEnd(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&shell] { shell.SaveNow(); });
    shell.Start();
    return QApplication::exec();
}
