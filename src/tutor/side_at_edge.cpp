// SPDX-License-Identifier: GPL-3.0-or-later
// The search that the extension steps share: a side of the section beside an edge, and the section carried
// into the edge's other face.
#include "tutor/tutor.h"

bool Tutor::forEachSideAtEdge(const std::function<bool(const SideAtEdge&)>& tryCase) {
    // A new point would overflow the record: no step applies and nothing is touched.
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
                if (c != -1 && tryCase({i, j, a, k, l, c}))
                    return true;
            }
        }
    return false;
}

bool Tutor::continueInNextFace(const SideAtEdge& at, const Line& line,
                               std::initializer_list<const Line*> drawn, SolverStep step) {
    for (int h = 0; h < solid().edgeCount(); ++h) {
        if (!hasEdge(faceEdges(at.nextFace), h) || h == at.edge || hasEdge(edgeSetOf(at.c), h))
            continue;
        const Line::Meeting x = line.intersect(edge(h));
        if (!x.crosses)
            continue;
        for (const Line* l : drawn)
            addSolverLine(l->a(), l->b(), step);
        m_construction->addSectionSegment({x.point, position(at.c)});
        const int added = appendSectionPoint(x.point, Location::edge(h));
        m_construction->setJoined(added, at.c);
        explain(step);
        return true;
    }
    return false;
}
