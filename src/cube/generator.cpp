// SPDX-License-Identifier: GPL-3.0-or-later
// Random tasks of the four kinds, each needing its own technique of construction.
#include "cube/cube.h"

#include "cube/random_source.h"

namespace {
// How often each kind is set, relative to the others.
int kindWeight(TaskKind kind) {
    switch (kind) {
    case TaskKind::Join:
        return 1;
    case TaskKind::Parallel:
        return 2;
    case TaskKind::ExtendEdge:
        return 3;
    case TaskKind::Skew:
        return 2;
    }
    return 0;
}

// The (m + 1)-th edge of the set in ascending order, or -1.
int nthEdge(EdgeSet set, int m) {
    // m drops only on edges in the set, as && skips the decrement for the others.
    for (int e = 0; e < 12; ++e)
        if (hasEdge(set, e) && m-- == 0)
            return e;
    return -1;
}
} // namespace

bool Cube::generateTask() {
    // A full, non-collinear entry is left alone. Fewer points, or three on one edge, are cleared
    // before the draw, even if no task can then be made.
    if (hasThreePoints())
        return false;
    if (m_construction->givenCount() > 0)
        m_construction->removeAllGivenPoints();
    const uint8_t kinds = m_taskKinds ? m_taskKinds->taskKinds() : kAllTaskKinds;
    // The draw r picks the first kind whose running sum of weights passes it.
    int total = -1;
    // Starting from -1 makes each entry the last draw that belongs to its kind. With only Join and
    // ExtendEdge allowed, in that order, the sums are 0 and 3: draw 0 gives Join, 1 to 3 give
    // ExtendEdge. A kind not allowed repeats the sum before it and is never picked.
    std::array<int, kTaskKinds.size()> cumulative{};
    for (size_t k = 0; k < kTaskKinds.size(); ++k) {
        if (kinds & taskKindBit(kTaskKinds[k]))
            total += kindWeight(kTaskKinds[k]);
        cumulative[k] = total;
    }
    if (total == -1 || !m_random)
        return false;
    const int r = m_random->randomIndex(total + 1);
    size_t k = 0;
    while (r > cumulative[k])
        ++k;
    switch (kTaskKinds[k]) {
    case TaskKind::Join:
        generateJoinTask();
        break;
    case TaskKind::Parallel:
        generateParallelTask();
        break;
    case TaskKind::ExtendEdge:
        generateExtendTask();
        break;
    case TaskKind::Skew:
        generateSkewTask();
        break;
    }
    return true;
}

void Cube::addGivenOnEdge(int e) {
    // A fraction from 0 to 1 becomes 0.1 to 0.9 of the edge, which keeps the point away from both
    // ends.
    const double f = 0.8 * m_random->randomFraction() + 0.1;
    const Segment& edge = *m_edges[e];
    const Vector3 p = edge.a() + (edge.b() - edge.a()) * f;
    snapToVertices(m_construction->appendGivenPoint(snappedGiven({p, Location::edge(e)})));
}

void Cube::generateJoinTask() {
    const int v = m_random->randomIndex(8);
    // Any two edges at a vertex lie in a common face, so each pair of points can be joined
    // directly.
    for (int e = 0; e < 12; ++e)
        if (hasEdge(kVertexEdges[v], e))
            addGivenOnEdge(e);
}

void Cube::generateParallelTask() {
    const int r = m_random->randomIndex(12);
    int a = kParallelPairs[r][0];
    int b = kParallelPairs[r][1];
    addGivenOnEdge(a);
    addGivenOnEdge(b);
    // The swap lets the third point lie beside either edge of the pair.
    if (m_random->randomIndex(2) == 0)
        std::swap(a, b);
    // The draw below counts on three edges being left here: nthEdge gives -1 for a missing one,
    // and addGivenOnEdge uses the number as an index.
    const EdgeSet c = kEdgeNeighbours[a] & ~kEdgeNeighbours[b] & ~EdgeSet(1u << b);
    addGivenOnEdge(nthEdge(c, m_random->randomIndex(3)));
}

void Cube::generateExtendTask() {
    const int v = m_random->randomIndex(8);
    const int n = m_random->randomIndex(3);
    const int s = nthEdge(kVertexEdges[v], n);
    for (int e = 0; e < 12; ++e)
        if (hasEdge(kVertexEdges[v], e) && e != s)
            addGivenOnEdge(e);
    const EdgeSet pair = kVertexEdges[v] & ~EdgeSet(1u << s);
    int face = 0;
    // Ends without a bound check, because two edges meeting at a vertex always span a face.
    while ((kFaceEdges[face] & pair) != pair)
        ++face;
    // Faces f and 5 - f are taken as opposite. Removing their eight edges leaves the four parallel
    // to s, and without s itself three remain for the draw.
    const EdgeSet c = kAllEdges & ~kFaceEdges[face] & ~kFaceEdges[5 - face] & ~EdgeSet(1u << s);
    addGivenOnEdge(nthEdge(c, m_random->randomIndex(3)));
}

void Cube::generateSkewTask() {
    const int t = m_random->randomIndex(8);
    for (int e : kSkewTriples[t])
        addGivenOnEdge(e);
}
