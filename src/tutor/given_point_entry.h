// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the plane's three given points by clicks near vertices and edges, and placing them for a task.
#pragma once

#include "construction/construction.h"
#include "tutor/pick.h"
#include "tutor/solid_tables.h"

#include <optional>

struct Projection;
class TextSink;

class GivenPointEntry {
  public:
    // Both must outlive the entry; the tables are the construction's.
    GivenPointEntry(Construction* construction, const ConstructionTables& tables)
        : m_construction(construction), m_tables(tables) {}

    // Where the reason for a click that placed nothing goes; may be left unset.
    void setTextSink(TextSink* text) { m_text = text; }

    // A click near a vertex or an edge (picture pixels); true when a point was placed or removed. A third
    // point whose plane would pass beside a vertex, within the distance at which the section's corners are
    // recorded as the vertex, is refused with the reason.
    bool placePoint(Vector2 click, const Projection& projection);
    // What placePoint would do at this pixel, decided by the same rules without changing anything: the point
    // it would add (Pick::Kind::NewPoint), the given point it would remove (RemovedPoint), or nothing.
    Pick entryPick(Vector2 click, const Projection& projection) const;
    // A given point on edge e, at the fraction f of it from its first vertex, as a click there would enter
    // it; false when it is refused.
    bool addOnEdge(int e, double f);

  private:
    // placePoint's decision: add point, remove given point `removed`, or neither.
    struct Decision {
        enum class Action { None, Add, Remove, Refuse };
        Action action = Action::None;
        SectionPoint point; // Add
        int removed = -1;   // Remove
        int beside = -1;    // Refuse: the vertex the plane would pass beside
        Construction added; // Add: the construction with the point
    };
    Decision decide(Vector2 click, const Projection& projection) const;
    // The decision to add the point, or to refuse it.
    Decision adding(SectionPoint point) const;
    // Once three points are given: a plane that passes beside a vertex within the snapping distance is
    // moved through it by the smallest move of one given point along its edge. The vertex it still passes
    // beside, or -1.
    int settleBesideVertices(Construction& construction) const;
    // Where given point i must move along its edge for the plane to pass through vertex v; nothing when it
    // would leave its edge.
    std::optional<Vector3> throughVertex(const Construction& construction, int i, int v) const;
    void tell(const QString& text);

    Construction* m_construction;
    const ConstructionTables& m_tables;
    TextSink* m_text = nullptr;
};
