// SPDX-License-Identifier: GPL-3.0-or-later
// "Nápoveda": the solver's next step, taken on a copy of the construction and not drawn, and the face of the
// solid it works in: where a student should look before being told the rule or shown the step.
#pragma once

#include "construction/solver_step.h"

#include <optional>
#include <vector>

class Construction;
struct SolidTables;

// What the step's first line is drawn with, of what the picture shows before the step; -1 where the step
// has no such part.
struct LineWith {
    // Two section points whose line the new line runs parallel to, or which is extended to meet the edge.
    int from = -1, to = -1;
    bool sideDrawn = false; // the two are joined by a side of the section
    int sideFace = -1;      // the face that holds them, where the step works from
    // The edge the new line runs parallel to, or which is extended to meet the side.
    int edge = -1;
    // The section point the new line is drawn through.
    int through = -1;
};

struct StepHint {
    SolverStep step;
    // The face whose plane holds the first line the step draws, or else its first side; -1 where none does
    // (lines of an auxiliary plane, drawn through space).
    int face = -1;
    // The section points on that face, by their index: what the step starts from there.
    std::vector<int> pointsOnFace;
    // For the parallel in a parallel face, the trace (an extended edge) and the side parallel to an edge.
    LineWith with;
};

// Nothing when the solver has no step left to draw.
std::optional<StepHint> nextStepHint(const Construction& construction, const SolidTables& tables);
