// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: two section points on one edge put the whole edge into the section.
#include "tutor/solver_rules.h"
#include "tutor/vertex_snap.h"

#include "geometry/tolerances.h"

#include <cmath>

bool WholeEdgeRule::apply(SolverContext& s) const {
    // Every two section points on edge e count as joined.
    auto joinPointsOnEdge = [&s](int e) {
        for (int k = 0; k < s.sectionCount(); ++k)
            for (int l = 0; l < s.sectionCount(); ++l)
                if (k != l && hasEdge(s.edgeSetOf(k), e) && hasEdge(s.edgeSetOf(l), e))
                    s.record().setJoined(k, l);
    };
    // A point snapped to a vertex can share an edge with a section point near, not at, that vertex: the edge
    // then looks whole although its far end lies well off the plane, and such an end is no section point.
    const Vector3 normal = s.planeNormal();
    auto inPlane = [&](int v) {
        return std::fabs(dot(s.vertex(v) - s.position(0), normal)) <=
               Tolerance::kInPlane * s.size() * std::sqrt(dot(normal, normal));
    };
    // The last section point at vertex v (closer than kSamePoint), or -1.
    auto pointAt = [&s](int v) {
        int found = -1;
        for (int k = 0; k < s.sectionCount(); ++k)
            if (distance(s.position(k), s.vertex(v)) < Tolerance::kSamePoint * s.size())
                found = k;
        return found;
    };
    for (int i = 0; i + 1 < s.sectionCount(); ++i)
        for (int j = i + 1; j < s.sectionCount(); ++j) {
            const int e = s.commonEdge({i, j});
            if (e == -1)
                continue;
            const int from = s.solid().edgeVertices(e)[0];
            const int to = s.solid().edgeVertices(e)[1];
            const int a = pointAt(from);
            const int b = pointAt(to);
            if (a != -1 && b != -1 && s.joined(a, b)) {
                // Drawn before: only its points are recorded as joined.
                joinPointsOnEdge(e);
                continue;
            }
            // The missing ends would overflow the record: this pair does not apply.
            if (s.sectionCount() + (a == -1) + (b == -1) > s.construction().sectionPointLimit())
                continue;
            if ((a == -1 && !inPlane(from)) || (b == -1 && !inPlane(to)))
                continue;
            if (a == -1) {
                s.appendSectionPoint(s.vertex(from), Location::edge(e));
                snapToVertices(s.record(), 0);
            }
            if (b == -1) {
                s.appendSectionPoint(s.vertex(to), Location::edge(e));
                snapToVertices(s.record(), 0);
            }
            s.record().addSectionSegment({s.vertex(from), s.vertex(to)});
            joinPointsOnEdge(e);
            s.explain(SolverStep::WholeEdge);
            return true;
        }
    return false;
}
