// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: a side of the section parallel to an edge of its face makes the plane parallel to that edge,
// so the plane cuts the edge's other face in a parallel to it through that face's section point. This is
// where an extension would meet the edge at infinity (a pyramid cut parallel to its base edge, for one).
#include "tutor/tutor.h"

bool Tutor::stepParallelToEdge() {
    if (sectionCount() >= m_construction->sectionPointLimit())
        return false;
    const int n = sectionCount();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!joined(i, j))
                continue;
            const int a = commonFace({i, j});
            if (a == -1)
                continue;
            const Line sectionLine(position(i), position(j));
            const EdgeSet candidates = faceEdges(a) & ~(edgeSetOf(i) | edgeSetOf(j));
            for (int k = 0; k < solid().edgeCount(); ++k) {
                if (!hasEdge(candidates, k))
                    continue;
                // In one plane, so lines that do not meet are parallel (or meet too far away to draw).
                if (Line(edge(k).a(), edge(k).b()).intersect(sectionLine).crosses)
                    continue;
                const auto [f0, f1] = solid().edgeFaces(k);
                const int l = f0 == a ? f1 : f0;
                const int c = soleSectionPointOn(l);
                if (c == -1)
                    continue;
                const std::unique_ptr<Line> parallel = Line::parallelThrough(position(c), edge(k));
                for (int h = 0; h < solid().edgeCount(); ++h) {
                    if (!hasEdge(faceEdges(l), h) || h == k || hasEdge(edgeSetOf(c), h))
                        continue;
                    const Line::Meeting x = parallel->intersect(edge(h));
                    if (!x.crosses)
                        continue;
                    addSolverLine(parallel->a(), parallel->b(), SolverStep::ParallelToEdge);
                    m_construction->addSectionSegment({x.point, position(c)});
                    const int added = appendSectionPoint(x.point, Location::edge(h));
                    m_construction->setJoined(added, c);
                    explain(SolverStep::ParallelToEdge);
                    return true;
                }
            }
        }
    return false;
}
