// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: a plane cuts opposite faces in parallel lines, so one known point there gives the next side.
#include "cube/cube.h"

bool Cube::stepOppositeParallel() {
    // A new point would overflow the record: the step does not apply and touches nothing.
    if (sectionCount() >= Construction::kMaxSectionPoints)
        return false;
    const int n = sectionCount();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const int f = commonFace({i, j});
            if (f == -1)
                continue;
            const int o = 5 - f;
            const int k = soleSectionPointOn(o);
            if (k == -1)
                continue;
            const Line along(position(i), position(j));
            const std::unique_ptr<Line> parallel = Line::parallelThrough(position(k), along);
            for (int e = 0; e < 12; ++e) {
                if (hasEdge(edgeSetOf(k), e) || !hasEdge(kFaceEdges[o], e))
                    continue;
                const Line::Meeting x = parallel->intersect(*m_edges[e]);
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
