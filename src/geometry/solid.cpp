// SPDX-License-Identifier: GPL-3.0-or-later
// The convex solid: incidence and parallels computed from its faces, and its check.
#include "geometry/solid.h"

#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

double length(Vector3 v) {
    return std::sqrt(dot(v, v));
}

// A zero vector comes back as it is instead of being divided by zero. A face without area thus
// gets a zero normal, and shapeProblem() reports that face before it uses the normal.
Vector3 unit(Vector3 v) {
    const double l = length(v);
    return l > 0 ? v * (1 / l) : v;
}

// Newell's normal: twice the area vector of the polygon, robust for any planar polygon.
Vector3 areaNormal(const std::vector<Vector3>& points, const std::vector<int>& cycle) {
    // The sum points to the side from which the cycle runs counter-clockwise. The unit square
    // (0,0), (1,0), (1,1), (0,1) at z = 0 gives (0, 0, 2).
    Vector3 n;
    for (size_t k = 0; k < cycle.size(); ++k)
        n = n + cross(points[cycle[k]], points[cycle[(k + 1) % cycle.size()]]);
    return n;
}

// The mean of the corners, not the centre of the area; for a planar face it lies in the face's
// plane, which is all shapeProblem() needs. The cycle must not be empty.
Vector3 centroid(const std::vector<Vector3>& points, const std::vector<int>& cycle) {
    Vector3 c;
    for (int v : cycle)
        c = c + points[v];
    return c * (1.0 / cycle.size());
}

// A, B, … Z, then A1, B1, …: the names of a solid whose vertices nobody named.
QString defaultVertexName(int v) {
    // Vertex 25 is Z, 26 is A1, 27 is B1 and 52 is A2.
    const QString letter(QChar(u'A' + v % 26));
    return v < 26 ? letter : letter + QString::number(v / 26);
}

} // namespace

// Builds in stages, each relying on the one before: structureProblem() checks the indices,
// buildIncidence() uses them to fill the tables, shapeProblem() measures with those tables, and
// buildParallels() runs only for a solid that passed. A failure is kept in m_problem, not thrown.
Solid::Solid(std::vector<Vector3> vertices, std::vector<std::vector<int>> faces, std::vector<QString> names)
    : m_vertices(std::move(vertices)), m_faces(std::move(faces)), m_names(std::move(names)) {
    // Names are taken all or none: if their number differs from the vertices', as with the default
    // empty list, all are replaced by default ones.
    if (m_names.size() != m_vertices.size()) {
        m_names.clear();
        for (int v = 0; v < vertexCount(); ++v)
            m_names.push_back(defaultVertexName(v));
    }
    m_problem = structureProblem();
    // The incidence tables stay empty here, so edgeCount() is 0 and per-face or per-vertex lookups
    // in them are out of range.
    if (m_problem)
        return;
    buildIncidence();
    m_problem = shapeProblem();
    if (!m_problem)
        buildParallels();
}

std::optional<QString> Solid::structureProblem() const {
    // The tetrahedron, with 4 of each, is the smallest solid.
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
            // Searching only after k still finds each repeat, neighbours included, so no edge can
            // join a vertex to itself and no face is listed twice at a vertex.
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
            // The flag tells whether the face runs from the lower vertex to the higher. In the
            // cube, face 1 runs 0 to 1 and face 0 runs 1 to 0, so edge 0-1 gets the faces {1, 0}.
            sides[{std::min(a, b), std::max(a, b)}].push_back({f, a < b});
        }
    }
    std::map<Edge, int> edgeIndex;
    for (const auto& [ends, inFaces] : sides) {
        // edgeCount() is read before the push, so it is the index the new edge is about to get.
        edgeIndex[ends] = edgeCount();
        m_edges.push_back(ends);
        Edge faces{-1, -1};
        for (const auto& [f, ascending] : inFaces) {
            int& slot = faces[ascending ? 0 : 1];
            // Only the first face in each direction is kept. Further ones show only in
            // m_edgeFaceCounts, and a direction that no face runs leaves -1; shapeProblem()
            // refuses both cases.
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
            // Pushed in step with k, which is what makes edge k of the face join its vertices k
            // and k + 1.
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
    // No face has an opposite one until buildParallels() finds it.
    m_oppositeFace.assign(m_faces.size(), -1);
}

// Expects the tables of buildIncidence(). The faces are tested first, then the edges, the vertices
// and the whole; the first fault found is the one reported, with indices counted from 0.
std::optional<QString> Solid::shapeProblem() const {
    const double inPlane = Tolerance::kInPlane * m_size;
    // A length tolerance grows with the size and an area tolerance with its square, so enlarging a
    // solid does not change the verdict.
    const double noArea = Tolerance::kNoPlane * m_size * m_size;
    for (int f = 0; f < faceCount(); ++f) {
        const std::vector<int>& cycle = m_faces[f];
        // Comes before the other tests of the face because they rely on its normal, which means
        // nothing for a face without area.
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
            // The product is positive at a left turn, near 0 on a straight run and negative at a
            // dent. A square face of edge 20 gives 400 at each corner.
            if (dot(cross(b - a, c - b), normal) < noArea)
                return QCoreApplication::translate("Solid", "stena %1 nie je konvexný mnohouholník").arg(f);
        }
        // Counts vertices before and behind the face's plane; those within the tolerance, the
        // face's own among them, count as neither. With outward normals a convex solid has none
        // before it. If all the counted ones are before it, the cycle is reversed; if they lie on
        // both sides, the solid is not convex.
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
        // Two faces that are both counter-clockwise from outside run their common edge in opposite
        // directions, so each slot must be filled.
        if (m_edgeFaces[e][0] < 0 || m_edgeFaces[e][1] < 0)
            return QCoreApplication::translate("Solid",
                                               "obe steny pri hrane %1-%2 ju prechádzajú tým istým smerom")
                .arg(m_edges[e][0])
                .arg(m_edges[e][1]);
    }
    for (int v = 0; v < vertexCount(); ++v)
        if (m_vertexFaces[v].empty())
            return QCoreApplication::translate("Solid", "vrchol %1 neleží v žiadnej stene").arg(v);
    // Euler's formula, which holds for the surface of any convex solid: the cube has 8 - 12 + 6 =
    // 2.
    if (vertexCount() - edgeCount() + faceCount() != 2)
        return QCoreApplication::translate("Solid", "počet vrcholov - hrán + stien je %1, má byť 2")
            .arg(vertexCount() - edgeCount() + faceCount());
    return std::nullopt;
}

void Solid::buildParallels() {
    // Parallel faces of a convex solid look away from each other, hence the negative product
    // besides the small sine. The cube gives the pairs (0, 5), (1, 4) and (2, 3).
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
            // The length of the cross product is the sine of the angle and ignores sense, so edges
            // directed oppositely count as parallel as well.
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
    // Bits 0, 1 and 2 of v choose x, y and z: with corner (-10, -10, -10) and edge 20, vertex 5 is
    // (10, -10, 10).
    for (int v = 0; v < 8; ++v)
        vertices.push_back(corner +
                           Vector3{double(v & 1), double((v >> 1) & 1), double((v >> 2) & 1)} * edge);
    // Bottom, front, left, right, back, top, each counter-clockwise from outside.
    return Solid(std::move(vertices),
                 {{0, 2, 3, 1}, {0, 1, 5, 4}, {0, 4, 6, 2}, {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 5, 7, 6}});
}

Solid Solid::make(const SolidShape& shape) {
    Q_ASSERT(shape.valid() && shape.kind->make);
    Solid solid = shape.kind->make(shape.dimensions);
    solid.m_shape = shape;
    // Overwrites the names the constructor gave, one character per vertex. Where the string ends
    // early, the remaining vertices keep theirs.
    if (const char* names = shape.kind->vertexNames)
        for (int v = 0; v < solid.vertexCount() && names[v]; ++v)
            solid.m_names[size_t(v)] = QString(QLatin1Char(names[v]));
    return solid;
}

// Unlike make(), this can return an invalid solid, so the caller has to ask whyInvalid() before
// using the tables.
Solid Solid::described(std::vector<Vector3> vertices, std::vector<std::vector<int>> faces,
                       std::vector<QString> names) {
    Solid solid(std::move(vertices), std::move(faces), std::move(names));
    solid.m_shape = SolidShape{customSolidKind(), {0, 0, 0}};
    return solid;
}

// Any vertex of the face would serve as the reference point. The unit normal makes the product a
// distance, and fabs() drops the side on which p lies.
double Solid::distanceToFacePlane(int f, Vector3 p) const {
    return std::fabs(dot(p - vertex(faceVertices(f)[0]), m_normals[f]));
}

// Tests planes, not outlines, so points beyond the face's border count too. For two points on an
// edge both its faces qualify and the lower index wins: the ends of the cube's edge 0-1 give face
// 0.
int Solid::faceHolding(Vector3 a, Vector3 b, double reach) const {
    for (int f = 0; f < faceCount(); ++f)
        if (distanceToFacePlane(f, a) <= reach && distanceToFacePlane(f, b) <= reach)
            return f;
    return -1;
}

// Measured from the origin, not from the solid's own centre: a centred cube of edge 20 gives about
// 17.3, and one moved away gives more.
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
    // The first bound is faceCount() - 1 + 2. The cube gives max(7, 7) = 7, the tetrahedron max(5,
    // 6) = 6.
    return std::max(faceCount() + 1, int(largestFace) + 3);
}
