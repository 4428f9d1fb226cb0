// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: no two given points share a face, so a plane through one given edge yields a fourth point.
#include "cube/cube.h"

// The given points A, B, C lie inside the pairwise skew edges a, b, c. The line through B parallel to a lies
// in the face F of b that runs along a, and meets the edge of F opposite b (`opposite`) at X. That edge's
// other face G holds c and one end E of a. The plane of a and the parallel holds both the line XE (in G's
// plane) and the line AB (in the section plane): they meet at Y, a point of the section in G's plane, and the
// line YC is the section's line in G's plane. Where it crosses an edge of G lies the fourth section point.
bool Cube::stepSkew() {
    // Only the three given points are known; this also leaves room for the one point appended.
    if (sectionCount() > 3)
        return false;
    for (int p = 0; p < 3; ++p)
        if (location(p).isVertex() || joined(p, (p + 1) % 3))
            return false;
    const int a = location(0).edgeIndex();
    const int b = location(1).edgeIndex();
    const int c = location(2).edgeIndex();
    if (hasEdge(kEdgeNeighbours[b], a) || hasEdge(kEdgeNeighbours[b], c) || hasEdge(kEdgeNeighbours[c], a))
        return false;
    auto lineOf = [this](int e) { return Line(vertex(kEdgeVertices[e][0]), vertex(kEdgeVertices[e][1])); };
    auto sharesVertex = [](int e, int f) {
        for (int u : kEdgeVertices[e])
            for (int v : kEdgeVertices[f])
                if (u == v)
                    return true;
        return false;
    };
    const std::unique_ptr<Line> parallelThroughB = Line::parallelThrough(position(1), lineOf(a));
    const EdgeSet besideB = kEdgeNeighbours[b]; // the edges of b's two faces
    int opposite = 0;
    while (opposite < 12 && !(hasEdge(besideB, opposite) && !sharesVertex(opposite, b) &&
                              !hasEdge(kEdgeNeighbours[a], opposite)))
        ++opposite;
    if (opposite == 12)
        return false;
    const Vector3 x = lineOf(opposite).intersect(*parallelThroughB).point;
    uint8_t verticesOfG = 0; // bit v for vertex v
    for (int e = 0; e < 12; ++e)
        if (hasEdge(kEdgeNeighbours[opposite], e) && !hasEdge(besideB, e))
            verticesOfG |= uint8_t((1u << kEdgeVertices[e][0]) | (1u << kEdgeVertices[e][1]));
    const int endOfAInG =
        (verticesOfG >> kEdgeVertices[a][0]) & 1 ? kEdgeVertices[a][0] : kEdgeVertices[a][1];
    const Line xe(x, vertex(endOfAInG));
    const Line ab(position(0), position(1));
    const Line::Meeting y = xe.intersect(ab);
    if (!y.crosses)
        return false;
    const Line yc(y.point, position(2));
    const EdgeSet candidates = kEdgeNeighbours[opposite] & EdgeSet(~besideB) & EdgeSet(~(1u << c));
    for (int m = 0; m < 12; ++m) {
        if (!hasEdge(candidates, m))
            continue;
        const Line::Meeting fourth = yc.intersect(*m_edges[m]);
        if (!fourth.crosses)
            continue;
        for (const Line* line : {static_cast<const Line*>(parallelThroughB.get()), &xe, &ab, &yc})
            addSolverLine(line->a(), line->b(), SolverStep::Skew);
        appendSectionPoint(fourth.point, Location::edge(m));
        explain(SolverStep::Skew);
        return true;
    }
    return false;
}
