// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version, --check-texts, --solid, --test and an optional file, parsed
// without a window.
#pragma once

#include "app/language.h"
#include "geometry/default_view.h"
#include "geometry/solid_shape.h"
#include "settings/worksheet_options.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TextSet;

struct CommandLine {
    enum class Action { Run, Help, Version, CheckTexts, Worksheet, ClassTest, Results, Error };
    Action action = Action::Run;
    // The help or version text for stdout, or the error for stderr (with a hint to --help).
    QString output;
    // The error is only about options that QApplication takes for itself (-platform, -style …): read the
    // command line again once QApplication has removed them.
    bool mayBeQtOptions = false;
    // A saved construction to open, or empty.
    QString file;
    // --solid: the solid this run starts on.
    std::optional<SolidKind> solid;
    // --lang: the language of this run (and of --help, the messages and the worksheet).
    std::optional<Language> language;
    // --view: the default view of this run (not remembered).
    std::optional<ViewKind> view;
    // --test: this run starts in the student's test mode.
    bool test = false;
    // --worksheet: the PDF to write and what it is made from (--solid, --tasks, --seed, --kinds, --no-key).
    // Without --seed the seed is drawn from the clock; the sheet's footer names it.
    QString worksheetFile;
    WorksheetOptions worksheet;
    // --class-test: the test file to write, its tasks drawn as the worksheet's (worksheet, but its key), and
    // --same-task.
    QString classTestFile;
    bool sameTask = false;
    // --results FOLDER --csv FILE: the class's results as CSV.
    QString resultsFolder;
    QString csvFile;
};

// arguments[0] is the program. Unknown options and surplus arguments give Action::Error. Options may be
// written with one dash or two, as Qt's own are.
CommandLine parseCommandLine(const QStringList& arguments);

// "tovmar: reason" and the hint to --help, for stderr.
QString usageError(const QString& reason);

// What --check-texts says on stderr of an incomplete set: each missing or unreadable text, and the folders
// searched; empty for a complete set.
QString checkTextsReport(const TextSet& set);

// --check-texts: loads the instruction texts as the window would, names the missing ones on stderr.
// Returns the exit status: 0 when all eleven were found and read, 1 otherwise.
int checkTexts();

// --worksheet: writes the sheet without a window (a QGuiApplication must exist). Returns the exit status: 0
// when written, 1 when the file cannot be written, kExitUsage when the options allow no task.
int writeWorksheetFile(const CommandLine& line);

inline constexpr int kExitUsage = 2;
