// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: a side of the section parallel to an edge of its face makes the plane parallel to that edge,
// so the plane cuts the edge's other face in a parallel to it through that face's section point. This is
// where an extension would meet the edge at infinity (a pyramid cut parallel to its base edge, for one).
#include "tutor/side_at_edge.h"
#include "tutor/solver_rules.h"

bool ParallelToEdgeRule::apply(SolverContext& s) const {
    return forEachSideAtEdge(s, [&s](const SideAtEdge& at) {
        // In one plane, so lines that do not meet are parallel (or meet too far away to draw).
        const Line sectionLine(s.position(at.i), s.position(at.j));
        if (Line(s.edge(at.edge).a(), s.edge(at.edge).b()).intersect(sectionLine).crosses)
            return false;
        const std::unique_ptr<Line> parallel = Line::parallelThrough(s.position(at.c), s.edge(at.edge));
        return continueInNextFace(s, at, *parallel, {parallel.get()}, SolverStep::ParallelToEdge);
    });
}
