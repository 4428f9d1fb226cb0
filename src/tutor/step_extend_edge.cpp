// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: an extended edge meets the extended section line outside the solid, in the next face's plane.
#include "tutor/tutor.h"

#include "geometry/tolerances.h"

bool Tutor::stepExtendEdge() {
    // A new point would overflow the record: the step does not apply and touches nothing.
    if (sectionCount() >= m_construction->sectionPointLimit())
        return false;
    const int n = sectionCount();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!joined(i, j))
                continue;
            const int a = commonFace({i, j});
            if (a == -1) // only a record written by hand joins points without a common face
                continue;
            const EdgeSet candidates = faceEdges(a) & ~(edgeSetOf(i) | edgeSetOf(j));
            for (int k = 0; k < solid().edgeCount(); ++k) {
                if (!hasEdge(candidates, k))
                    continue;
                const auto [f0, f1] = solid().edgeFaces(k);
                const int l = f0 == a ? f1 : f0;
                const int c = soleSectionPointOn(l);
                if (c == -1)
                    continue;
                const Line sectionLine(position(i), position(j));
                const Line edgeLine(edge(k).a(), edge(k).b());
                const Line::Meeting outside = edgeLine.intersect(sectionLine);
                // Where the extended edge meets the section line at the section point itself (the end of a
                // whole edge), the two give no line.
                if (!outside.crosses || distance(outside.point, position(c)) < Tolerance::kSamePoint * size())
                    continue;
                const Line faceLine(outside.point, position(c));
                for (int h = 0; h < solid().edgeCount(); ++h) {
                    if (!hasEdge(faceEdges(l), h) || h == k || hasEdge(edgeSetOf(c), h))
                        continue;
                    const Line::Meeting x = faceLine.intersect(edge(h));
                    if (!x.crosses)
                        continue;
                    addSolverLine(edgeLine.a(), edgeLine.b(), SolverStep::ExtendEdge);
                    addSolverLine(sectionLine.a(), sectionLine.b(), SolverStep::ExtendEdge);
                    addSolverLine(faceLine.a(), faceLine.b(), SolverStep::ExtendEdge);
                    m_construction->addSectionSegment({x.point, position(c)});
                    const int added = appendSectionPoint(x.point, Location::edge(h));
                    m_construction->setJoined(added, c);
                    explain(SolverStep::ExtendEdge);
                    return true;
                }
            }
        }
    return false;
}
