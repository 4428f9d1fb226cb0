// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the plane's three given points by clicks near vertices and edges.
#include "tutor/given_point_entry.h"

#include "tutor/section_view.h"
#include "tutor/vertex_snap.h"

#include "geometry/projection.h"
#include "geometry/tolerances.h"

bool GivenPointEntry::placePoint(Vector2 click, const Projection& projection) {
    const Decision entry = decide(click, projection);
    switch (entry.action) {
    case Decision::Action::None:
        return false;
    case Decision::Action::Remove:
        m_construction->removeGivenPoint(entry.removed);
        return true;
    case Decision::Action::Add:
        snapToVertices(*m_construction, m_construction->appendGivenPoint(entry.point));
        return true;
    }
    return false;
}

Pick GivenPointEntry::entryPick(Vector2 click, const Projection& projection) const {
    const Decision entry = decide(click, projection);
    switch (entry.action) {
    case Decision::Action::None:
        return {};
    case Decision::Action::Remove:
        return {Pick::Kind::RemovedPoint, entry.removed,
                m_construction->sectionPoint(entry.removed).position};
    case Decision::Action::Add:
        // As placed: a point this near a vertex was already made the vertex by snappedGiven, so
        // snapToVertices leaves it where it is.
        return {Pick::Kind::NewPoint, -1, entry.point.position};
    }
    return {};
}

GivenPointEntry::Decision GivenPointEntry::decide(Vector2 click, const Projection& projection) const {
    using Action = Decision::Action;
    const Construction& c = *m_construction;
    const SectionView view(c, m_tables.tables());
    if (view.hasThreePoints())
        return {};
    const Solid& solid = c.solid();

    double best = Tolerance::kNearVertexPixels;
    int v = -1;
    for (int i = 0; i < solid.vertexCount(); ++i) {
        const double d = distance(click, projection.toScreen(solid.vertex(i)));
        if (d < best) {
            best = d;
            v = i;
        }
    }

    SectionPoint point;
    if (v != -1) {
        point = {solid.vertex(v), Location::vertex(v)};
        // A click at a given vertex removes it.
        for (int j = 0; j < c.givenCount(); ++j)
            if (c.sectionPoint(j).location == Location::vertex(v))
                return {Action::Remove, {}, j};
    } else {
        best = Tolerance::kPickRadiusPixels;
        int e = -1;
        for (int i = 0; i < solid.edgeCount(); ++i) {
            const double d = screenDistance(view.edge(i), click, projection);
            if (d < best) {
                best = d;
                e = i;
            }
        }
        if (e == -1)
            return {};
        point = snappedGiven(solid, {liftToSegment(view.edge(e), click, projection), Location::edge(e)});
        // A click at a given point's image removes it.
        const Vector2 image = projection.toScreen(point.position);
        for (int j = 0; j < c.givenCount(); ++j)
            if (distance(image, projection.toScreen(c.sectionPoint(j).position)) <
                Tolerance::kSameImagePixels)
                return {Action::Remove, {}, j};
    }

    if (c.givenCount() == Construction::kMaxGivenPoints) // a fourth point while three lie on one edge
        return {};
    return {Action::Add, point, -1};
}

void GivenPointEntry::addOnEdge(int e, double f) {
    const Segment& along = m_tables.tables().edges[size_t(e)];
    const Vector3 p = along.a() + (along.b() - along.a()) * f;
    const SectionPoint point = snappedGiven(m_construction->solid(), {p, Location::edge(e)});
    snapToVertices(*m_construction, m_construction->appendGivenPoint(point));
}
