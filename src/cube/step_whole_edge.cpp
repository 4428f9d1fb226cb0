// Solver step: two section points on one edge put the whole edge into the section.
#include "cube/kocka.h"

#include "geometry/priamka.h"
#include "scene/t3dmain.h"

#include <cmath>

namespace {
// Cube units.
constexpr double kAtEnd = 0.003;      // strictly closer: the end vertex is already a section point
constexpr double kEndInPlane = 0.001; // at most this far from the plane: an end vertex may be appended

// Every two section points on edge e count as joined.
void JoinPointsOnEdge(TKocka& cube, int e) {
    for (int k = 0; k < cube.SectionCount; ++k)
        for (int l = 0; l < cube.SectionCount; ++l)
            if (k != l && HasEdge(cube.EdgeSetOf(k), e) && HasEdge(cube.EdgeSetOf(l), e))
                cube.Joined[k][l] = true;
}
} // namespace

bool TKocka::StepWholeEdge() {
    // A point snapped to a vertex can share an edge with a section point near, not at, that vertex: the edge
    // then looks whole although its far end lies well off the plane, and such an end is no section point.
    const T3DVektor normal = Cross3(Sub3(SectionPos[1], SectionPos[0]), Sub3(SectionPos[2], SectionPos[0]));
    auto inPlane = [&](int v) {
        return std::fabs(Dot3(Sub3(Vertices[v], SectionPos[0]), normal)) <=
               kEndInPlane * std::sqrt(Dot3(normal, normal));
    };
    // The last section point closer than kAtEnd to vertex v, or -1.
    auto pointAt = [this](int v) {
        int found = -1;
        for (int k = 0; k < SectionCount; ++k)
            if (Dist3(SectionPos[k], Vertices[v]) < kAtEnd)
                found = k;
        return found;
    };

    for (int i = 0; i + 1 < SectionCount; ++i)
        for (int j = i + 1; j < SectionCount; ++j) {
            const int e = CommonEdge({i, j});
            if (e == -1)
                continue;
            const int s = EdgeVertices[e][0];
            const int t = EdgeVertices[e][1];
            const int a = pointAt(s);
            const int b = pointAt(t);
            if (a != -1 && b != -1 && Joined[a][b]) {
                // Drawn before: only its points are recorded as joined.
                JoinPointsOnEdge(*this, e);
                continue;
            }
            // The missing ends would overflow the record: this pair does not apply.
            if (SectionCount + (a == -1) + (b == -1) > kMaxSection)
                continue;
            if ((a == -1 && !inPlane(s)) || (b == -1 && !inPlane(t)))
                continue;
            if (a == -1) {
                AppendSectionPoint(Vertices[s], e);
                SnapToVertices(0);
            }
            if (b == -1) {
                AppendSectionPoint(Vertices[t], e);
                SnapToVertices(0);
            }
            Scene->AddObject(std::make_unique<TUsecka>(Vertices[s], Vertices[t], Scene, TUsecka::kSection));
            JoinPointsOnEdge(*this, e);
            Explain("2 body rezu sú na hrane, teda táto hrana patrí rezu celá");
            return true;
        }
    return false;
}
