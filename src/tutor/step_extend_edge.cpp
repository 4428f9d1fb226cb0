// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: an extended edge meets the extended section line outside the solid, in the next face's plane.
#include "tutor/tutor.h"

#include "geometry/tolerances.h"

bool Tutor::stepExtendEdge() {
    return forEachSideAtEdge([this](const SideAtEdge& at) {
        const Line sectionLine(position(at.i), position(at.j));
        const Line edgeLine(edge(at.edge).a(), edge(at.edge).b());
        const Line::Meeting outside = edgeLine.intersect(sectionLine);
        // Where the extended edge meets the section line at the section point itself (the end of a whole
        // edge), the two give no line.
        if (!outside.crosses || distance(outside.point, position(at.c)) < Tolerance::kSamePoint * size())
            return false;
        const Line faceLine(outside.point, position(at.c));
        return continueInNextFace(at, faceLine, {&edgeLine, &sectionLine, &faceLine}, SolverStep::ExtendEdge);
    });
}
