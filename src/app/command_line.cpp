// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line parsing is kept apart from QApplication so that --help and --version work without a display.
#include "app/command_line.h"

#include "instructions/text_files.h"

#include <QCommandLineParser>
#include <QDir>
#include <algorithm>
#include <cstdio>

#ifndef TOVMAR_VERSION
#error "TOVMAR_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace {
const QString kProgram = QStringLiteral("tovmar");
// Qt wraps its help at this width; ours does the same.
constexpr qsizetype kHelpWidth = 79;

struct OptionText {
    QStringList names;
    QString description;
    QString valueName = {}; // for an option that takes a value
};

// "kocka, kvader, …": the names --solid takes.
QString solidNames() {
    QStringList names;
    for (const SolidKindInfo& info : kSolidKinds)
        names << QLatin1String(info.name);
    return names.join(QStringLiteral(", "));
}

// The help is composed here rather than by QCommandLineParser: its headings are Qt's English unless a
// translator is installed, and --help is answered before there is an application to install one on.
const OptionText kHelpOption{{QStringLiteral("h"), QStringLiteral("help")},
                             QStringLiteral("Vypíše tohto pomocníka a skončí.")};
const OptionText kVersionOption{{QStringLiteral("v"), QStringLiteral("version")},
                                QStringLiteral("Vypíše verziu programu a skončí.")};
const OptionText kCheckTextsOption{
    {QStringLiteral("check-texts")},
    QStringLiteral(
        "Načíta jedenásť textov inštrukcií ako pri spustení (aktuálny priečinok, priečinok programu, "
        "../share/tovmar vedľa neho), chýbajúce vypíše na chybový výstup a skončí: 0, keď sa našli "
        "všetky, inak 1.")};
const OptionText kSolidOption{
    {QStringLiteral("solid")},
    QStringLiteral(
        "Začne na tomto telese namiesto naposledy zvoleného: %1 (kocka, kváder, pravidelný trojboký "
        "a šesťboký hranol, pravidelný štvorboký ihlan, pravidelný štvorsten).")
        .arg(solidNames()),
    QStringLiteral("teleso")};
const OptionText kTestOption{
    {QStringLiteral("test")},
    QStringLiteral("Začne v režime testu: „Poraď“ a „Urob celý“ sú vypnuté, počíta sa čas, odmietnuté a "
                   "vrátené označenia a kroky, výsledok sa uloží so súborom.")};
const OptionText kFileArgument{{QStringLiteral("súbor")},
                               QStringLiteral("Uložená konštrukcia (.tovmar), ktorá sa otvorí.")};

// Options of QGuiApplication and QApplication, which remove them from the arguments they are given.
bool isQtOption(const QString& name) {
    static const QStringList kNames = {
        "platform",
        "platformpluginpath",
        "platformtheme",
        "plugin",
        "qwindowgeometry",
        "qwindowicon",
        "qwindowtitle",
        "reverse",
        "session",
        "display",
        "geometry",
        "style",
        "stylesheet",
        "widgetcount",
        "qmljsdebugger",
        "nograb",
        "dograb",
        "name",
        "title",
        "visual",
        "sync",
        "testability",
    };
    return kNames.contains(name);
}

QString optionSyntax(const OptionText& option) {
    QStringList names;
    for (const QString& name : option.names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    const QString syntax = names.join(QStringLiteral(", "));
    return option.valueName.isEmpty() ? syntax : QStringLiteral("%1 <%2>").arg(syntax, option.valueName);
}

// "  syntax  description", the description wrapped at word boundaries into its column.
QString helpEntry(const QString& syntax, const QString& description, qsizetype column) {
    QString text = QStringLiteral("  ") + syntax.leftJustified(column - 2);
    qsizetype lineLength = column;
    for (const QString& word : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (lineLength > column && lineLength + 1 + word.size() > kHelpWidth) {
            text += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
            lineLength = column;
        }
        if (lineLength > column) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text + QLatin1Char('\n');
}

QString helpText() {
    const OptionText* options[] = {&kHelpOption, &kVersionOption, &kCheckTextsOption, &kSolidOption,
                                   &kTestOption};
    qsizetype widest = kFileArgument.names.constFirst().size();
    for (const OptionText* option : options)
        widest = std::max(widest, optionSyntax(*option).size());
    const qsizetype column = 2 + widest + 2;

    QString text =
        QStringLiteral("Použitie: %1 [voľby] [%2]\n").arg(kProgram, kFileArgument.names.constFirst());
    text += QStringLiteral("Tovmar kocky – vyučovací program na konštrukciu rezov kocky.\n\nVoľby:\n");
    for (const OptionText* option : options)
        text += helpEntry(optionSyntax(*option), option->description, column);
    text += QStringLiteral("\nArgumenty:\n");
    text += helpEntry(kFileArgument.names.constFirst(), kFileArgument.description, column);
    return text;
}

QString usageError(const QString& reason) {
    return QStringLiteral("%1: %2\nSkúste „%1 --help“.\n").arg(kProgram, reason);
}

// QCommandLineParser's own error texts are English: the reason is told again from what it found.
QString parseErrorReason(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return QStringLiteral("neznáma voľba „%1“.").arg(unknown.constFirst());
    if (unknown.size() > 1)
        return QStringLiteral("neznáme voľby: %1.").arg(unknown.join(QStringLiteral(", ")));
    // The other errors are a value where none belongs ("--help=…") and none where one does ("--solid" last).
    const auto isSolidOption = [](QStringView option) {
        return option == QLatin1String("--solid") || option == QLatin1String("-solid");
    };
    for (const QString& argument : arguments.mid(1)) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1Char('-')) && equals > 0 && !isSolidOption(argument.left(equals)))
            return QStringLiteral("voľba „%1“ nemá hodnotu.").arg(argument.left(equals));
    }
    if (arguments.size() > 1 && isSolidOption(arguments.constLast()))
        return QStringLiteral("voľba „--solid“ chce názov telesa: %1.").arg(solidNames());
    return parser.errorText();
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Not addHelpOption(): its --help-all would list Qt's options, which need a display to be taken.
    const QCommandLineOption help(kHelpOption.names, kHelpOption.description);
    const QCommandLineOption version(kVersionOption.names, kVersionOption.description);
    const QCommandLineOption checkTexts(kCheckTextsOption.names, kCheckTextsOption.description);
    const QCommandLineOption solid(kSolidOption.names, kSolidOption.description, kSolidOption.valueName);
    const QCommandLineOption test(kTestOption.names, kTestOption.description);
    parser.addOptions({help, version, checkTexts, solid, test});

    // -platform, not -p -l -a …, as Qt reads its own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        result.mayBeQtOptions = !unknown.isEmpty() && std::all_of(unknown.begin(), unknown.end(), isQtOption);
        result.output = usageError(parseErrorReason(parser, arguments));
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        result.output = helpText();
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.output = QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(TOVMAR_VERSION));
    } else if (parser.positionalArguments().size() > 1) {
        result.action = CommandLine::Action::Error;
        result.output = usageError(QStringLiteral("otvoriť sa dá len jeden súbor, nie %1.")
                                       .arg(parser.positionalArguments().size()));
    } else if (parser.isSet(solid) && !solidKindNamed(parser.value(solid))) {
        result.action = CommandLine::Action::Error;
        result.output = usageError(
            QStringLiteral("neznáme teleso „%1“, možné sú: %2.").arg(parser.value(solid), solidNames()));
    } else if (parser.isSet(checkTexts)) {
        result.action = CommandLine::Action::CheckTexts;
    }
    if (result.action == CommandLine::Action::Run && parser.isSet(solid))
        result.solid = solidKindNamed(parser.value(solid));
    result.test = result.action == CommandLine::Action::Run && parser.isSet(test);
    if (result.action == CommandLine::Action::Run && !parser.positionalArguments().isEmpty())
        result.file = parser.positionalArguments().constFirst();
    return result;
}

QString checkTextsReport(const TextSet& set) {
    QString text;
    for (const QString& name : set.missing)
        text += QStringLiteral("%1: text inštrukcií sa nenašiel: %2\n").arg(kProgram, name);
    for (const QString& path : set.unreadable)
        text += QStringLiteral("%1: text inštrukcií sa nedá prečítať: %2\n")
                    .arg(kProgram, QDir::toNativeSeparators(path));
    if (!set.missing.isEmpty()) {
        QStringList folders;
        for (const QString& folder : set.folders)
            folders << QDir::toNativeSeparators(folder);
        text += QStringLiteral("%1: prehľadané priečinky: %2\n")
                    .arg(kProgram, folders.join(QStringLiteral(", ")));
    }
    return text;
}

int checkTexts() {
    const TextSet set = loadTextSet({});
    if (set.complete())
        return 0;
    std::fputs(checkTextsReport(set).toLocal8Bit().constData(), stderr);
    return 1;
}
