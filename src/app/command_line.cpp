// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line parsing is kept apart from QApplication so that --help and --version work without a display.
#include "app/command_line.h"

#include "app/class_test_command_line.h"
#include "app/command_line_help.h"
#include "app/option_text.h"
#include "app/worksheet.h"
#include "instructions/text_files.h"
#include "tutor/random_source.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>

#ifndef TOVMAR_VERSION
#error "TOVMAR_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace {
// Options of QGuiApplication and QApplication, which remove them from the arguments they are given.
bool isQtOption(const QString& name) {
    // Names without dashes, as unknownOptionNames gives them, compared exactly. Being static, the
    // list is built on the first call only.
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

// QCommandLineParser's own error texts are English: the reason is told again from what it found.
QString parseErrorReason(const QCommandLineParser& parser, const QStringList& arguments) {
    // Unknown names come first because the parser reports them itself; the cases below have to be
    // worked out again from the arguments.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return QCoreApplication::translate("CommandLine", "neznáma voľba „%1“.").arg(unknown.constFirst());
    if (unknown.size() > 1)
        return QCoreApplication::translate("CommandLine", "neznáme voľby: %1.")
            .arg(unknown.join(QStringLiteral(", ")));
    // The other errors are a value where none belongs ("--help=…") and none where one does ("--solid" last).
    const auto isSolidOption = [](QStringView option) {
        return option == QLatin1String("--solid") || option == QLatin1String("-solid");
    };
    // Both spellings count because addOptions makes the parser read a single-dash word as a long
    // option. A new option with a value belongs in this list too: otherwise, when the parse fails
    // for another reason, its correct "--name=value" would be blamed for having a value.
    const auto takesValue = [](QStringView option) {
        for (const OptionText& text :
             {solidOption(), langOption(), viewOption(), worksheetOption(), classTestOption(), tasksOption(),
              seedOption(), kindsOption(), resultsOption(), csvOption()})
            for (const QString& name : text.names)
                if (option == QStringLiteral("--") + name || option == QStringLiteral("-") + name)
                    return true;
        return false;
    };
    // mid(1) skips the program's name. In "--help=1" the sign is at index 6, so left(6) gives
    // "--help", which takes no value and is reported. An argument without "=" gives -1 and is
    // passed over.
    for (const QString& argument : arguments.mid(1)) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1Char('-')) && equals > 0 && !takesValue(argument.left(equals)))
            return QCoreApplication::translate("CommandLine", "voľba „%1“ nemá hodnotu.")
                .arg(argument.left(equals));
    }
    // A value can be missing only at the very end, since the parser takes whatever follows an
    // option as its value. --solid is asked about before the general case below, which would match
    // it too, so that its message can list the possible names.
    if (arguments.size() > 1 && isSolidOption(arguments.constLast()))
        return QCoreApplication::translate("CommandLine", "voľba „--solid“ chce názov telesa: %1.")
            .arg(solidNames());
    if (arguments.size() > 1 && takesValue(arguments.constLast()))
        return QCoreApplication::translate("CommandLine", "voľba „%1“ chce hodnotu.")
            .arg(arguments.constLast());
    // Reached only when none of the cases above fits; the reason is then the parser's own text.
    return parser.errorText();
}

// The worksheet's options into result->worksheet (and the class test's into result); the reason when one is
// wrong, else empty.
namespace {
// An option of the worksheet or the class test given without either.
QString strayOption(const QCommandLineParser& parser, bool sheet, bool test) {
    // These three serve the worksheet and the class test alike, so either one justifies them.
    // --no-key below needs the worksheet itself, as the answer key means nothing in a class test.
    for (const OptionText& option : {tasksOption(), seedOption(), kindsOption()})
        if (parser.isSet(option.names.constFirst()) && !sheet && !test)
            return QCoreApplication::translate(
                       "CommandLine", "voľba „--%1“ patrí k voľbe „--worksheet“ alebo „--class-test“.")
                .arg(option.names.constFirst());
    if (parser.isSet(noKeyOption().names.constFirst()) && !sheet)
        return QCoreApplication::translate("CommandLine", "voľba „--%1“ patrí k voľbe „--worksheet“.")
            .arg(noKeyOption().names.constFirst());
    return {};
}

// In the menu's order, each once, as the dialog would choose them.
std::vector<SolidKind> solidsNamed(const QStringList& names) {
    // Goes through the program's own list and not through the names, so the order and repeats on
    // the command line leave no trace. A name that matches no solid would be dropped without a
    // word; namedValueMistake has to refuse it before this is called.
    std::vector<SolidKind> solids;
    for (SolidKind kind : solidKinds())
        if (names.contains(QLatin1String(kind->name)))
            solids.push_back(kind);
    return solids;
}

// "12": a worksheet's seed, or nothing for a value that is none.
std::optional<uint32_t> seedNamed(const QString& value) {
    bool ok = false;
    // Read in 64 bits and compared before the cast, so that a number too large is refused instead
    // of cut down: 4294967296 would otherwise become seed 0.
    const qulonglong seed = value.toULongLong(&ok);
    if (!ok || seed > kMaxWorksheetSeed)
        return std::nullopt;
    return uint32_t(seed);
}

// "1,3": the task kinds' bits, or nothing for a value that names something else.
std::optional<uint8_t> taskKindsNamed(const QString& value) {
    uint8_t kinds = 0;
    // split keeps empty parts, so "1,,3" and an empty value both reach toInt as empty text, which
    // fails and refuses the whole value. Spaces around a number are allowed, as in "1, 3".
    for (const QString& part : value.split(QLatin1Char(','))) {
        bool ok = false;
        const int kind = part.trimmed().toInt(&ok);
        if (!ok || kind < 1 || kind > int(kTaskKinds.size()))
            return std::nullopt;
        // The user counts kinds from 1 and the array from 0: "1,3" sets the bits of kTaskKinds[0]
        // and kTaskKinds[2]. A repeated number sets the same bit again and changes nothing.
        kinds |= taskKindBit(kTaskKinds[size_t(kind - 1)]);
    }
    return kinds;
}
} // namespace

// Fills result as it goes, so after a returned reason some fields may already be set; decideAction
// then makes the action Error.
QString readWorksheetOptions(const QCommandLineParser& parser, CommandLine* result) {
    // Called even when no class test is asked for, because it also settles --results and finds a
    // --same-task or --csv that stands alone.
    if (const QString why = readClassTestOptions(parser, result); !why.isEmpty())
        return why;
    const bool sheet = parser.isSet(QStringLiteral("worksheet"));
    const bool test = parser.isSet(QStringLiteral("class-test"));
    if (const QString why = strayOption(parser, sheet, test); !why.isEmpty())
        return why;
    // Must follow strayOption: a lone --tasks or --seed would otherwise slip through here
    // unnoticed. A --results run and a plain start end here with result->worksheet unchanged.
    if (!sheet && !test)
        return {};
    const QString option = sheet ? QStringLiteral("worksheet") : QStringLiteral("class-test");
    if (sheet && test)
        return optionsClash(QStringLiteral("worksheet"), QStringLiteral("class-test"));
    if (!parser.positionalArguments().isEmpty())
        return noFileWith(option, parser.positionalArguments().constFirst());
    WorksheetOptions& options = result->worksheet;
    // Exactly one of sheet and test is true from here on, so one reference and one option name
    // serve both, and the task options below are read the same way for either.
    QString& file = sheet ? result->worksheetFile : result->classTestFile;
    file = parser.value(option);
    if (file.isEmpty())
        return sheet
                   ? QCoreApplication::translate("CommandLine", "voľba „--worksheet“ chce názov súboru PDF.")
                   : QCoreApplication::translate("CommandLine",
                                                 "voľba „--class-test“ chce názov súboru testu.");
    // Without --solid the solids keep their default. With it every value counts, not just the
    // last.
    if (parser.isSet(QStringLiteral("solid")))
        options.solids = solidsNamed(parser.values(QStringLiteral("solid")));
    if (parser.isSet(QStringLiteral("tasks"))) {
        bool ok = false;
        const QString value = parser.value(QStringLiteral("tasks"));
        // toInt gives 0 and clears ok for text that is no number. The count is stored before it is
        // checked, which does no harm because a refused value ends in the Error action.
        options.taskCount = value.toInt(&ok);
        if (!ok || options.taskCount < 1 || options.taskCount > kMaxWorksheetTasks)
            return QCoreApplication::translate("CommandLine",
                                               "voľba „--tasks“ chce počet úloh od 1 do %1, nie „%2“.")
                .arg(kMaxWorksheetTasks)
                .arg(value);
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        const QString value = parser.value(QStringLiteral("seed"));
        const std::optional<uint32_t> seed = seedNamed(value);
        if (!seed)
            return QCoreApplication::translate("CommandLine",
                                               "voľba „--seed“ chce celé číslo od 0 do %1, nie „%2“.")
                .arg(kMaxWorksheetSeed)
                .arg(value);
        options.seed = *seed;
    } else {
        // With no --seed one is drawn from the clock, so repeating a command need not give the
        // same tasks. The cast holds only while kMaxWorksheetSeed fits into int.
        options.seed = uint32_t(RandomSource::fromClock().randomIndex(int(kMaxWorksheetSeed)));
    }
    if (parser.isSet(QStringLiteral("kinds"))) {
        const QString value = parser.value(QStringLiteral("kinds"));
        const std::optional<uint8_t> kinds = taskKindsNamed(value);
        // The text names the range 1 to 4 outright, while taskKindsNamed takes it from the size of
        // kTaskKinds: the two have to change together.
        if (!kinds)
            return QCoreApplication::translate(
                       "CommandLine", "voľba „--kinds“ chce čísla typov 1 až 4 oddelené čiarkou, nie „%1“.")
                .arg(value);
        options.kinds = *kinds;
    }
    // For a class test this comes out true, as strayOption has refused --no-key there.
    options.answerKey = !parser.isSet(QStringLiteral("no-key"));
    return {};
}
} // namespace

// Both %1 and %2 are filled in a single pass, so a reason that quotes a user's text containing
// "%1" is shown as it is and not expanded again.
QString usageError(const QString& reason) {
    return QCoreApplication::translate("CommandLine", "%1: %2\nSkúste „%1 --help“.\n").arg(kProgram, reason);
}

namespace {
// The options the parse asks about by name; the class test's and the worksheet's own are read elsewhere.
struct ParsedOptions {
    // addOptions fills these by position. All have the same type, so the compiler would not notice
    // a swap: the order here and in its initialiser must agree.
    QCommandLineOption help, version, checkTexts, solid, test, lang, view, worksheet;
};

// Has to run before the parse, which would otherwise report the program's own options as unknown.
ParsedOptions addOptions(QCommandLineParser& parser) {
    // An empty value name makes the option a plain switch; a value name makes the parser demand a
    // value. That is why --same-task has none and --csv has one.
    const auto make = [](const OptionText& text) {
        return QCommandLineOption(text.names, text.description, text.valueName);
    };
    // Not addHelpOption(): its --help-all would list Qt's options, which need a display to be taken.
    ParsedOptions options{make(helpOption()),  make(versionOption()),  make(checkTextsOption()),
                          make(solidOption()), make(testOption()),     make(langOption()),
                          make(viewOption()),  make(worksheetOption())};
    parser.addOptions({options.help, options.version, options.checkTexts, options.solid, options.test,
                       options.lang, options.view, options.worksheet});
    // No QCommandLineOption objects are kept for these; readWorksheetOptions and the class test's
    // functions ask for them by name.
    for (const OptionText& option : {tasksOption(), seedOption(), kindsOption(), noKeyOption(),
                                     classTestOption(), sameTaskOption(), resultsOption(), csvOption()})
        parser.addOption(make(option));
    // -platform, not -p -l -a …, as Qt reads its own options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    return options;
}

// What is wrong with the files, solids, language or view named; empty when nothing is.
QString namedValueMistake(const QCommandLineParser& parser, const ParsedOptions& o) {
    // One file is the limit for opening in the window; a worksheet, a class test and a results
    // table refuse even one, which is checked later.
    if (parser.positionalArguments().size() > 1)
        return QCoreApplication::translate("CommandLine", "otvoriť sa dá len jeden súbor, nie %1.")
            .arg(parser.positionalArguments().size());
    // values() gives every --solid on the command line, so one wrong name among several is found
    // too.
    for (const QString& name : parser.values(o.solid))
        if (!solidKindNamed(name))
            return QCoreApplication::translate("CommandLine", "neznáme teleso „%1“, možné sú: %2.")
                .arg(name, solidNames());
    if (parser.isSet(o.lang) && !languageFromCode(parser.value(o.lang))) {
        QStringList codes;
        for (const LanguageInfo& info : kLanguages)
            codes << QLatin1String(info.code);
        return QCoreApplication::translate("CommandLine", "neznámy jazyk „%1“, možné sú: %2.")
            .arg(parser.value(o.lang), codes.join(QStringLiteral(", ")));
    }
    if (parser.isSet(o.view) && !viewKindNamed(parser.value(o.view)))
        return QCoreApplication::translate("CommandLine", "neznámy pohľad „%1“, možné sú: school, turned.")
            .arg(parser.value(o.view));
    return {};
}

// The action of a command line whose every option is right; --help and --version win over all others.
void decideAction(const QCommandLineParser& parser, const ParsedOptions& o, CommandLine* result) {
    // Decided before any value is checked, so "--help" together with an unknown solid still shows
    // the help. An unknown option does not get this far, because the parse has already failed.
    if (parser.isSet(o.help)) {
        result->action = CommandLine::Action::Help;
        result->output = helpText();
    } else if (parser.isSet(o.version)) {
        result->action = CommandLine::Action::Version;
        result->output = QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(TOVMAR_VERSION));
    } else if (QString why = namedValueMistake(parser, o);
               !why.isEmpty() || !(why = readWorksheetOptions(parser, result)).isEmpty()) {
        // The condition runs namedValueMistake first, and readWorksheetOptions only when that
        // finds nothing. The order matters: solidsNamed counts on names already checked, and
        // result is filled only on the second step.
        result->action = CommandLine::Action::Error;
        result->output = usageError(why);
    } else if (parser.isSet(o.worksheet)) {
        // Its clashes with --class-test and --results were refused in the branch above, so asking
        // for --worksheet before classTestAction hides neither.
        result->action = CommandLine::Action::Worksheet;
    } else if (const std::optional<CommandLine::Action> action = classTestAction(parser)) {
        result->action = *action;
    } else if (parser.isSet(o.checkTexts)) {
        // With none of these options the action keeps the value that CommandLine starts with.
        result->action = CommandLine::Action::CheckTexts;
    }
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const ParsedOptions o = addOptions(parser);
    CommandLine result;
    // A failed parse returns here, so solid, language, view and file stay unset in the result.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        // all_of is true for an empty list, hence the first test: without it a missing value would
        // pass for one of Qt's options. A single unknown name outside Qt's list also makes this
        // false. The error text is prepared in either case.
        result.mayBeQtOptions = !unknown.isEmpty() && std::all_of(unknown.begin(), unknown.end(), isQtOption);
        result.output = usageError(parseErrorReason(parser, arguments));
        return result;
    }
    decideAction(parser, o, &result);
    const bool run = result.action == CommandLine::Action::Run;
    // value() gives the last one, so with several --solid the window's solid is the last named,
    // while a worksheet or class test takes them all.
    if (run && parser.isSet(o.solid))
        result.solid = solidKindNamed(parser.value(o.solid));
    result.test = run && parser.isSet(o.test);
    // Not tied to Run: the language is passed on for the other actions too. After --help or
    // --version the code has not been checked, so an unknown one can reach this line.
    if (parser.isSet(o.lang))
        result.language = languageFromCode(parser.value(o.lang));
    if (run && parser.isSet(o.view))
        result.view = viewKindNamed(parser.value(o.view));
    // At most one file can be here, as namedValueMistake has refused more.
    if (run && !parser.positionalArguments().isEmpty())
        result.file = parser.positionalArguments().constFirst();
    return result;
}

int writeWorksheetFile(const CommandLine& line) {
    const Worksheet sheet(line.worksheet);
    // Asked before anything is written: options that give no sheet are a usage error with
    // kExitUsage, while a file that cannot be saved gives 1.
    if (!sheet.problem().isEmpty()) {
        std::fputs(usageError(sheet.problem()).toLocal8Bit().constData(), stderr);
        return kExitUsage;
    }
    // Each kind left out gets its own line, numbered k + 1 as --kinds counts them. These notices
    // do not change the exit status.
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if (sheet.tasks().skippedKinds & taskKindBit(kTaskKinds[k]))
            std::fputs(QCoreApplication::translate(
                           "CommandLine", "%1: typ úlohy %2 sa na zvolených telesách nedá zadať, list ho "
                                          "vynechal.\n")
                           .arg(kProgram)
                           .arg(k + 1)
                           .toLocal8Bit()
                           .constData(),
                       stderr);
    if (const QString why = sheet.write(line.worksheetFile); !why.isEmpty()) {
        std::fputs(
            QCoreApplication::translate("CommandLine", "%1: pracovný list sa nedá uložiť do „%2“: %3.\n")
                .arg(kProgram, QDir::toNativeSeparators(line.worksheetFile), why)
                .toLocal8Bit()
                .constData(),
            stderr);
        return 1;
    }
    return 0;
}

// One line for each missing text, then one for each unreadable file; a complete set gives an empty
// string.
QString checkTextsReport(const TextSet& set) {
    QString text;
    for (const QString& name : set.missing)
        text += QCoreApplication::translate("CommandLine", "%1: text inštrukcií sa nenašiel: %2\n")
                    .arg(kProgram, name);
    for (const QString& path : set.unreadable)
        text += QCoreApplication::translate("CommandLine", "%1: text inštrukcií sa nedá prečítať: %2\n")
                    .arg(kProgram, QDir::toNativeSeparators(path));
    // The folders searched help only when a text was not found; an unreadable one is already named
    // with its path.
    if (!set.missing.isEmpty()) {
        QStringList folders;
        for (const QString& folder : set.folders)
            folders << QDir::toNativeSeparators(folder);
        text += QCoreApplication::translate("CommandLine", "%1: prehľadané priečinky: %2\n")
                    .arg(kProgram, folders.join(QStringLiteral(", ")));
    }
    return text;
}

// The status depends on complete() alone: 0 without any output, or 1 with the report on stderr.
int checkTexts() {
    const TextSet set = loadTextSet({});
    if (set.complete())
        return 0;
    std::fputs(checkTextsReport(set).toLocal8Bit().constData(), stderr);
    return 1;
}
