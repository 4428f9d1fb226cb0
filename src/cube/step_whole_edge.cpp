// Solver step: two section points on one edge put the whole edge into the section.
#include "cube/kocka.h"

#include "geometry/priamka.h"
#include "scene/t3dmain.h"

namespace {
constexpr double kAtEnd = 0.003; // cube units; strictly closer: the end vertex is already a section point

// Every two section points on edge e count as joined.
void JoinPointsOnEdge(TKocka& cube, int e) {
    for (int k = 0; k < cube.SectionCount; ++k)
        for (int l = 0; l < cube.SectionCount; ++l)
            if (k != l && HasEdge(cube.EdgeSetOf(k), e) && HasEdge(cube.EdgeSetOf(l), e))
                cube.Joined[k][l] = true;
}
} // namespace

bool TKocka::StepWholeEdge() {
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
