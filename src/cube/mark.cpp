// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the section points that the user marks, and joining them with section segments.
#include "cube/cube.h"

#include "geometry/crossing.h"
#include "geometry/tolerances.h"

#include <cmath>

namespace {
const char* const kNotInSpace = "Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.";
// The given points are not named on screen (only on the printed page), so the message does not name them.
const char* const kNotInSection = "Bod nie je bodom rezu: neleží v rovine troch zadaných bodov.";
const char* const kNotOnEdge = "Bod nie je na hrane kocky!";
const char* const kWholeEdge = "Ak patrí rezu celá hrana, označte iba jej konce";
// A mark that joins nothing says why, or the student takes the two points for joined.
const char* const kSameMark = "Tento bod je už označený.";
const char* const kNoCommonFace = "Body neležia v jednej stene, úsečku rezu medzi nimi nekreslíme.";
const char* const kAlreadyJoined = "Tieto dva body sú už spojené.";
// The record holds seven section points; a correct eighth is refused rather than written past it.
const char* const kRecordFull = "Ďalší bod rezu sa už nedá zaznamenať. Spojte body, ktoré sú už označené.";
} // namespace

bool Cube::markPoint(const Crossing& place) {
    m_lastMark = {};
    if (!hasThreePoints())
        return false;
    const std::optional<Vector3> point = place.spacePoint();
    if (!point) {
        message(kNotInSpace);
        return false;
    }
    const Vector3 p = *point;
    const double existingPoint = Tolerance::kSamePoint * size(); // strictly closer
    const double inPlane = Tolerance::kInPlane * size();         // at most
    const double onEdge = Tolerance::kOnEdge * size();           // strictly closer to the edge segment
    const double atEnd = Tolerance::kAtVertex * size();          // at most this far from an end vertex
    for (int i = 0; i < sectionCount(); ++i)
        if (distance(position(i), p) < existingPoint) {
            m_construction->setCurrentMark(i);
            return true;
        }

    const Vector3 n = planeNormal();
    const double nLength = std::sqrt(dot(n, n));
    auto planeDistance = [&](Vector3 q) { return std::fabs(dot(q - position(0), n)) / nLength; };
    if (planeDistance(p) > inPlane) {
        message(kNotInSection);
        return false;
    }

    int e = -1;
    for (int i = 0; i < 12; ++i)
        if (m_edges[i]->distanceTo(p) < onEdge)
            e = i;
    if (e == -1) {
        message(kNotOnEdge);
        return false;
    }

    const Vector3 a = vertex(kEdgeVertices[e][0]);
    const Vector3 b = vertex(kEdgeVertices[e][1]);
    const bool inside = distance(p, a) > atEnd && distance(p, b) > atEnd;
    if (inside && (planeDistance(a) <= inPlane || planeDistance(b) <= inPlane)) {
        message(kWholeEdge);
        return false;
    }

    if (sectionCount() >= Construction::kMaxSectionPoints) {
        message(kRecordFull);
        return false;
    }
    const int i = appendSectionPoint(p, Location::edge(e));
    m_construction->setCurrentMark(i);
    snapToVertices(i);
    m_lastMark.newPoint = true;
    m_lastMark.atVertex = location(i).isVertex();
    return true;
}

void Cube::markSectionPoint(const Crossing& place) {
    const int previous = m_construction->currentMark();
    if (!markPoint(place))
        return;
    const int current = m_construction->currentMark();
    if (previous == current) {
        message(kSameMark);
        return;
    }
    if (commonFace({previous, current}) == -1) {
        message(kNoCommonFace);
        return;
    }
    if (joined(previous, current)) {
        message(kAlreadyJoined);
        return;
    }
    m_construction->setJoined(previous, current);
    // In a one-face task the sides along the face's edges are drawn; the diagonals only count as joined.
    if (!inOneFace() || commonEdge({previous, current}) != -1) {
        m_construction->addSectionSegment({position(previous), position(current)});
        m_lastMark.newSegment = true;
    }
    completeIfDone();
}
