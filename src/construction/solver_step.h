// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's steps as the construction records them, and the one table of what each says to the user.
#pragma once

#include <QString>
#include <optional>

enum class SolverStep { WholeFace, WholeEdge, JoinInFace, OppositeParallel, ExtendEdge, Skew };

// What the step did and why, for the advice and the replay.
QString solverStepExplanation(SolverStep step);
// The step whose explanation this is: a file keeps the words, not the step. Nothing for other words.
std::optional<SolverStep> solverStepFromExplanation(const QString& explanation);
