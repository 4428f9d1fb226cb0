// SPDX-License-Identifier: GPL-3.0-or-later
// The search that the trace and the side parallel to an edge share: a side of the section beside an edge of
// its face, and the section carried into the edge's other face.
#pragma once

#include "tutor/solver_context.h"

#include <functional>
#include <initializer_list>

// A side of the section (joined points i and j in face `face`) beside an edge of that face through neither,
// whose other face holds one section point, c.
struct SideAtEdge {
    int i, j, face, edge, nextFace, c;
};

// Offers each such case in turn, until tryCase has drawn a step.
bool forEachSideAtEdge(SolverContext& s, const std::function<bool(const SideAtEdge&)>& tryCase);
// The section's line in the next face runs along `line` from c: where it meets another edge of that face at
// a point of the section, records the lines drawn to find it, the new point and its side to c, and the step.
// False when it meets none.
bool continueInNextFace(SolverContext& s, const SideAtEdge& at, const Line& line,
                        std::initializer_list<const Line*> drawn, SolverStep step);
