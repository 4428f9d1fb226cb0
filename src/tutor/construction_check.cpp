// SPDX-License-Identifier: GPL-3.0-or-later
// The geometric rules a construction from a file must keep; the JSON reader has already checked the fields.
#include "tutor/construction_check.h"

#include "tutor/tutor.h"
#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <cmath>

// Runs the rules in stages and stops at the first one broken, so a message names one fault even if
// there are several. Counts come first, then each point's index and position, then the plane of
// the given points, and last the distance of the remaining points from that plane. The order
// matters, since each stage relies on what the earlier ones have established. Tolerances are
// multiplied by the solid's size, so a large and a small solid are judged alike.
QString constructionFault(const Construction& construction) {
    // Tutor takes a pointer to a construction it may change, so it gets a copy and the caller's
    // stays untouched.
    Construction copy = construction;
    const Tutor cube(&copy);
    const double edgeLength = cube.solid().size();
    const int given = copy.givenCount();
    // As the mark check measures.
    const double onEdge = Tolerance::kOnEdge * edgeLength;
    const double inPlane = Tolerance::kInPlane * edgeLength;
    if (given < Construction::kMaxGivenPoints &&
        (copy.sectionPointCount() > given || !copy.lines().empty() || !copy.sectionSegments().empty()))
        return QCoreApplication::translate("ConstructionCheck",
                                           "úloha nemá tri zadané body, a predsa obsahuje konštrukciu");
    for (int i = 0; i < copy.sectionPointCount(); ++i) {
        const SectionPoint& p = copy.sectionPoint(i);
        const int count = p.location.isVertex() ? copy.solid().vertexCount() : copy.solid().edgeCount();
        // Must come before the position test, which uses the index to look up a vertex or edge.
        if (p.location.index < 0 || p.location.index >= count)
            return i < given ? QCoreApplication::translate("ConstructionCheck",
                                                           "zadaný bod %1 nie je na hrane telesa")
                                   .arg(i + 1)
                             : QCoreApplication::translate("ConstructionCheck",
                                                           "bod rezu %1 nie je na hrane telesa")
                                   .arg(i + 1);
        // A NaN distance compares false here, so such a point is rejected.
        const bool onItsPlace = p.location.isVertex()
                                    ? distance(p.position, cube.solid().vertex(p.location.index)) < onEdge
                                    : cube.view().edge(p.location.index).distanceTo(p.position) < onEdge;
        if (!onItsPlace)
            return i < given ? QCoreApplication::translate("ConstructionCheck",
                                                           "zadaný bod %1 neleží na svojej hrane")
                                   .arg(i + 1)
                             : QCoreApplication::translate("ConstructionCheck",
                                                           "bod rezu %1 neleží na svojej hrane")
                                   .arg(i + 1);
    }
    if (given < Construction::kMaxGivenPoints)
        return {};
    if (cube.view().pointsCollinear())
        return QCoreApplication::translate("ConstructionCheck", "tri zadané body ležia na jednej priamke");
    auto position = [&copy](int i) { return copy.sectionPoint(i).position; };
    const Vector3 normal = cube.view().planeNormal();
    const double normalLength = std::sqrt(dot(normal, normal));
    // The normal's length grows with the square of the solid's size, hence edgeLength twice.
    if (normalLength < Tolerance::kNoPlane * edgeLength * edgeLength) // two given points at one place
        return QCoreApplication::translate("ConstructionCheck", "tri zadané body neurčujú rovinu");
    // The normal is not of unit length, so the limit is multiplied by its length instead of
    // dividing the product: with length 4, a product of 2 means a distance of 0.5.
    for (int i = given; i < copy.sectionPointCount(); ++i)
        if (std::fabs(dot(position(i) - position(0), normal)) > inPlane * normalLength)
            return QCoreApplication::translate("ConstructionCheck",
                                               "bod rezu %1 neleží v rovine zadaných bodov")
                .arg(i + 1);
    return {};
}
