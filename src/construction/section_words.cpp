// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/section_words.h"

#include "construction/step_words.h"
#include "construction/task_words.h"
#include "geometry/line.h"
#include "geometry/tolerances.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {
// A side's end this near a section point (a fraction of the solid's size) is that point.
constexpr double kSameCorner = 1e-6;

int pointAt(const Construction& c, Vector3 p) {
    for (int i = 0; i < c.sectionPointCount(); ++i)
        if (distance(c.sectionPoint(i).position, p) < kSameCorner * c.solid().size())
            return i;
    return -1;
}

// The section points next to each along the sides: a side is cut at every section point inside it (a given
// point on an edge that is a whole side, a side drawn to such a point and then the whole edge over it), and
// two points are neighbours once however many sides join them. Empty when a side ends off the section
// points.
std::vector<std::vector<int>> pointsAlongSides(const Construction& c) {
    const int n = c.sectionPointCount();
    const double onSide = Tolerance::kInPlane * c.solid().size();
    std::vector<std::vector<int>> neighbours(static_cast<size_t>(n));
    auto join = [&neighbours](int a, int b) {
        if (a != b && std::find(neighbours[size_t(a)].begin(), neighbours[size_t(a)].end(), b) ==
                          neighbours[size_t(a)].end()) {
            neighbours[size_t(a)].push_back(b);
            neighbours[size_t(b)].push_back(a);
        }
    };
    for (const SectionSegment& side : c.sectionSegments()) {
        const int a = pointAt(c, side.a), b = pointAt(c, side.b);
        if (a == -1 || b == -1 || a == b)
            return {};
        // The points on the side, by their distance from its first end.
        std::vector<std::pair<double, int>> along;
        for (int i = 0; i < n; ++i)
            if (const Vector3 p = c.sectionPoint(i).position; Segment(side.a, side.b).distanceTo(p) < onSide)
                along.emplace_back(distance(side.a, p), i);
        std::sort(along.begin(), along.end());
        for (size_t k = 0; k + 1 < along.size(); ++k)
            join(along[k].second, along[k + 1].second);
    }
    return neighbours;
}

QString polygonName(int corners) {
    switch (corners) {
    case 3:
        return QCoreApplication::translate("SectionWords", "trojuholník");
    case 4:
        return QCoreApplication::translate("SectionWords", "štvoruholník");
    case 5:
        return QCoreApplication::translate("SectionWords", "päťuholník");
    case 6:
        return QCoreApplication::translate("SectionWords", "šesťuholník");
    case 7:
        return QCoreApplication::translate("SectionWords", "sedemuholník");
    case 8:
        return QCoreApplication::translate("SectionWords", "osemuholník");
    default:
        return QCoreApplication::translate("SectionWords", "%1-uholník").arg(corners);
    }
}
} // namespace

std::vector<int> sectionCorners(const Construction& c) {
    const std::vector<std::vector<int>> neighbours = pointsAlongSides(c);
    const int n = c.sectionPointCount();
    if (neighbours.empty() || n < 3)
        return {};
    // Round the section from the first given point: every point has two neighbours and one walk meets all.
    std::vector<int> round;
    for (int previous = -1, at = 0; int(round.size()) < n;) {
        const std::vector<int>& next = neighbours[size_t(at)];
        if (next.size() != 2)
            return {};
        round.push_back(at);
        const int following = next[0] == previous ? next[1] : next[0];
        previous = at;
        at = following;
        if (at == 0)
            break;
    }
    if (int(round.size()) != n)
        return {};
    std::vector<int> corners;
    for (size_t k = 0; k < round.size(); ++k) {
        const Vector3 before = c.sectionPoint(round[(k + round.size() - 1) % round.size()]).position;
        const Vector3 after = c.sectionPoint(round[(k + 1) % round.size()]).position;
        if (Line(before, after).distanceTo(c.sectionPoint(round[k]).position) >=
            Tolerance::kInPlane * c.solid().size())
            corners.push_back(round[k]);
    }
    return corners;
}

QString sectionShapeLine(const Construction& c) {
    const std::vector<int> corners = sectionCorners(c);
    if (corners.size() < 3)
        return {};
    const QStringList names = sectionPointNames(c);
    QString vertices;
    for (int i : corners)
        vertices += names[i];
    return QCoreApplication::translate("SectionWords", "Rez: %1 %2.")
        .arg(polygonName(int(corners.size())), vertices);
}

QStringList foundPointPlaces(const Construction& c) {
    const QStringList names = sectionPointNames(c);
    QStringList places;
    for (int i = c.givenCount(); i < c.sectionPointCount(); ++i)
        if (!c.sectionPoint(i).location.isVertex())
            places << pointPlace(c, i, names[i]);
    return places;
}
