// Solver step: two section points on one edge put the whole edge into the section.
#include "cube/cube.h"

#include <cmath>

namespace {
// Cube units.
constexpr double kEndIsPoint = 0.003;      // strictly closer: the end vertex is already a section point
constexpr double kEndInPlane = 0.001; // at most this far from the plane: an end vertex may be appended
} // namespace

bool Cube::stepWholeEdge() {
    // Every two section points on edge e count as joined.
    auto joinPointsOnEdge = [this](int e) {
        for (int k = 0; k < sectionCount(); ++k)
            for (int l = 0; l < sectionCount(); ++l)
                if (k != l && hasEdge(edgeSetOf(k), e) && hasEdge(edgeSetOf(l), e))
                    m_construction->setJoined(k, l);
    };
    // A point snapped to a vertex can share an edge with a section point near, not at, that vertex: the edge
    // then looks whole although its far end lies well off the plane, and such an end is no section point.
    const Vector3 normal = cross(position(1) - position(0), position(2) - position(0));
    auto inPlane = [&](int v) {
        return std::fabs(dot(vertex(v) - position(0), normal)) <= kEndInPlane * std::sqrt(dot(normal, normal));
    };
    // The last section point closer than kEndIsPoint to vertex v, or -1.
    auto pointAt = [this](int v) {
        int found = -1;
        for (int k = 0; k < sectionCount(); ++k)
            if (distance(position(k), vertex(v)) < kEndIsPoint)
                found = k;
        return found;
    };
    for (int i = 0; i + 1 < sectionCount(); ++i)
        for (int j = i + 1; j < sectionCount(); ++j) {
            const int e = commonEdge({i, j});
            if (e == -1)
                continue;
            const int s = kEdgeVertices[e][0];
            const int t = kEdgeVertices[e][1];
            const int a = pointAt(s);
            const int b = pointAt(t);
            if (a != -1 && b != -1 && joined(a, b)) {
                // Drawn before: only its points are recorded as joined.
                joinPointsOnEdge(e);
                continue;
            }
            // The missing ends would overflow the record: this pair does not apply.
            if (sectionCount() + (a == -1) + (b == -1) > Construction::kMaxSectionPoints)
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
