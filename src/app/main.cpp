// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line, the application with its error handler and Qt's Slovak texts, the clock-seeded
// generator, where the settings live, and the main window.
#include "app/application_setup.h"
#include "app/class_test_command_line.h"
#include "app/command_line.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/settings_location.h"
#include "tutor/random_source.h"
#include "platform/error_handler.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#include <functional>
#include <memory>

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
    case CommandLine::Action::ClassTest:
    case CommandLine::Action::Results:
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
// The work of a run without a window: its exit status; -1 for a run of the window.
int workWithoutWindow(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::CheckTexts:
        return checkTexts();
    case CommandLine::Action::Worksheet:
        return writeWorksheetFile(line);
    case CommandLine::Action::ClassTest:
        return writeClassTestFromCommandLine(line);
    case CommandLine::Action::Results:
        return writeResultsFromCommandLine(line);
    default:
        return -1;
    }
}

// The application a run needs, speaking the language asked for until its work changes that.
template <typename App>
int runSpeaking(int& argc, char** argv, Language language,
                const std::function<int(std::unique_ptr<LanguageSwitch>&)>& work) {
    App app(argc, argv);
    auto translation = std::make_unique<LanguageSwitch>();
    translation->setLanguage(language);
    return work(translation);
}

// The window's run; the language switch of the start speaks for a mistake found now, the window's then takes
// over.
int runWindow(std::unique_ptr<LanguageSwitch>& early) {
    const CommandLine line = parseCommandLine(QApplication::arguments());
    if (const int status = finish(line); status >= 0)
        return status;
    if (const int status = workWithoutWindow(line); status >= 0)
        return status;
    early.reset();
    configureApplication();
    RandomSource random = RandomSource::fromClock();
    MainWindowOptions options;
    options.solid = line.solid;
    options.testMode = line.test;
    options.language = line.language;
    options.view = line.view;
    // After configureApplication(): the configuration folder is named after the application.
    options.settingsFile = settingsFilePath(
        QDir::current(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    MainWindow form(&random, options);
    form.show();
    if (!line.file.isEmpty())
        form.openFile(line.file);
    return QApplication::exec();
}
} // namespace

int main(int argc, char** argv) {
    // First without an application, so that --help, --version and mistakes need no display. Qt's own options
    // (-platform, -style …) are known only after QApplication has removed them.
    const CommandLine early = parseCommandLine(arguments(argc, argv));
    // What is said before the window speaks the language asked for, or the environment's.
    const Language language =
        early.language.value_or(languageFromEnvironment(QProcessEnvironment::systemEnvironment()));
    if (early.action == CommandLine::Action::Help || early.action == CommandLine::Action::Version ||
        (early.action == CommandLine::Action::Error && !early.mayBeQtOptions))
        return runSpeaking<QCoreApplication>(
            argc, argv, language, [&](auto&) { return finish(parseCommandLine(arguments(argc, argv))); });
    const auto work = [&](auto&) { return workWithoutWindow(parseCommandLine(arguments(argc, argv))); };
    if (early.action == CommandLine::Action::CheckTexts || early.action == CommandLine::Action::Results)
        return runSpeaking<QCoreApplication>(argc, argv, language, work);
    if (early.action == CommandLine::Action::Worksheet || early.action == CommandLine::Action::ClassTest) {
        // The sheet's fonts and the tasks' views need a QGuiApplication, a display none: a class's sheets and
        // tests are made on servers too.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return runSpeaking<QGuiApplication>(argc, argv, language, work);
    }
    return runSpeaking<Application>(argc, argv, language, runWindow);
}
