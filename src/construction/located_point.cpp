// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/located_point.h"

#include "geometry/tolerances.h"

#include <algorithm>
#include <limits>

// Projects the position onto each edge, keeps the closest foot, and accepts it only within a
// tolerance that grows with the solid's size. On equal distances the earlier edge stays, and an
// end of that edge near the foot replaces the edge as the location.
std::optional<SectionPoint> locatedGivenPoint(const Solid& solid, Vector3 position) {
    double nearest = std::numeric_limits<double>::infinity();
    int edge = -1;
    Vector3 onEdge;
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const Vector3 a = solid.vertex(solid.edgeVertices(e)[0]), b = solid.vertex(solid.edgeVertices(e)[1]);
        // The clamp keeps the foot on the edge itself: a parameter of 1.3 becomes 1, the end b.
        const double t = std::clamp(dot(position - a, b - a) / dot(b - a, b - a), 0.0, 1.0);
        const Vector3 foot = a + (b - a) * t;
        if (distance(position, foot) < nearest) {
            nearest = distance(position, foot);
            edge = e;
            onEdge = foot;
        }
    }
    if (edge < 0 || !(nearest < Tolerance::kOnEdge * solid.size()))
        return std::nullopt;
    for (int v : solid.edgeVertices(edge))
        if (distance(onEdge, solid.vertex(v)) < Tolerance::kGivenAtVertex * solid.size())
            return SectionPoint{solid.vertex(v), Location::vertex(v)};
    return SectionPoint{onEdge, Location::edge(edge)};
}
