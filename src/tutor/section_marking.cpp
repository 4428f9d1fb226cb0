// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the section points that the user marks, and joining them with section segments.
#include "tutor/section_marking.h"

#include "construction/solver_step.h"
#include "tutor/text_sink.h"
#include "tutor/section_view.h"
#include "tutor/vertex_snap.h"

#include "geometry/crossing.h"
#include "geometry/school_names.h"
#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <cmath>

namespace {
const char* const kNotInSpace = QT_TRANSLATE_NOOP(
    "Mark", "Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");
// %1: the given points' names, as the picture and the printed page show them ("KLM").
const char* const kNotInSection = QT_TRANSLATE_NOOP("Mark", "Bod nie je bodom rezu: neleží v rovine %1.");
const char* const kNotOnEdge =
    QT_TRANSLATE_NOOP("Mark", "Bod nie je na hrane %1!"); // the solid in the genitive
// %1: the edge, %2 and %3: its ends.
const char* const kWholeEdge =
    QT_TRANSLATE_NOOP("Mark", "Celá hrana %1 patrí rezu: označte iba jej konce %2 a %3.");
// A mark that joins nothing says why, or the student takes the two points for joined.
const char* const kSameMark = QT_TRANSLATE_NOOP("Mark", "Tento bod je už označený.");
const char* const kNoCommonFace =
    QT_TRANSLATE_NOOP("Mark", "Body neležia v jednej stene, úsečku rezu medzi nimi nekreslíme.");
const char* const kAlreadyJoined = QT_TRANSLATE_NOOP("Mark", "Tieto dva body sú už spojené.");
// The record holds as many section points as the solid's section can have corners and given points; one more
// is refused rather than written past it.
const char* const kRecordFull =
    QT_TRANSLATE_NOOP("Mark", "Ďalší bod rezu sa už nedá zaznamenať. Spojte body, ktoré sú už označené.");

QString markText(const char* text) {
    return QCoreApplication::translate("Mark", text);
}
} // namespace

Vector3 SectionMarking::currentMarkPosition() const {
    return m_construction->sectionPoint(m_construction->currentMark()).position;
}

void SectionMarking::message(const QString& text) {
    if (!m_text)
        return;
    m_text->addMessage(text);
    m_text->endMessage();
}

void SectionMarking::refuseMark(const QString& text) {
    message(text);
    if (m_onMarkRefused)
        m_onMarkRefused();
}

namespace {
// "KLM": the plane of the given points.
QString givenPlaneName(const Solid& solid) {
    QString plane;
    for (int i = 0; i < Construction::kMaxGivenPoints; ++i)
        plane += sectionPointName(solid, i);
    return plane;
}

// The edge's end vertices by name, in alphabetical order.
std::pair<QString, QString> endNames(const Solid& solid, int e) {
    QString first = vertexName(solid, solid.edgeVertices(e)[0]);
    QString second = vertexName(solid, solid.edgeVertices(e)[1]);
    if (second < first)
        std::swap(first, second);
    return {first, second};
}
} // namespace

bool SectionMarking::markPoint(const Crossing& place) {
    m_lastMark = {};
    const SectionView view(*m_construction, m_tables.tables());
    if (!view.hasThreePoints())
        return false;
    const Solid& solid = view.solid();
    const double size = view.size();
    const std::optional<Vector3> point = place.spacePoint();
    if (!point) {
        refuseMark(markText(kNotInSpace));
        return false;
    }
    const Vector3 p = *point;
    const double existingPoint = Tolerance::kSamePoint * size; // strictly closer
    const double inPlane = Tolerance::kInPlane * size;         // at most
    const double onEdge = Tolerance::kOnEdge * size;           // strictly closer to the edge segment
    const double atEnd = Tolerance::kAtVertex * size;          // at most this far from an end vertex
    for (int i = 0; i < view.sectionCount(); ++i)
        if (distance(view.position(i), p) < existingPoint) {
            m_construction->setCurrentMark(i);
            return true;
        }

    const Vector3 n = view.planeNormal();
    const double nLength = std::sqrt(dot(n, n));
    auto planeDistance = [&](Vector3 q) { return std::fabs(dot(q - view.position(0), n)) / nLength; };
    if (planeDistance(p) > inPlane) {
        refuseMark(markText(kNotInSection).arg(givenPlaneName(solid)));
        return false;
    }

    int e = -1;
    for (int i = 0; i < solid.edgeCount(); ++i)
        if (view.edge(i).distanceTo(p) < onEdge)
            e = i;
    if (e == -1) {
        refuseMark(markText(kNotOnEdge).arg(m_construction->solidKind().genitive()));
        return false;
    }

    const Vector3 a = view.edge(e).a();
    const Vector3 b = view.edge(e).b();
    const bool inside = distance(p, a) > atEnd && distance(p, b) > atEnd;
    if (inside && (planeDistance(a) <= inPlane || planeDistance(b) <= inPlane)) {
        const auto [first, second] = endNames(solid, e);
        refuseMark(markText(kWholeEdge).arg(edgeName(solid, e), first, second));
        return false;
    }

    if (view.sectionCount() >= m_construction->sectionPointLimit()) {
        refuseMark(markText(kRecordFull));
        return false;
    }
    const int i = m_construction->appendSectionPoint({p, Location::edge(e)});
    m_construction->setCurrentMark(i);
    snapToVertices(*m_construction, i);
    m_lastMark.newPoint = true;
    m_lastMark.atVertex = m_construction->sectionPoint(i).location.isVertex();
    return true;
}

void SectionMarking::markSectionPoint(const Crossing& place) {
    const int previous = m_construction->currentMark();
    if (!markPoint(place))
        return;
    const int current = m_construction->currentMark();
    if (previous == current) {
        message(markText(kSameMark));
        return;
    }
    const SectionView view(*m_construction, m_tables.tables());
    if (view.commonFace({previous, current}) == -1) {
        message(markText(kNoCommonFace));
        return;
    }
    if (view.joined(previous, current)) {
        message(markText(kAlreadyJoined));
        return;
    }
    m_construction->setJoined(previous, current);
    // In a one-face task the sides along the face's edges are drawn; the diagonals only count as joined.
    if (!view.inOneFace() || view.commonEdge({previous, current}) != -1) {
        m_construction->addSectionSegment({view.position(previous), view.position(current)});
        m_lastMark.newSegment = true;
    }
    if (m_onJoined)
        m_onJoined();
}
