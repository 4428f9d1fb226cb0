// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the plane's three given points by clicks near vertices and edges.
#include "tutor/given_point_entry.h"

#include "tutor/section_view.h"
#include "tutor/vertex_snap.h"

#include "geometry/projection.h"
#include "geometry/school_names.h"
#include "geometry/tolerances.h"
#include "tutor/text_sink.h"

#include <QCoreApplication>

namespace {
const char* const kNothingNear = QT_TRANSLATE_NOOP("Entry", "Kliknite bližšie k vrcholu alebo hrane.");
// %1: the vertex.
const char* const kBesideVertex = QT_TRANSLATE_NOOP(
    "Entry", "Rovina by prešla tesne vedľa vrcholu %1, no nie ním: na obrázku by sa nedalo rozlíšiť, či rez "
             "prechádza vrcholom. Zvoľte bod o kúsok ďalej.");
} // namespace

bool GivenPointEntry::placePoint(Vector2 click, const Projection& projection) {
    const Decision entry = decide(click, projection);
    switch (entry.action) {
    case Decision::Action::None:
        // Nothing near the click; with three points given (all on one line), no fourth is taken.
        if (m_construction->givenCount() < Construction::kMaxGivenPoints)
            tell(QCoreApplication::translate("Entry", kNothingNear));
        return false;
    case Decision::Action::Remove:
        m_construction->removeGivenPoint(entry.removed);
        return true;
    case Decision::Action::Add:
        *m_construction = entry.added;
        return true;
    case Decision::Action::Refuse:
        tell(QCoreApplication::translate("Entry", kBesideVertex)
                 .arg(vertexName(m_construction->solid(), entry.beside)));
        return false;
    }
    return false;
}

Pick GivenPointEntry::entryPick(Vector2 click, const Projection& projection) const {
    const Decision entry = decide(click, projection);
    switch (entry.action) {
    case Decision::Action::None:
    case Decision::Action::Refuse:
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
                return {Action::Remove, {}, j, -1, {}};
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
                return {Action::Remove, {}, j, -1, {}};
    }

    if (c.givenCount() == Construction::kMaxGivenPoints) // a fourth point while three lie on one edge
        return {};
    return adding(point);
}

GivenPointEntry::Decision GivenPointEntry::adding(SectionPoint point) const {
    Decision decision{Decision::Action::Add, point, -1, -1, *m_construction};
    snapToVertices(decision.added, decision.added.appendGivenPoint(point));
    if (const int beside = settleBesideVertices(decision.added); beside != -1)
        return {Decision::Action::Refuse, {}, -1, beside, {}};
    return decision;
}

void GivenPointEntry::tell(const QString& text) {
    if (!m_text)
        return;
    m_text->addMessage(text);
    m_text->endMessage();
}

bool GivenPointEntry::addOnEdge(int e, double f) {
    const Segment& along = m_tables.tables().edges[size_t(e)];
    const Vector3 p = along.a() + (along.b() - along.a()) * f;
    const Decision decision = adding(snappedGiven(m_construction->solid(), {p, Location::edge(e)}));
    if (decision.action != Decision::Action::Add)
        return false;
    *m_construction = decision.added;
    return true;
}

// The solver records a corner within the snapping distance of a vertex as the vertex; were the plane to pass
// beside it, the faces at the vertex would hold corners that the plane misses, and the section drawn would
// leave the exact one. A move of a given point far below what the entry takes for one click makes the
// vertex the corner it looks like.
int GivenPointEntry::settleBesideVertices(Construction& c) const {
    constexpr int kSettlingRounds = 3; // a moved point may come near another vertex; rarely twice
    int beside = -1;
    for (int round = 0; round <= kSettlingRounds; ++round) {
        const SectionView view(c, m_tables.tables());
        if (c.givenCount() != Construction::kMaxGivenPoints || !view.hasThreePoints() ||
            view.pointsCollinear())
            return -1;
        beside = -1;
        for (int v = 0; v < c.solid().vertexCount() && beside == -1; ++v)
            if (view.vertexBesidePlane(v))
                beside = v;
        if (beside == -1 || round == kSettlingRounds)
            return beside;
        int moved = -1;
        Vector3 to{};
        double shortest = Tolerance::kGivenAtVertex * view.size();
        for (int i = 0; i < Construction::kMaxGivenPoints; ++i)
            if (const std::optional<Vector3> p = throughVertex(c, i, beside);
                p && distance(*p, view.position(i)) < shortest) {
                shortest = distance(*p, view.position(i));
                moved = i;
                to = *p;
            }
        if (moved == -1)
            return beside;
        c.moveSectionPoint(moved, snappedGiven(c.solid(), {to, view.location(moved)}));
    }
    return beside;
}

std::optional<Vector3> GivenPointEntry::throughVertex(const Construction& c, int i, int v) const {
    const Location where = c.sectionPoint(i).location;
    if (!where.isEdge())
        return std::nullopt;
    const Vector3 a = c.sectionPoint((i + 1) % 3).position;
    const Vector3 b = c.sectionPoint((i + 2) % 3).position;
    const Vector3 normal = cross(b - a, c.solid().vertex(v) - a);
    const Segment& edge = m_tables.tables().edges[size_t(where.index)];
    const double along = dot(edge.b() - edge.a(), normal);
    if (along == 0)
        return std::nullopt;
    const double t = dot(a - edge.a(), normal) / along;
    if (!(t >= 0 && t <= 1))
        return std::nullopt;
    return edge.a() + (edge.b() - edge.a()) * t;
}
