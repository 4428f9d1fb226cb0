// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/section_view.h"

#include "geometry/tolerances.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

SectionView::SectionView(const Construction& construction, const SolidTables& tables)
    : m_construction(construction), m_tables(tables) {}

bool SectionView::hasThreePoints() const {
    return m_construction.givenCount() >= 3 && commonEdge({0, 1, 2}) == -1;
}

bool SectionView::pointsCollinear() const {
    return m_construction.givenCount() >= 3 && commonEdge({0, 1, 2}) != -1;
}

bool SectionView::inOneFace() const {
    return hasThreePoints() && commonFace({0, 1, 2}) != -1;
}

Vector3 SectionView::planeNormal() const {
    return cross(position(1) - position(0), position(2) - position(0));
}

EdgeSet SectionView::edgesAt(Location where) const {
    switch (where.kind) {
    case Location::Kind::Vertex:
        return m_tables.vertexEdges[size_t(where.index)];
    case Location::Kind::Edge:
        return edgeBit(where.index);
    }
    return 0;
}

int SectionView::commonEdge(std::initializer_list<int> points) const {
    EdgeSet all = solid().edgeCount() < 64 ? (EdgeSet(1) << solid().edgeCount()) - 1 : ~EdgeSet(0);
    for (int p : points)
        all &= edgeSetOf(p);
    return std::bit_width(all) - 1; // the last common edge
}

int SectionView::commonFace(std::initializer_list<int> points) const {
    if (points.size() < 2)
        return -1;
    // The rules ask this in their innermost loops: each point's edges are looked up once, not once a face.
    std::array<EdgeSet, 4> edges{};
    Q_ASSERT(points.size() <= edges.size());
    size_t n = 0;
    for (int p : points)
        edges[n++] = edgeSetOf(p);
    for (int f = 0; f < solid().faceCount(); ++f) {
        const EdgeSet face = faceEdges(f);
        if (std::all_of(edges.begin(), edges.begin() + n, [face](EdgeSet e) { return (e & face) != 0; }))
            return f;
    }
    return -1;
}

bool SectionView::onSectionLineOf(int p, int f) const {
    if (!pointOnFace(p, f))
        return false;
    if (!location(p).isVertex())
        return true;
    // The vertex's distance from the line is its distance from the plane over the sine of the planes' angle.
    const Vector3 n = planeNormal();
    const Vector3 across = cross(n, solid().faceNormal(f));
    const double sine = std::sqrt(dot(across, across) / dot(n, n));
    return std::fabs(planeDistance(position(p))) <= sine * Tolerance::kSettleOnEdge * size();
}

bool SectionView::isSectionPoint(Vector3 x) const {
    for (int p = 0; p < sectionCount(); ++p)
        if (distance(position(p), x) < Tolerance::kSamePoint * size())
            return true;
    return false;
}

int SectionView::soleSectionPointOn(int f) const {
    int sole = -1;
    for (int p = 0; p < sectionCount(); ++p)
        if (pointOnFace(p, f)) {
            if (sole != -1)
                return -1;
            sole = p;
        }
    return sole;
}

double SectionView::planeDistance(Vector3 p) const {
    const Vector3 n = planeNormal();
    return dot(p - position(0), n) / std::sqrt(dot(n, n));
}

namespace {
// Where the plane crosses the segment from a to b, with their signed distances da and db of opposite signs.
Vector3 between(Vector3 a, Vector3 b, double da, double db) {
    return a + (b - a) * (da / (da - db));
}
} // namespace

// A vertex is in the plane when it is, to rounding, or when the plane crosses one of its edges within the
// snapping distance of it: the solver records such a crossing as the vertex.
bool SectionView::vertexInPlane(int v) const {
    const double dv = planeDistance(vertex(v));
    if (std::fabs(dv) <= Tolerance::kExactlyInPlane * size())
        return true;
    for (int e : solid().vertexEdges(v)) {
        const auto [a, b] = solid().edgeVertices(e);
        const int other = a == v ? b : a;
        const double d = planeDistance(vertex(other));
        if ((d < 0) != (dv < 0) &&
            distance(between(vertex(v), vertex(other), dv, d), vertex(v)) < Tolerance::kSnapToVertex * size())
            return true;
    }
    return false;
}

bool SectionView::vertexBesidePlane(int v) const {
    return vertexInPlane(v) && std::fabs(planeDistance(vertex(v))) > Tolerance::kExactlyInPlane * size();
}

std::optional<Vector3> SectionView::crossing(int e) const {
    const auto [a, b] = solid().edgeVertices(e);
    const double da = planeDistance(vertex(a)), db = planeDistance(vertex(b));
    const double exact = Tolerance::kExactlyInPlane * size();
    if (std::fabs(da) <= exact || std::fabs(db) <= exact || (da < 0) == (db < 0))
        return std::nullopt;
    const Vector3 x = between(vertex(a), vertex(b), da, db);
    const double snap = Tolerance::kSnapToVertex * size();
    if (distance(x, vertex(a)) < snap || distance(x, vertex(b)) < snap)
        return std::nullopt;
    return x;
}

std::optional<Vector3> SectionView::settled(Vector3 x, Location where) const {
    const double settle = Tolerance::kSettleOnEdge * size();
    if (where.isVertex())
        return distance(vertex(where.index), x) < settle ? std::optional(vertex(where.index)) : std::nullopt;
    const auto [a, b] = solid().edgeVertices(where.index);
    if (vertexInPlane(a) &&
        vertexInPlane(b)) // a whole edge in the plane: each of its points is the section's
        return std::fabs(planeDistance(x)) < settle ? std::optional(x) : std::nullopt;
    // The plane crosses the edge inside: there, or the lines were not the section's.
    if (const std::optional<Vector3> c = crossing(where.index))
        return distance(*c, x) < settle ? c : std::nullopt;
    for (int v : {a, b})
        if (vertexInPlane(v) && distance(vertex(v), x) < settle)
            return vertex(v);
    return std::nullopt;
}
