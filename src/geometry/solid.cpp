// SPDX-License-Identifier: GPL-3.0-or-later
// The convex solid: incidence and parallels computed from its faces, its check, and the school's six solids.
#include "geometry/solid.h"

#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

double length(Vector3 v) {
    return std::sqrt(dot(v, v));
}

Vector3 unit(Vector3 v) {
    const double l = length(v);
    return l > 0 ? v * (1 / l) : v;
}

// Newell's normal: twice the area vector of the polygon, robust for any planar polygon.
Vector3 areaNormal(const std::vector<Vector3>& points, const std::vector<int>& cycle) {
    Vector3 n;
    for (size_t k = 0; k < cycle.size(); ++k)
        n = n + cross(points[cycle[k]], points[cycle[(k + 1) % cycle.size()]]);
    return n;
}

Vector3 centroid(const std::vector<Vector3>& points, const std::vector<int>& cycle) {
    Vector3 c;
    for (int v : cycle)
        c = c + points[v];
    return c * (1.0 / cycle.size());
}

// The default view pictures the x axis straight down (scene/view.cpp), so a solid stands on a base in the
// plane of largest x. Base coordinates (p, q) run along z and y: z × y = -x, so counter-clockwise in (p, q)
// is counter-clockwise seen from above.
Vector3 place(double p, double q, double height) {
    return {-height, q, p};
}

// A regular polygon round the origin, counter-clockwise from above, A at the left and B in front of it in the
// default view (as the cube's A and B, vertices 3 and 1 of the cube's numbering).
std::vector<std::pair<double, double>> regularPolygon(int n, double side) {
    const double radius = side / (2 * std::sin(std::numbers::pi / n));
    std::vector<std::pair<double, double>> corners;
    for (int k = 0; k < n; ++k) {
        const double angle = std::numbers::pi / 2 + std::numbers::pi / n + 2 * std::numbers::pi * k / n;
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return corners;
}

// Base first (seen from below, so reversed), the sides from AB on, the top last: the cube's face order.
Solid prism(const std::vector<std::pair<double, double>>& base, double height) {
    const int n = int(base.size());
    std::vector<Vector3> vertices;
    for (const auto& [p, q] : base)
        vertices.push_back(place(p, q, -height / 2));
    for (const auto& [p, q] : base)
        vertices.push_back(place(p, q, height / 2));
    std::vector<std::vector<int>> faces;
    std::vector<int> bottom, top;
    for (int k = 0; k < n; ++k) {
        bottom.push_back((n - k) % n);
        top.push_back(n + k);
    }
    faces.push_back(bottom);
    for (int k = 0; k < n; ++k)
        faces.push_back({k, (k + 1) % n, n + (k + 1) % n, n + k});
    faces.push_back(top);
    return Solid(std::move(vertices), std::move(faces));
}

// Base first, then the sides from AB on; the apex is the last vertex.
Solid pyramid(const std::vector<std::pair<double, double>>& base, double height) {
    const int n = int(base.size());
    std::vector<Vector3> vertices;
    for (const auto& [p, q] : base)
        vertices.push_back(place(p, q, -height / 2));
    vertices.push_back(place(0, 0, height / 2));
    std::vector<std::vector<int>> faces;
    std::vector<int> bottom;
    for (int k = 0; k < n; ++k)
        bottom.push_back((n - k) % n);
    faces.push_back(bottom);
    for (int k = 0; k < n; ++k)
        faces.push_back({k, (k + 1) % n, n});
    return Solid(std::move(vertices), std::move(faces));
}

} // namespace

Solid::Solid(std::vector<Vector3> vertices, std::vector<std::vector<int>> faces)
    : m_vertices(std::move(vertices)), m_faces(std::move(faces)) {
    m_problem = structureProblem();
    if (m_problem)
        return;
    buildIncidence();
    m_problem = shapeProblem();
    if (!m_problem)
        buildParallels();
}

std::optional<QString> Solid::structureProblem() const {
    if (m_vertices.size() < 4 || m_faces.size() < 4)
        return QCoreApplication::translate("Solid", "teleso musí mať aspoň 4 vrcholy a 4 steny");
    for (size_t f = 0; f < m_faces.size(); ++f) {
        const std::vector<int>& cycle = m_faces[f];
        if (cycle.size() < 3)
            return QCoreApplication::translate("Solid", "stena %1 má menej ako 3 vrcholy").arg(f);
        for (size_t k = 0; k < cycle.size(); ++k) {
            if (cycle[k] < 0 || cycle[k] >= int(m_vertices.size()))
                return QCoreApplication::translate("Solid", "stena %1 obsahuje vrchol %2, ktorý teleso nemá")
                    .arg(f)
                    .arg(cycle[k]);
            if (std::find(cycle.begin() + k + 1, cycle.end(), cycle[k]) != cycle.end())
                return QCoreApplication::translate("Solid", "stena %1 prechádza vrcholom %2 dvakrát")
                    .arg(f)
                    .arg(cycle[k]);
        }
    }
    return std::nullopt;
}

void Solid::buildIncidence() {
    // Each face side once per direction; the map keeps the pairs in ascending order.
    std::map<Edge, std::vector<std::pair<int, bool>>> sides;
    for (int f = 0; f < faceCount(); ++f) {
        const std::vector<int>& cycle = m_faces[f];
        for (size_t k = 0; k < cycle.size(); ++k) {
            const int a = cycle[k], b = cycle[(k + 1) % cycle.size()];
            sides[{std::min(a, b), std::max(a, b)}].push_back({f, a < b});
        }
    }
    std::map<Edge, int> edgeIndex;
    for (const auto& [ends, inFaces] : sides) {
        edgeIndex[ends] = edgeCount();
        m_edges.push_back(ends);
        Edge faces{-1, -1};
        for (const auto& [f, ascending] : inFaces) {
            int& slot = faces[ascending ? 0 : 1];
            if (slot < 0)
                slot = f;
        }
        m_edgeFaces.push_back(faces);
        m_edgeFaceCounts.push_back(int(inFaces.size()));
    }

    m_faceEdges.resize(m_faces.size());
    m_vertexFaces.resize(m_vertices.size());
    for (int f = 0; f < faceCount(); ++f) {
        const std::vector<int>& cycle = m_faces[f];
        for (size_t k = 0; k < cycle.size(); ++k) {
            const int a = cycle[k], b = cycle[(k + 1) % cycle.size()];
            m_faceEdges[f].push_back(edgeIndex[{std::min(a, b), std::max(a, b)}]);
            m_vertexFaces[a].push_back(f);
        }
    }
    m_vertexEdges.resize(m_vertices.size());
    for (int e = 0; e < edgeCount(); ++e) {
        m_vertexEdges[m_edges[e][0]].push_back(e);
        m_vertexEdges[m_edges[e][1]].push_back(e);
        m_size = std::max(m_size, distance(m_vertices[m_edges[e][0]], m_vertices[m_edges[e][1]]));
    }
    for (int f = 0; f < faceCount(); ++f)
        m_normals.push_back(unit(areaNormal(m_vertices, m_faces[f])));
    m_oppositeFace.assign(m_faces.size(), -1);
}

std::optional<QString> Solid::shapeProblem() const {
    const double inPlane = Tolerance::kInPlane * m_size;
    const double noArea = Tolerance::kNoPlane * m_size * m_size;
    for (int f = 0; f < faceCount(); ++f) {
        const std::vector<int>& cycle = m_faces[f];
        if (length(areaNormal(m_vertices, cycle)) < noArea)
            return QCoreApplication::translate("Solid", "stena %1 má nulový obsah").arg(f);
        const Vector3 normal = m_normals[f];
        const Vector3 centre = centroid(m_vertices, cycle);
        for (int v : cycle)
            if (std::abs(dot(normal, m_vertices[v] - centre)) > inPlane)
                return QCoreApplication::translate("Solid", "stena %1 neleží v rovine").arg(f);
        // Every corner turns the same way as the whole cycle, none goes straight on.
        for (size_t k = 0; k < cycle.size(); ++k) {
            const Vector3 a = m_vertices[cycle[k]], b = m_vertices[cycle[(k + 1) % cycle.size()]],
                          c = m_vertices[cycle[(k + 2) % cycle.size()]];
            if (dot(cross(b - a, c - b), normal) < noArea)
                return QCoreApplication::translate("Solid", "stena %1 nie je konvexný mnohouholník").arg(f);
        }
        int outside = 0, inside = 0;
        for (const Vector3& v : m_vertices) {
            const double d = dot(normal, v - centre);
            outside += d > inPlane;
            inside += d < -inPlane;
        }
        if (outside > 0 && inside == 0)
            return QCoreApplication::translate("Solid", "stena %1 ide zvonka v smere hodinových ručičiek")
                .arg(f);
        if (outside > 0)
            return QCoreApplication::translate("Solid", "teleso nie je konvexné pri stene %1").arg(f);
    }
    for (int e = 0; e < edgeCount(); ++e) {
        if (m_edgeFaceCounts[e] != 2)
            return QCoreApplication::translate("Solid", "počet stien pri hrane %1-%2 je %3, má byť 2")
                .arg(m_edges[e][0])
                .arg(m_edges[e][1])
                .arg(m_edgeFaceCounts[e]);
        if (m_edgeFaces[e][0] < 0 || m_edgeFaces[e][1] < 0)
            return QCoreApplication::translate("Solid",
                                               "obe steny pri hrane %1-%2 ju prechádzajú tým istým smerom")
                .arg(m_edges[e][0])
                .arg(m_edges[e][1]);
    }
    for (int v = 0; v < vertexCount(); ++v)
        if (m_vertexFaces[v].empty())
            return QCoreApplication::translate("Solid", "vrchol %1 neleží v žiadnej stene").arg(v);
    if (vertexCount() - edgeCount() + faceCount() != 2)
        return QCoreApplication::translate("Solid", "počet vrcholov - hrán + stien je %1, má byť 2")
            .arg(vertexCount() - edgeCount() + faceCount());
    return std::nullopt;
}

void Solid::buildParallels() {
    for (int f = 0; f < faceCount(); ++f)
        for (int g = f + 1; g < faceCount(); ++g)
            if (length(cross(m_normals[f], m_normals[g])) <= Tolerance::kParallelSine &&
                dot(m_normals[f], m_normals[g]) < 0) {
                m_parallelFaces.push_back({f, g});
                m_oppositeFace[f] = g;
                m_oppositeFace[g] = f;
            }
    std::vector<Vector3> directions;
    for (const Edge& e : m_edges)
        directions.push_back(unit(m_vertices[e[1]] - m_vertices[e[0]]));
    for (int e = 0; e < edgeCount(); ++e)
        for (int g = e + 1; g < edgeCount(); ++g) {
            if (length(cross(directions[e], directions[g])) <= Tolerance::kParallelSine)
                m_parallelEdges.push_back({e, g});
            const Edge& a = m_edgeFaces[e];
            const Edge& b = m_edgeFaces[g];
            if (a[0] != b[0] && a[0] != b[1] && a[1] != b[0] && a[1] != b[1])
                m_faceDisjointEdges.push_back({e, g});
        }
}

Solid Solid::cube(Vector3 corner, double edge) {
    std::vector<Vector3> vertices;
    for (int v = 0; v < 8; ++v)
        vertices.push_back(corner +
                           Vector3{double(v & 1), double((v >> 1) & 1), double((v >> 2) & 1)} * edge);
    // Bottom, front, left, right, back, top, each counter-clockwise from outside.
    return Solid(std::move(vertices),
                 {{0, 2, 3, 1}, {0, 1, 5, 4}, {0, 4, 6, 2}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 5, 7, 6}});
}

Solid Solid::cuboid(double a, double b, double c) {
    // AB runs along q from the left corner to the front one, BC along p: as the cube's.
    return prism({{-b / 2, a / 2}, {-b / 2, -a / 2}, {b / 2, -a / 2}, {b / 2, a / 2}}, c);
}

Solid Solid::triangularPrism(double baseEdge, double height) {
    return prism(regularPolygon(3, baseEdge), height);
}

Solid Solid::hexagonalPrism(double baseEdge, double height) {
    return prism(regularPolygon(6, baseEdge), height);
}

Solid Solid::squarePyramid(double baseEdge, double height) {
    const double h = baseEdge / 2;
    return pyramid({{-h, h}, {-h, -h}, {h, -h}, {h, h}}, height);
}

Solid Solid::tetrahedron(double edge) {
    return pyramid(regularPolygon(3, edge), edge * std::sqrt(2.0 / 3.0));
}

Solid Solid::make(const SolidShape& shape) {
    Q_ASSERT(shape.valid());
    const auto& [a, b, c] = shape.dimensions;
    Solid solid = [&] {
        switch (shape.kind) {
        case SolidKind::Cube:
            return cube({-a / 2, -a / 2, -a / 2}, a);
        case SolidKind::Cuboid:
            return cuboid(a, b, c);
        case SolidKind::TriangularPrism:
            return triangularPrism(a, b);
        case SolidKind::HexagonalPrism:
            return hexagonalPrism(a, b);
        case SolidKind::SquarePyramid:
            return squarePyramid(a, b);
        case SolidKind::Tetrahedron:
            return tetrahedron(a);
        }
        return cube({-a / 2, -a / 2, -a / 2}, a);
    }();
    solid.m_shape = shape;
    return solid;
}

double Solid::radius() const {
    double r = 0;
    for (const Vector3& v : m_vertices)
        r = std::max(r, length(v));
    return r;
}

int Solid::sectionPointLimit() const {
    // A plane holding a whole edge meets at most faceCount() - 1 faces, plus two given points inside that
    // edge; a whole face has its corners plus three given points inside its edges.
    size_t largestFace = 0;
    for (const std::vector<int>& face : m_faces)
        largestFace = std::max(largestFace, face.size());
    return std::max(faceCount() + 1, int(largestFace) + 3);
}

std::optional<SolidKind> solidKindNamed(QStringView name) {
    for (const SolidKindInfo& info : kSolidKinds)
        if (name == QLatin1String(info.name))
            return info.kind;
    return std::nullopt;
}

bool SolidShape::valid() const {
    const int used = solidKindInfo(kind).dimensionCount;
    for (int i = 0; i < 3; ++i) {
        const double d = dimensions[size_t(i)];
        if (i < used ? !(d >= kSmallestDimension && d <= kLargestDimension) : d != 0)
            return false;
    }
    return true;
}
