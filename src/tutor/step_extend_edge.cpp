// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: an extended edge meets the extended section line outside the solid, in the next face's plane.
#include "tutor/side_at_edge.h"
#include "tutor/solver_rules.h"

#include "geometry/tolerances.h"

bool ExtendEdgeRule::apply(SolverContext& s) const {
    return forEachSideAtEdge(s, [&s](const SideAtEdge& at) {
        const Line sectionLine(s.position(at.i), s.position(at.j));
        const Line edgeLine(s.edge(at.edge).a(), s.edge(at.edge).b());
        const Line::Meeting outside = edgeLine.intersect(sectionLine);
        // Where the extended edge meets the section line at the section point itself (the end of a whole
        // edge), the two give no line.
        if (!outside.crosses || distance(outside.point, s.position(at.c)) < Tolerance::kSamePoint * s.size())
            return false;
        const Line faceLine(outside.point, s.position(at.c));
        if (!continueInNextFace(s, at, faceLine, {&edgeLine, &sectionLine, &faceLine},
                                SolverStep::ExtendEdge))
            return false;
        s.addAuxiliaryPoint(outside.point);
        return true;
    });
}
