// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: two section points on one edge put the whole edge into the section.
#include "tutor/tutor.h"

#include "geometry/tolerances.h"

#include <cmath>

bool Tutor::stepWholeEdge() {
    // Every two section points on edge e count as joined.
    auto joinPointsOnEdge = [this](int e) {
        for (int k = 0; k < sectionCount(); ++k)
            for (int l = 0; l < sectionCount(); ++l)
                if (k != l && hasEdge(edgeSetOf(k), e) && hasEdge(edgeSetOf(l), e))
                    m_construction->setJoined(k, l);
    };
    // A point snapped to a vertex can share an edge with a section point near, not at, that vertex: the edge
    // then looks whole although its far end lies well off the plane, and such an end is no section point.
    const Vector3 normal = planeNormal();
    auto inPlane = [&](int v) {
        return std::fabs(dot(vertex(v) - position(0), normal)) <=
               Tolerance::kInPlane * size() * std::sqrt(dot(normal, normal));
    };
    // The last section point at vertex v (closer than kSamePoint), or -1.
    auto pointAt = [this](int v) {
        int found = -1;
        for (int k = 0; k < sectionCount(); ++k)
            if (distance(position(k), vertex(v)) < Tolerance::kSamePoint * size())
                found = k;
        return found;
    };
    for (int i = 0; i + 1 < sectionCount(); ++i)
        for (int j = i + 1; j < sectionCount(); ++j) {
            const int e = commonEdge({i, j});
            if (e == -1)
                continue;
            const int s = solid().edgeVertices(e)[0];
            const int t = solid().edgeVertices(e)[1];
            const int a = pointAt(s);
            const int b = pointAt(t);
            if (a != -1 && b != -1 && joined(a, b)) {
                // Drawn before: only its points are recorded as joined.
                joinPointsOnEdge(e);
                continue;
            }
            // The missing ends would overflow the record: this pair does not apply.
            if (sectionCount() + (a == -1) + (b == -1) > m_construction->sectionPointLimit())
                continue;
            if ((a == -1 && !inPlane(s)) || (b == -1 && !inPlane(t)))
                continue;
            if (a == -1) {
                appendSectionPoint(vertex(s), Location::edge(e));
                snapToVertices(0);
            }
            if (b == -1) {
                appendSectionPoint(vertex(t), Location::edge(e));
                snapToVertices(0);
            }
            m_construction->addSectionSegment({vertex(s), vertex(t)});
            joinPointsOnEdge(e);
            explain(SolverStep::WholeEdge);
            return true;
        }
    return false;
}
