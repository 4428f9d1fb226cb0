// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: a plane cuts opposite faces in parallel lines, so one known point there gives the next side.
#include "tutor/solver_rules.h"

bool OppositeParallelRule::apply(SolverContext& s) const {
    // A new point would overflow the record: the step does not apply and touches nothing.
    if (s.sectionCount() >= s.construction().sectionPointLimit())
        return false;
    const int n = s.sectionCount();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const int f = s.commonFace({i, j});
            if (f == -1)
                continue;
            const int o = s.solid().oppositeFace(f);
            if (o == -1) // only prisms and the cuboid have parallel faces
                continue;
            const int k = s.soleSectionPointOn(o);
            if (k == -1)
                continue;
            const Line along(s.position(i), s.position(j));
            const std::unique_ptr<Line> parallel = Line::parallelThrough(s.position(k), along);
            for (int e = 0; e < s.solid().edgeCount(); ++e) {
                if (hasEdge(s.edgeSetOf(k), e) || !hasEdge(s.faceEdges(o), e))
                    continue;
                const Line::Meeting x = parallel->intersect(s.edge(e));
                if (!x.crosses || !s.settled(x.point, Location::edge(e)))
                    continue;
                s.addSolverLine(parallel->a(), parallel->b(), SolverStep::OppositeParallel);
                const int added = s.appendSectionPoint(x.point, Location::edge(e));
                s.drawSectionSegment(added, k, o);
                s.explain(SolverStep::OppositeParallel);
                return true;
            }
        }
    return false;
}
