// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/section_words.h"

#include "construction/step_words.h"
#include "construction/task_words.h"
#include "geometry/line.h"
#include "geometry/tolerances.h"

#include <QCoreApplication>

namespace {
// A side's end this near a section point (a fraction of the solid's size) is that point.
constexpr double kSameCorner = 1e-6;

int pointAt(const Construction& c, Vector3 p) {
    for (int i = 0; i < c.sectionPointCount(); ++i)
        if (distance(c.sectionPoint(i).position, p) < kSameCorner * c.solid().size())
            return i;
    return -1;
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
    const int n = c.sectionPointCount();
    std::vector<std::vector<int>> neighbours(static_cast<size_t>(n));
    for (const SectionSegment& side : c.sectionSegments()) {
        const int a = pointAt(c, side.a), b = pointAt(c, side.b);
        if (a == -1 || b == -1 || a == b)
            return {};
        neighbours[size_t(a)].push_back(b);
        neighbours[size_t(b)].push_back(a);
    }
    // Round the section from the first given point: every point has two neighbours and one walk meets all.
    std::vector<int> round;
    for (int previous = -1, at = 0; n >= 3 && int(round.size()) < n;) {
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
