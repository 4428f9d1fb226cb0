// SPDX-License-Identifier: GPL-3.0-or-later
// The class test on the command line: --class-test writes a test, --results with --csv writes a class's
// results, both without a window.
#pragma once

#include "app/command_line.h"
#include "app/option_text.h"

#include <optional>

class QCommandLineParser;

OptionText classTestOption();
OptionText sameTaskOption();
OptionText resultsOption();
OptionText csvOption();

// "voľby „--a“ a „--b“ sa nedajú spojiť."
QString optionsClash(const QString& first, const QString& second);
// "s voľbou „--a“ sa súbor „b“ neotvára."
QString noFileWith(const QString& option, const QString& file);

// --same-task, --results and --csv into result; the reason when one is wrong, else empty. The tasks' own
// options (--class-test with --solid, --tasks, --seed, --kinds) are read with the worksheet's.
QString readClassTestOptions(const QCommandLineParser& parser, CommandLine* result);

// ClassTest or Results when the options ask for one of them (after readClassTestOptions found them right).
std::optional<CommandLine::Action> classTestAction(const QCommandLineParser& parser);

// --class-test: writes the test (a QGuiApplication must exist). The exit status: 0 when written, 1 when the
// file cannot be written, kExitUsage when the options allow no task.
int writeClassTestFromCommandLine(const CommandLine& line);
// --results: writes the CSV. The exit status: 0 when written, 1 when the folder cannot be read, holds no test
// or the CSV cannot be written.
int writeResultsFromCommandLine(const CommandLine& line);
