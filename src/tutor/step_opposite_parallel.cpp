// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: a plane cuts opposite faces in parallel lines, so one known point there gives the next side.
#include "tutor/tutor.h"

bool Tutor::stepOppositeParallel() {
    // A new point would overflow the record: the step does not apply and touches nothing.
    if (sectionCount() >= m_construction->sectionPointLimit())
        return false;
    const int n = sectionCount();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const int f = commonFace({i, j});
            if (f == -1)
                continue;
            const int o = solid().oppositeFace(f);
            if (o == -1) // only prisms and the cuboid have parallel faces
                continue;
            const int k = soleSectionPointOn(o);
            if (k == -1)
                continue;
            const Line along(position(i), position(j));
            const std::unique_ptr<Line> parallel = Line::parallelThrough(position(k), along);
            for (int e = 0; e < solid().edgeCount(); ++e) {
                if (hasEdge(edgeSetOf(k), e) || !hasEdge(faceEdges(o), e))
                    continue;
                const Line::Meeting x = parallel->intersect(edge(e));
                if (!x.crosses)
                    continue;
                addSolverLine(parallel->a(), parallel->b(), SolverStep::OppositeParallel);
                const int added = appendSectionPoint(x.point, Location::edge(e));
                drawSectionSegment(added, k);
                explain(SolverStep::OppositeParallel);
                return true;
            }
        }
    return false;
}
