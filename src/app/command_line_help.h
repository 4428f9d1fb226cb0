// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options as --help lists them, and the help itself.
#pragma once

#include "app/option_text.h"

#include <QString>

inline const QString kProgram = QStringLiteral("tovmar");

// "kocka, kvader, …": the names --solid takes.
QString solidNames();
OptionText helpOption();
OptionText versionOption();
OptionText checkTextsOption();
OptionText solidOption();
OptionText langOption();
OptionText viewOption();
OptionText testOption();
OptionText worksheetOption();
OptionText tasksOption();
OptionText seedOption();
OptionText kindsOption();
OptionText noKeyOption();
// Every option and the file argument, each described, wrapped as Qt wraps its help.
QString helpText();
