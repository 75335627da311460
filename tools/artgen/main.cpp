// SPDX-License-Identifier: MIT
#include "asset_writer.h"
#include "contact_sheets.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>

// Exactly two arguments after the program name select a mode, and anything else prints the usage
// and fails. The exit status mirrors the writer's boolean result.
int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The platform is set only when it is unset, so a caller's choice is kept. It must be set
        // before QGuiApplication is constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "--out") {
        return artgen::WriteAssets(args[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (args.size() == 3 && args[1] == "--sheet") {
        return artgen::WriteContactSheets(args[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    QTextStream(stderr) << "usage: artgen --out DIR | --sheet DIR\n";
    return EXIT_FAILURE;
}
