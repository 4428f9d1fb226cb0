// Solver step: no two given points share a face, so a plane through one given edge yields a fourth point.
#include "cube/cube.h"

bool Cube::stepSkew() {
    // Only the three given points are known; this also leaves room for the one point appended.
    if (sectionCount() > 3)
        return false;
    for (int p = 0; p < 3; ++p)
        if (location(p).isVertex() || joined(p, (p + 1) % 3))
            return false;
    const int e0 = location(0).edgeIndex();
    const int e1 = location(1).edgeIndex();
    const int e2 = location(2).edgeIndex();
    if (hasEdge(kEdgeNeighbours[e1], e0) || hasEdge(kEdgeNeighbours[e1], e2) || hasEdge(kEdgeNeighbours[e2], e0))
        return false;
    auto lineOf = [this](int e) { return Line(vertex(kEdgeVertices[e][0]), vertex(kEdgeVertices[e][1])); };
    auto sharesVertex = [](int e, int f) {
        for (int u : kEdgeVertices[e])
            for (int v : kEdgeVertices[f])
                if (u == v)
                    return true;
        return false;
    };
    // P: through B parallel to e0, in the face F of e1.
    const std::unique_ptr<Line> parallel = Line::parallelThrough(position(1), lineOf(e0));
    const EdgeSet n = kEdgeNeighbours[e1];
    // k: the edge of F opposite e1; its other face G holds e2 and one end of e0.
    int k = 0;
    while (k < 12 && !(hasEdge(n, k) && !sharesVertex(k, e1) && !hasEdge(kEdgeNeighbours[e0], k)))
        ++k;
    if (k == 12)
        return false;
    const Vector3 x = lineOf(k).intersect(*parallel).point;
    uint8_t w = 0; // vertex set, bit v for vertex v
    for (int e = 0; e < 12; ++e)
        if (hasEdge(kEdgeNeighbours[k], e) && !hasEdge(n, e))
            w |= uint8_t((1u << kEdgeVertices[e][0]) | (1u << kEdgeVertices[e][1]));
    const int end = (w >> kEdgeVertices[e0][0]) & 1 ? kEdgeVertices[e0][0] : kEdgeVertices[e0][1];
    // Q (in G's plane) and R (in the section plane) meet in the plane of e0 and P.
    const Line q(x, vertex(end));
    const Line r(position(0), position(1));
    const Line::Meeting y = q.intersect(r);
    if (!y.crosses)
        return false;
    // S: the section line in G's plane.
    const Line s(y.point, position(2));
    const EdgeSet candidates = kEdgeNeighbours[k] & EdgeSet(~n) & EdgeSet(~(1u << e2));
    for (int m = 0; m < 12; ++m) {
        if (!hasEdge(candidates, m))
            continue;
        const Line::Meeting z = s.intersect(*m_edges[m]);
        if (!z.crosses)
            continue;
        for (const Line* line : {static_cast<const Line*>(parallel.get()), &q, &r, &s})
            addSolverLine(line->a(), line->b(), SolverStep::Skew);
        appendSectionPoint(z.point, Location::edge(m));
        explain(SolverStep::Skew);
        return true;
    }
    return false;
}
