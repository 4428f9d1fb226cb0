// SPDX-License-Identifier: GPL-3.0-or-later
// A convex solid as a value: its vertices and faces, and everything the section rules need computed from
// them.
#pragma once

#include "geometry/solid_shape.h"
#include "geometry/vector.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// Faces are cycles of vertex indices, counter-clockwise seen from outside. Edges are the pairs of vertices
// that follow each other in a face, the lower index first, numbered in ascending order of the pair; for the
// cube this is the numbering that tests/support/cube_numbering.h writes out.
//
// The school's solids (school_solids.cpp) are centred at the origin and stand on their base in the default
// view, which pictures the x axis downwards: the base lies in the plane of largest x and the solid rises
// towards -x. Their vertices are in the school's order (bottom base, then the top or the apex) and face 0 is
// the base.
class Solid {
  public:
    using Edge = std::array<int, 2>;
    using IndexPair = std::pair<int, int>;

    // The solid is taken as given; whyInvalid() tells whether it is one. Its vertices are named by `names`,
    // else A, B, C… in their order.
    Solid(std::vector<Vector3> vertices, std::vector<std::vector<int>> faces,
          std::vector<QString> names = {});

    // The school's solid of this shape (which must be valid, of a kind that makes its solid), centred at the
    // origin, its vertices named as the kind names them.
    static Solid make(const SolidShape& shape);
    // A solid that its user described (a file's "vlastne"), taken as given as the constructor does; its
    // shape is the custom kind's, so that it is spoken of and shown as a solid of its own.
    static Solid described(std::vector<Vector3> vertices, std::vector<std::vector<int>> faces,
                           std::vector<QString> names = {});
    // The program's cube: vertex v is corner + edge * (bit 0, bit 1, bit 2 of v), faces bottom, front, left,
    // right, back, top (z = 0, y = 0, x = 0, x = 1, y = 1, z = 1), so that face f is opposite face 5 - f.
    static Solid cube(Vector3 corner, double edge);

    // The kind and dimensions this solid was made as (a school's solid) or described as (the custom kind,
    // no dimensions), if either.
    const std::optional<SolidShape>& shape() const { return m_shape; }
    // The kind its words name: the custom kind for a solid of no school kind.
    SolidKind kind() const { return m_shape ? m_shape->kind : customSolidKind(); }
    // The school's name of the vertex: "A", "V", "A1".
    const QString& vertexName(int v) const { return m_names[size_t(v)]; }

    // Why this is no convex solid with outward counter-clockwise faces, or nothing when it is one. A clause
    // in Slovak: a file's solid is refused with it.
    std::optional<QString> whyInvalid() const { return m_problem; }

    int vertexCount() const { return int(m_vertices.size()); }
    int edgeCount() const { return int(m_edges.size()); }
    int faceCount() const { return int(m_faces.size()); }

    Vector3 vertex(int v) const { return m_vertices[v]; }
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    const std::vector<int>& faceVertices(int f) const { return m_faces[f]; }
    const Edge& edgeVertices(int e) const { return m_edges[e]; }
    const std::vector<Edge>& edges() const { return m_edges; }

    // The face in which the edge runs from its lower vertex to its higher one, then the other (-1 where
    // missing).
    const Edge& edgeFaces(int e) const { return m_edgeFaces[e]; }
    // The edges around the face: edge k joins face vertices k and k + 1.
    const std::vector<int>& faceEdges(int f) const { return m_faceEdges[f]; }
    // In ascending order.
    const std::vector<int>& vertexEdges(int v) const { return m_vertexEdges[v]; }
    const std::vector<int>& vertexFaces(int v) const { return m_vertexFaces[v]; }
    // The face whose plane is parallel to face f's, or -1.
    int oppositeFace(int f) const { return m_oppositeFace[f]; }

    // Pairs (lower index first) in ascending order; empty for an invalid solid.
    const std::vector<IndexPair>& parallelFaces() const { return m_parallelFaces; }
    const std::vector<IndexPair>& parallelEdges() const { return m_parallelEdges; }
    // Edges that share no face: a side of the section never joins points on two of them directly.
    const std::vector<IndexPair>& faceDisjointEdges() const { return m_faceDisjointEdges; }

    // The longest edge: the size that the tolerances (geometry/tolerances.h) are fractions of.
    double size() const { return m_size; }
    // The outward normal of the face, of unit length.
    Vector3 faceNormal(int f) const { return m_normals[f]; }
    // How far p lies from the plane of face f.
    double distanceToFacePlane(int f, Vector3 p) const;
    // The first face whose plane passes within reach of both points, or -1.
    int faceHolding(Vector3 a, Vector3 b, double reach) const;
    // The farthest vertex from the origin: how much of the picture the solid fills.
    double radius() const;
    // The most section points a construction on this solid can record: the corners of the section polygon
    // (at most one per face) and the given points that are no corners (inside an edge or a face that lies
    // wholly in the plane).
    int sectionPointLimit() const;

    // The same vertices, faces and names (and the same shape, if any).
    friend bool operator==(const Solid& a, const Solid& b) {
        return a.m_vertices == b.m_vertices && a.m_faces == b.m_faces && a.m_names == b.m_names &&
               a.m_shape == b.m_shape;
    }

  private:
    std::optional<QString> structureProblem() const;
    void buildIncidence();
    std::optional<QString> shapeProblem() const;
    void buildParallels();

    std::vector<Vector3> m_vertices;
    std::vector<std::vector<int>> m_faces;
    std::vector<Edge> m_edges;
    std::vector<Edge> m_edgeFaces;
    std::vector<int> m_edgeFaceCounts;
    std::vector<std::vector<int>> m_faceEdges;
    std::vector<std::vector<int>> m_vertexEdges;
    std::vector<std::vector<int>> m_vertexFaces;
    std::vector<Vector3> m_normals;
    std::vector<int> m_oppositeFace;
    std::vector<IndexPair> m_parallelFaces;
    std::vector<IndexPair> m_parallelEdges;
    std::vector<IndexPair> m_faceDisjointEdges;
    double m_size = 0;
    std::optional<QString> m_problem;
    std::optional<SolidShape> m_shape;
    std::vector<QString> m_names;
};
