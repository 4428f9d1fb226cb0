// SPDX-License-Identifier: GPL-3.0-or-later
// The search that the extension steps share: a side of the section beside an edge, and the section carried
// into the edge's other face.
#include "tutor/side_at_edge.h"

bool forEachSideAtEdge(SolverContext& s, const std::function<bool(const SideAtEdge&)>& tryCase) {
    // A new point would overflow the record: no step applies and nothing is touched.
    if (s.sectionCount() >= s.construction().sectionPointLimit())
        return false;
    const int n = s.sectionCount();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!s.joined(i, j))
                continue;
            const int a = s.commonFace({i, j});
            if (a == -1) // only a record written by hand joins points without a common face
                continue;
            const EdgeSet candidates = s.faceEdges(a) & ~(s.edgeSetOf(i) | s.edgeSetOf(j));
            for (int k = 0; k < s.solid().edgeCount(); ++k) {
                if (!hasEdge(candidates, k))
                    continue;
                const auto [f0, f1] = s.solid().edgeFaces(k);
                const int l = f0 == a ? f1 : f0;
                const int c = s.soleSectionPointOn(l);
                if (c != -1 && tryCase({i, j, a, k, l, c}))
                    return true;
            }
        }
    return false;
}

bool continueInNextFace(SolverContext& s, const SideAtEdge& at, const Line& line,
                        std::initializer_list<const Line*> drawn, SolverStep step) {
    for (int h = 0; h < s.solid().edgeCount(); ++h) {
        if (!hasEdge(s.faceEdges(at.nextFace), h) || h == at.edge || hasEdge(s.edgeSetOf(at.c), h))
            continue;
        const Line::Meeting x = line.intersect(s.edge(h));
        if (!x.crosses || !s.settled(x.point, Location::edge(h)))
            continue;
        for (const Line* l : drawn)
            s.addSolverLine(l->a(), l->b(), step);
        const int added = s.appendSectionPoint(x.point, Location::edge(h));
        s.drawSectionSegment(added, at.c, at.nextFace);
        s.explain(step);
        return true;
    }
    return false;
}
