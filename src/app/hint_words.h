// SPDX-License-Identifier: GPL-3.0-or-later
// What "Nápoveda" says at its first two depths, in the user's language.
#pragma once

#include "construction/solver_step.h"
#include "geometry/solid.h"
#include "geometry/solid_kind.h"
#include "tutor/step_hint.h"

#include <QString>
#include <QStringList>

// Where the next step works: the plane of a face (or of none, for a line drawn through space).
QString whereToLook(const Solid& solid, int face);
// The section points on that face, by name: what the step starts from there.
QString pointsOnFaceWords(const Solid& solid, int face, const QStringList& names);
// The rule the next step takes, as a teacher states it before it is drawn.
QString ruleWords(SolverStep step);
// What the step's first line is drawn with: the side (in which face) it runs parallel to, the side and the
// edge extended to their meeting, the edge a side runs parallel to; nothing for other steps. names: the
// section points' names.
QString lineWithWords(const Solid& solid, const StepHint& hint, const QStringList& names);
