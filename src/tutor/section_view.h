// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules read of a construction: its section points on the solid's incidences, and the plane of its
// three given points.
#pragma once

#include "construction/construction.h"
#include "tutor/solid_tables.h"

#include <initializer_list>
#include <optional>

class SectionView {
  public:
    // Both must outlive the view; the tables are the construction's solid's.
    SectionView(const Construction& construction, const SolidTables& tables);

    const Construction& construction() const { return m_construction; }
    const Solid& solid() const { return *m_tables.solid; }
    const SolidTables& tables() const { return m_tables; }
    // The longest edge: the size that the tolerances (geometry/tolerances.h) are fractions of.
    double size() const { return solid().size(); }
    Vector3 vertex(int v) const { return solid().vertex(v); }
    const Segment& edge(int e) const { return m_tables.edges[size_t(e)]; }
    EdgeSet faceEdges(int f) const { return m_tables.faceEdges[size_t(f)]; }
    EdgeSet edgeNeighbours(int e) const { return m_tables.edgeNeighbours[size_t(e)]; }

    Vector3 position(int i) const { return m_construction.sectionPoint(i).position; }
    Location location(int i) const { return m_construction.sectionPoint(i).location; }
    int sectionCount() const { return m_construction.sectionPointCount(); }
    bool joined(int i, int j) const { return m_construction.joined(i, j); }
    bool full() const { return sectionCount() >= m_construction.sectionPointLimit(); }

    bool hasThreePoints() const;
    bool pointsCollinear() const;
    // The three given points lie in one face.
    bool inOneFace() const;
    // The normal of the plane of the three given points: the cross product of two sides, not normalised.
    Vector3 planeNormal() const;
    // The edges through a location: its edge, or the edges of its vertex.
    EdgeSet edgesAt(Location where) const;
    // The edges on which section point p lies.
    EdgeSet edgeSetOf(int p) const { return edgesAt(location(p)); }
    // The highest edge that holds every listed section point, or -1.
    int commonEdge(std::initializer_list<int> points) const;
    // The lowest face that holds every listed section point, or -1 (also for fewer than two points).
    int commonFace(std::initializer_list<int> points) const;
    bool pointOnFace(int p, int f) const { return (edgeSetOf(p) & faceEdges(f)) != 0; }
    // Whether section point p lies on the line in which the plane meets face f's plane: a point on one of f's
    // edges does; a vertex only where the plane passes it along f, not where the vertex stands for a crossing
    // beside it on another face's edge while the plane runs nearly along f.
    bool onSectionLineOf(int p, int f) const;
    // Whether a section point lies at x (closer than Tolerance::kSamePoint of the size).
    bool isSectionPoint(Vector3 x) const;
    // The section point on face f when it is the only one there, else -1.
    int soleSectionPointOn(int f) const;

    // The exact section, from the plane of the given points (which must fix one): the signed distance of a
    // point from the plane, whether a vertex counts as lying in it (the section's corner there is the vertex,
    // as the solver snaps it), and where the plane crosses edge e apart from such vertices.
    double planeDistance(Vector3 p) const;
    bool vertexInPlane(int v) const;
    // In the plane only by the snapping: the plane passes within the snapping distance, not through it.
    bool vertexBesidePlane(int v) const;
    std::optional<Vector3> crossing(int e) const;
    // Where a section point that a rule's lines give at x on its place lies exactly: where the plane crosses
    // that place, within Tolerance::kSettleOnEdge of x. Nothing when x is farther: the lines were not the
    // section's.
    std::optional<Vector3> settled(Vector3 x, Location where) const;

  private:
    const Construction& m_construction;
    const SolidTables& m_tables;
};
