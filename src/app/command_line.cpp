// Command-line parsing is kept apart from QApplication so that --help and --version work without a display.
#include "app/command_line.h"

#include "instructions/text_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>

#ifndef TOVMAR_VERSION
#error "TOVMAR_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace {
const QString kProgram = QStringLiteral("tovmar");

// Options of QGuiApplication and QApplication, which remove them from the arguments they are given.
bool isQtOption(const QString& name) {
    static const QStringList kNames = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
        "qwindowtitle", "reverse", "session", "display", "geometry", "style", "stylesheet", "widgetcount",
        "qmljsdebugger", "nograb", "dograb", "name", "title", "visual", "sync", "testability",
    };
    return kNames.contains(name);
}

QString helpText(const QCommandLineParser& parser) {
    // Qt puts the path it was started with into the usage line; the command's name reads better.
    QString text = parser.helpText();
    const qsizetype end = text.indexOf(QLatin1Char(' '), text.indexOf(QLatin1String("Usage: ")) + 7);
    if (text.startsWith(QLatin1String("Usage: ")) && end > 0)
        text.replace(7, end - 7, kProgram);
    return text;
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tovmar kocky: constructing sections of a cube, a teaching program (in Slovak)."));
    // Not addHelpOption(): its --help-all would list Qt's options, which need a display to be taken.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Display this help and exit."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Display the version and exit."));
    parser.addOption(version);
    const QCommandLineOption checkTexts(
        QStringLiteral("check-texts"),
        QStringLiteral("Load the eleven instruction texts as at start-up (current folder, the program's folder, "
                       "../share/tovmar beside it), name any missing one on stderr and exit: 0 when all were "
                       "found, 1 otherwise."));
    parser.addOption(checkTexts);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A saved construction (.tovmar) to open."),
                                 QStringLiteral("[file]"));

    // -platform, not -p -l -a …, as Qt reads its own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        result.mayBeQtOptions = !unknown.isEmpty() && std::all_of(unknown.begin(), unknown.end(), isQtOption);
        result.output = QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(kProgram, parser.errorText());
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        result.output = helpText(parser);
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.output = QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(TOVMAR_VERSION));
    } else if (parser.positionalArguments().size() > 1) {
        result.action = CommandLine::Action::Error;
        result.output = QStringLiteral("%1: only one file can be given, not %2.\nTry '%1 --help'.\n")
                            .arg(kProgram)
                            .arg(parser.positionalArguments().size());
    } else if (parser.isSet(checkTexts)) {
        result.action = CommandLine::Action::CheckTexts;
    }
    if (result.action == CommandLine::Action::Run && !parser.positionalArguments().isEmpty())
        result.file = parser.positionalArguments().constFirst();
    return result;
}

int checkTexts() {
    const TextSet set = loadTextSet({});
    if (set.complete())
        return 0;
    QString text;
    for (const QString& name : set.missing)
        text += QStringLiteral("tovmar: instruction text not found: %1\n").arg(name);
    for (const QString& path : set.unreadable)
        text += QStringLiteral("tovmar: instruction text cannot be read: %1\n").arg(QDir::toNativeSeparators(path));
    if (!set.missing.isEmpty())
        text += QStringLiteral("tovmar: searched: %1\n").arg(set.folders.join(QStringLiteral(", ")));
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return 1;
}
