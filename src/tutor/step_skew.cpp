// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: no two given points share a face, so an auxiliary plane yields a fourth point.
#include "tutor/skew_ways.h"
#include "tutor/solver_rules.h"

#include "geometry/tolerances.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
bool shareVertex(const Solid& solid, int e, int f) {
    for (int u : solid.edgeVertices(e))
        for (int v : solid.edgeVertices(f))
            if (u == v)
                return true;
    return false;
}

Line lineOf(const Segment& edge) {
    return Line(edge.a(), edge.b());
}
} // namespace

bool SkewRule::apply(SolverContext& s) const {
    // Only the three given points are known; this also leaves room for the one point appended.
    if (s.sectionCount() > 3)
        return false;
    for (int p = 0; p < 3; ++p)
        if (s.joined(p, (p + 1) % 3))
            return false;
    if (s.commonFace({0, 1}) != -1 || s.commonFace({1, 2}) != -1 || s.commonFace({0, 2}) != -1)
        return false;
    // A given point at a vertex lies on each of the vertex's edges; no face holds it with another given
    // point, so any of them is as skew to the others as an edge point's edge.
    std::array<std::vector<int>, 3> choices;
    for (int p = 0; p < 3; ++p)
        choices[size_t(p)] = s.location(p).isVertex() ? s.solid().vertexEdges(s.location(p).index)
                                                      : std::vector<int>{s.location(p).edgeIndex()};
    for (int a : choices[0])
        for (int b : choices[1])
            for (int c : choices[2])
                if (skewByParallelInFace(s, a, b, c) || skewByProjection(s, {a, b, c}))
                    return true;
    return false;
}

// The given points A, B, C lie on the pairwise face-disjoint edges a, b, c, and a face F of b runs along
// a (as in the cube and the cuboid). The line through B parallel to a lies in F and meets the edge of F
// opposite b (`opposite`) at X. That edge's other face G holds c and one end E of a. The plane of a and the
// parallel holds both the line XE (in G's plane) and the line AB (in the section plane): they meet at Y, a
// point of the section in G's plane, and the line YC is the section's line in G's plane. Where it crosses an
// edge of G lies the fourth section point.
bool skewByParallelInFace(SolverContext& s, int a, int b, int c) {
    const std::unique_ptr<Line> parallelThroughB = Line::parallelThrough(s.position(1), lineOf(s.edge(a)));
    const EdgeSet besideB = s.edgeNeighbours(b); // the edges of b's two faces
    for (int opposite = 0; opposite < s.solid().edgeCount(); ++opposite) {
        if (!hasEdge(besideB, opposite) || shareVertex(s.solid(), opposite, b) ||
            hasEdge(s.edgeNeighbours(a), opposite))
            continue;
        const Line::Meeting x = lineOf(s.edge(opposite)).intersect(*parallelThroughB);
        if (!x.crosses)
            continue;
        const auto [f0, f1] = s.solid().edgeFaces(opposite);
        const int g = hasEdge(s.faceEdges(f0), b) ? f1 : f0;
        if (!hasEdge(s.faceEdges(g), c))
            continue;
        const std::vector<int>& cornersOfG = s.solid().faceVertices(g);
        const auto [a0, a1] = s.solid().edgeVertices(a);
        const bool a0InG = std::find(cornersOfG.begin(), cornersOfG.end(), a0) != cornersOfG.end();
        const bool a1InG = std::find(cornersOfG.begin(), cornersOfG.end(), a1) != cornersOfG.end();
        if (!a0InG && !a1InG)
            continue;
        const Line xe(x.point, s.vertex(a0InG ? a0 : a1));
        const Line ab(s.position(0), s.position(1));
        const Line::Meeting y = xe.intersect(ab);
        if (!y.crosses)
            continue;
        const Line yc(y.point, s.position(2));
        for (int m = 0; m < s.solid().edgeCount(); ++m) {
            if (!hasEdge(s.faceEdges(g), m) || m == opposite || m == c)
                continue;
            const Line::Meeting fourth = yc.intersect(s.edge(m));
            if (!fourth.crosses || s.isSectionPoint(fourth.point))
                continue;
            if (s.drawNextPart({{SolverStep::SkewParallelInFace, {*parallelThroughB}, {}},
                                {SolverStep::SkewTraceInFacePlane, {xe}, {x.point}},
                                {SolverStep::SkewPointInFacePlane, {ab}, {y.point}},
                                {SolverStep::Skew, {yc}, {}}},
                               fourth.point, m))
                return true;
        }
    }
    return false;
}
