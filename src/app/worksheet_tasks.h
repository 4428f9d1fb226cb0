// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks of a worksheet: drawn from the seed at nice ratios of their edges, the kinds spread evenly and
// easiest first, each solved as "Urob celý" solves it.
#pragma once

#include "construction/construction.h"
#include "settings/worksheet_options.h"

#include <QString>
#include <vector>

struct WorksheetTask {
    Construction task;     // the three given points
    Construction solution; // the whole solution
    TaskKind kind;
};

struct WorksheetTasks {
    std::vector<WorksheetTask> tasks;
    // The kinds that were asked for but none of the solids can have (taskKindBit each): left out.
    uint8_t skippedKinds = 0;
    // Why there are no tasks (in Slovak, for the user); empty when there are.
    QString problem;
};

WorksheetTasks makeWorksheetTasks(const WorksheetOptions& options);

// The kinds that at least one of the solids can have (taskKindBit each).
uint8_t possibleTaskKinds(const std::vector<SolidKind>& solids);

// The solid's name as a sheet names it in the sheet's language: "kocka", "trojboký hranol".
QString sheetSolidName(SolidKind kind);

// The footer's line that tells how the sheet was made: "Semienko 12345 · telesá: kocka, ihlan · typy: 1, 2 ·
// úloh: 12" (the solids chosen, named in the sheet's language; the kinds the sheet holds, numbered from 1 as
// the options list them).
QString worksheetSettingsLine(const WorksheetOptions& options, const WorksheetTasks& tasks);
