// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the plane's three given points by clicks near vertices and edges, and placing them for a task.
#pragma once

#include "construction/construction.h"
#include "scene/pick.h"
#include "tutor/solid_tables.h"

struct Projection;

class GivenPointEntry {
  public:
    // Both must outlive the entry; the tables are the construction's.
    GivenPointEntry(Construction* construction, const ConstructionTables& tables)
        : m_construction(construction), m_tables(tables) {}

    // A click near a vertex or an edge (picture pixels); true when a point was placed or removed.
    bool placePoint(Vector2 click, const Projection& projection);
    // What placePoint would do at this pixel, decided by the same rules without changing anything: the point
    // it would add (Pick::Kind::NewPoint), the given point it would remove (RemovedPoint), or nothing.
    Pick entryPick(Vector2 click, const Projection& projection) const;
    // A given point on edge e, at the fraction f of it from its first vertex, as a click there would enter
    // it.
    void addOnEdge(int e, double f);

  private:
    // placePoint's decision: add point, remove given point `removed`, or neither.
    struct Decision {
        enum class Action { None, Add, Remove };
        Action action = Action::None;
        SectionPoint point; // Add
        int removed = -1;   // Remove
    };
    Decision decide(Vector2 click, const Projection& projection) const;

    Construction* m_construction;
    const ConstructionTables& m_tables;
};
