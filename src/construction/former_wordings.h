// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the steps of files that kept them as sentences: the words of every earlier version.
#pragma once

#include "construction/solver_step.h"

#include <QString>
#include <optional>

// The solver step whose Slovak words an earlier version wrote these are, on any of its solids; nothing for
// other words.
std::optional<SolverStep> solverStepFromFormerWords(const QString& words);
// A user's sentence as this version says it: an earlier version may have written other words.
QString currentUserSentence(const QString& stored);
