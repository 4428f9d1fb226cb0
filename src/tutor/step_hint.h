// SPDX-License-Identifier: GPL-3.0-or-later
// "Nápoveda": the solver's next step, taken on a copy of the construction and not drawn, and the face of the
// solid it works in: where a student should look before being told the rule or shown the step.
#pragma once

#include "construction/solver_step.h"

#include <optional>
#include <vector>

class Construction;
struct SolidTables;

struct StepHint {
    SolverStep step;
    // The face whose plane holds the first line the step draws, or else its first side; -1 where none does
    // (lines of an auxiliary plane, drawn through space).
    int face = -1;
    // The section points on that face, by their index: what the step starts from there.
    std::vector<int> pointsOnFace;
};

// Nothing when the solver has no step left to draw.
std::optional<StepHint> nextStepHint(const Construction& construction, const SolidTables& tables);
