// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_test_command_line.h"

#include "app/class_results.h"
#include "app/class_test.h"
#include "app/results_csv.h"
#include "app/worksheet_tasks.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {
// Defines the options for writing a class test and exporting its results, checks how they combine,
// and does both jobs without a window. readClassTestOptions comes first: it fills sameTask,
// resultsFolder and csvFile, or returns the reason the options are wrong; classTestAction then
// picks the job. The two write functions take the finished CommandLine, send their messages to
// stderr and return the exit status. The test's file name and task options are not filled here but
// by readWorksheetOptions, which calls readClassTestOptions before anything else.
void tellError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

// One name is enough to ask about: the parser treats the names of an option as aliases, so isSet
// also sees a use under another name.
bool optionSet(const QCommandLineParser& parser, const OptionText& option) {
    return parser.isSet(option.names.constFirst());
}
} // namespace

OptionText classTestOption() {
    return {{QStringLiteral("class-test")},
            QCoreApplication::translate(
                "CommandLine",
                "Nezobrazí okno: zapíše test pre triedu do tohto súboru (.tovmar), ktorý žiaci otvoria; "
                "úlohy vyberá ako pracovný list (--solid, --tasks, --seed, --kinds), každý žiak dostane "
                "jednu podľa semienka a svojho mena. Skončí: 0, keď sa zapísal, 1, keď sa nedá zapísať, "
                "2 pri chybnej voľbe."),
            QCoreApplication::translate("CommandLine", "súbor.tovmar")};
}

OptionText sameTaskOption() {
    return {{QStringLiteral("same-task")},
            QCoreApplication::translate(
                "CommandLine",
                "Test pre triedu, v ktorom všetci žiaci dostanú tú istú úlohu (vybranú semienkom).")};
}

OptionText resultsOption() {
    return {{QStringLiteral("results")},
            QCoreApplication::translate(
                "CommandLine",
                "Nezobrazí okno: výsledky testu pre triedu v tomto priečinku (aj súbor testu) zapíše "
                "ako tabuľku do súboru, ktorý určuje --csv. Skončí: 0, keď sa zapísala, 1, keď sa "
                "priečinok nedá prečítať, 2 pri chybnej voľbe."),
            QCoreApplication::translate("CommandLine", "priečinok")};
}

OptionText csvOption() {
    return {{QStringLiteral("csv")},
            QCoreApplication::translate(
                "CommandLine", "Súbor CSV (UTF-8, oddeľovač „;“), do ktorého --results zapíše tabuľku."),
            QCoreApplication::translate("CommandLine", "súbor.csv")};
}

QString optionsClash(const QString& first, const QString& second) {
    return QCoreApplication::translate("CommandLine", "voľby „--%1“ a „--%2“ sa nedajú spojiť.")
        .arg(first, second);
}

QString noFileWith(const QString& option, const QString& file) {
    return QCoreApplication::translate("CommandLine", "s voľbou „--%1“ sa súbor „%2“ neotvára.")
        .arg(option, file);
}

// Returns at the first mistake, so result may be partly filled when the returned text is not
// empty.
QString readClassTestOptions(const QCommandLineParser& parser, CommandLine* result) {
    const bool test = optionSet(parser, classTestOption());
    const bool results = optionSet(parser, resultsOption());
    if (optionSet(parser, sameTaskOption()) && !test)
        return QCoreApplication::translate("CommandLine",
                                           "voľba „--same-task“ patrí k voľbe „--class-test“.");
    result->sameTask = optionSet(parser, sameTaskOption());
    if (optionSet(parser, csvOption()) && !results)
        return QCoreApplication::translate("CommandLine", "voľba „--csv“ patrí k voľbe „--results“.");
    // The two checks above must come before this return: --same-task or --csv given without its
    // partner would otherwise be ignored in silence. Without --results the folder and the CSV file
    // keep the values they had.
    if (!results)
        return {};
    // --same-task needs no place in this list: it got past the check above only together with
    // --class-test, which is listed. --tasks, --seed, --kinds and --no-key are refused later by
    // strayOption, since neither --worksheet nor --class-test can be set here.
    for (const char* other : {"worksheet", "class-test", "solid", "check-texts", "test"})
        if (parser.isSet(QLatin1String(other)))
            return optionsClash(QStringLiteral("results"), QLatin1String(other));
    if (!parser.positionalArguments().isEmpty())
        return noFileWith(QStringLiteral("results"), parser.positionalArguments().constFirst());
    result->resultsFolder = parser.value(resultsOption().names.constFirst());
    result->csvFile = parser.value(csvOption().names.constFirst());
    // A set option can still have an empty value, as in "--results=". For --csv the check below
    // covers two cases at once, because value() also gives an empty string for an option that was
    // not given.
    if (result->resultsFolder.isEmpty())
        return QCoreApplication::translate("CommandLine", "voľba „--results“ chce priečinok s výsledkami.");
    if (result->csvFile.isEmpty())
        return QCoreApplication::translate(
            "CommandLine",
            "voľba „--results“ chce aj voľbu „--csv“ so súborom, do ktorého sa tabuľka zapíše.");
    return {};
}

// The order of the two questions does not matter once readClassTestOptions has refused --results
// with --class-test. With nullopt decideAction goes on to the remaining options.
std::optional<CommandLine::Action> classTestAction(const QCommandLineParser& parser) {
    if (optionSet(parser, classTestOption()))
        return CommandLine::Action::ClassTest;
    if (optionSet(parser, resultsOption()))
        return CommandLine::Action::Results;
    return std::nullopt;
}

int writeClassTestFromCommandLine(const CommandLine& line) {
    QString why;
    // The title is the file's name without its folder and last suffix: "testy/8.A.tovmar" gives
    // "8.A". The identity is new in each run, so repeating a command with the same --seed still
    // makes a different test.
    const std::optional<ClassTest> test =
        makeClassTest(line.worksheet, line.sameTask, QFileInfo(line.classTestFile).completeBaseName(),
                      newClassTestIdentity(), &why);
    // No task can be drawn from these options, so the mistake is in the command line: the status
    // is kExitUsage, not 1, and no file has been written yet.
    if (!test) {
        tellError(usageError(why));
        return kExitUsage;
    }
    // The kinds asked for less those the solids allow: 0101 asked and 0011 possible leave 0100.
    // The message gives k + 1, the number by which --kinds names the kind. A skipped kind is only
    // a notice; the test is still written.
    const uint8_t skipped = line.worksheet.kinds & ~possibleTaskKinds(line.worksheet.solids);
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if (skipped & taskKindBit(kTaskKinds[k]))
            tellError(QCoreApplication::translate(
                          "CommandLine",
                          "%1: typ úlohy %2 sa na zvolených telesách nedá zadať, test ho vynechal.\n")
                          .arg(QStringLiteral("tovmar"))
                          .arg(k + 1));
    if (!writeClassTestFile(line.classTestFile, *test, &why)) {
        tellError(QCoreApplication::translate("CommandLine", "%1: test sa nedá uložiť do „%2“: %3.\n")
                      .arg(QStringLiteral("tovmar"), QDir::toNativeSeparators(line.classTestFile), why));
        return 1;
    }
    return 0;
}

int writeResultsFromCommandLine(const CommandLine& line) {
    const ClassResults results = readClassResultsFolder(line.resultsFolder);
    // Without a test there is nothing to make a table from; problem holds the reason, and the CSV
    // file is left untouched.
    if (!results.test) {
        tellError(QStringLiteral("tovmar: %1\n").arg(results.problem));
        return 1;
    }
    // A rejected file costs a line on stderr, not the run: the table is still written and the
    // status can still be 0.
    for (const RejectedFile& file : results.rejected)
        tellError(QCoreApplication::translate("CommandLine", "%1: súbor „%2“ sa do tabuľky nezaradil: %3.\n")
                      .arg(QStringLiteral("tovmar"), QDir::toNativeSeparators(file.file), file.reason));
    if (const QString why = writeResultsCsv(line.csvFile, results); !why.isEmpty()) {
        tellError(QCoreApplication::translate("CommandLine", "%1: tabuľka sa nedá uložiť do „%2“: %3.\n")
                      .arg(QStringLiteral("tovmar"), QDir::toNativeSeparators(line.csvFile), why));
        return 1;
    }
    return 0;
}
