// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the plane's three given points by clicks near vertices and edges.
#include "tutor/tutor.h"

#include "geometry/projection.h"
#include "geometry/tolerances.h"

bool Tutor::placePoint(Vector2 click, const Projection& projection) {
    const PointEntry entry = pointEntry(click, projection);
    switch (entry.action) {
    case PointEntry::Action::None:
        return false;
    case PointEntry::Action::Remove:
        m_construction->removeGivenPoint(entry.removed);
        return true;
    case PointEntry::Action::Add:
        snapToVertices(m_construction->appendGivenPoint(entry.point));
        return true;
    }
    return false;
}

Pick Tutor::entryPick(Vector2 click, const Projection& projection) const {
    const PointEntry entry = pointEntry(click, projection);
    switch (entry.action) {
    case PointEntry::Action::None:
        return {};
    case PointEntry::Action::Remove:
        return {Pick::Kind::RemovedPoint, entry.removed, position(entry.removed)};
    case PointEntry::Action::Add:
        // As placed: a point this near a vertex was already made the vertex by snappedGiven, so
        // snapToVertices leaves it where it is.
        return {Pick::Kind::NewPoint, -1, entry.point.position};
    }
    return {};
}

Tutor::PointEntry Tutor::pointEntry(Vector2 click, const Projection& projection) const {
    using Action = PointEntry::Action;
    if (hasThreePoints())
        return {};
    const Construction& c = *m_construction;

    double best = Tolerance::kNearVertexPixels;
    int v = -1;
    for (int i = 0; i < solid().vertexCount(); ++i) {
        const double d = distance(click, projection.toScreen(vertex(i)));
        if (d < best) {
            best = d;
            v = i;
        }
    }

    SectionPoint point;
    if (v != -1) {
        point = {vertex(v), Location::vertex(v)};
        // A click at a given vertex removes it.
        for (int j = 0; j < c.givenCount(); ++j)
            if (location(j) == Location::vertex(v))
                return {Action::Remove, {}, j};
    } else {
        best = Tolerance::kPickRadiusPixels;
        int e = -1;
        for (int i = 0; i < solid().edgeCount(); ++i) {
            const double d = screenDistance(edge(i), click, projection);
            if (d < best) {
                best = d;
                e = i;
            }
        }
        if (e == -1)
            return {};
        point = snappedGiven({liftToSegment(edge(e), click, projection), Location::edge(e)});
        // A click at a given point's image removes it.
        const Vector2 image = projection.toScreen(point.position);
        for (int j = 0; j < c.givenCount(); ++j)
            if (distance(image, projection.toScreen(position(j))) < Tolerance::kSameImagePixels)
                return {Action::Remove, {}, j};
    }

    if (c.givenCount() == Construction::kMaxGivenPoints) // a fourth point while three lie on one edge
        return {};
    return {Action::Add, point, -1};
}
