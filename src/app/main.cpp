// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the application with its error handler and Qt's Slovak texts, the clock-seeded
// generator, where the settings live, and the main window.
#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/settings_location.h"
#include "tutor/random_source.h"
#include "platform/error_handler.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>

namespace {
QStringList arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Returns the exit status when the command line ends the program before the window opens, else -1.
int finish(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::Run:
    case CommandLine::Action::CheckTexts:
    case CommandLine::Action::Worksheet:
        return -1;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fputs(line.output.toLocal8Bit().constData(), stderr);
        return kExitUsage;
    }
    return -1;
}
} // namespace

int main(int argc, char** argv) {
    // First without an application, so that --help, --version and mistakes need no display. Qt's own options
    // (-platform, -style …) are known only after QApplication has removed them.
    const CommandLine early = parseCommandLine(arguments(argc, argv));
    if (early.action == CommandLine::Action::Help || early.action == CommandLine::Action::Version ||
        (early.action == CommandLine::Action::Error && !early.mayBeQtOptions))
        return finish(early);
    if (early.action == CommandLine::Action::CheckTexts) {
        QCoreApplication core(argc, argv);
        return checkTexts();
    }
    if (early.action == CommandLine::Action::Worksheet) {
        // The sheet's fonts need a QGuiApplication, a display none: a class's sheets are made on servers too.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication gui(argc, argv);
        return writeWorksheetFile(early);
    }

    Application app(argc, argv);
    const CommandLine line = parseCommandLine(QApplication::arguments());
    if (const int status = finish(line); status >= 0)
        return status;
    if (line.action == CommandLine::Action::CheckTexts)
        return checkTexts();
    if (line.action == CommandLine::Action::Worksheet)
        return writeWorksheetFile(line);

    configureApplication();
    RandomSource random = RandomSource::fromClock();
    MainWindowOptions options;
    options.solid = line.solid;
    options.testMode = line.test;
    // After configureApplication(): the configuration folder is named after the application.
    options.settingsFile = settingsFilePath(
        QDir::current(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    MainWindow form(&random, options);
    form.show();
    if (!line.file.isEmpty())
        form.openFile(line.file);
    return app.exec();
}
