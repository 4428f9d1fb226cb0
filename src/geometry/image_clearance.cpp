// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/image_clearance.h"

#include "geometry/solid.h"
#include "geometry/tolerances.h"

#include <algorithm>
#include <limits>

namespace {
// Measures in pixels how near a solid's projected vertices come to each other and to edges, and
// the same for one given point of space. Distances to a segment clamp the foot of the
// perpendicular to its ends; a segment of zero length counts as its first end. The overload in
// space tells which edges hold a point, the one in the plane measures the images.
double pointToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    const double l2 = dot(d, d);
    const double t = l2 > 0 ? std::clamp(dot(p - a, d) / l2, 0.0, 1.0) : 0.0;
    return distance(p, a + d * t);
}

double pointToSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    const double l2 = dot(d, d);
    const double t = l2 > 0 ? std::clamp(dot(p - a, d) / l2, 0.0, 1.0) : 0.0;
    return distance(p, a + d * t);
}
} // namespace

// A surplus comes out negative and is cut off at 0, so ample room in one distance cannot make up
// for the other.
double ImageClearance::shortfall() const {
    return std::max({0.0, Tolerance::kVertexClearOfEdgePixels - toEdge,
                     Tolerance::kVertexClearOfVertexPixels - toVertex});
}

bool ImageClearance::clearBy(double factor) const {
    return toEdge >= factor * Tolerance::kVertexClearOfEdgePixels &&
           toVertex >= factor * Tolerance::kVertexClearOfVertexPixels;
}

ImageClearance imageClearance(const Solid& solid, const Projection& view) {
    // Infinity remains where there is nothing to compare, and passes as clear.
    ImageClearance result{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    std::vector<Vector2> images;
    for (const Vector3& v : solid.vertices())
        images.push_back(view.toScreen(v));
    for (int v = 0; v < solid.vertexCount(); ++v) {
        for (int w = v + 1; w < solid.vertexCount(); ++w)
            result.toVertex = std::min(result.toVertex, distance(images[size_t(v)], images[size_t(w)]));
        // An edge ending at v would give distance 0 in every view, so it is left out.
        for (const Solid::Edge& e : solid.edges())
            if (e[0] != v && e[1] != v)
                result.toEdge =
                    std::min(result.toEdge,
                             pointToSegment(images[size_t(v)], images[size_t(e[0])], images[size_t(e[1])]));
    }
    return result;
}

double pointClearance(const Solid& solid, const Projection& view, Vector3 p) {
    const Vector2 image = view.toScreen(p);
    double nearest = std::numeric_limits<double>::infinity();
    // Being at a vertex is judged in space, relative to the solid's size: another vertex whose
    // image merely falls on p's still counts, with distance 0.
    for (const Vector3& v : solid.vertices())
        if (distance(p, v) > Tolerance::kAtVertex * solid.size())
            nearest = std::min(nearest, distance(image, view.toScreen(v)));
    for (const Solid::Edge& e : solid.edges()) {
        const Vector3 a = solid.vertex(e[0]);
        const Vector3 b = solid.vertex(e[1]);
        if (pointToSegment(p, a, b) >= Tolerance::kOnEdge * solid.size())
            nearest = std::min(nearest, pointToSegment(image, view.toScreen(a), view.toScreen(b)));
    }
    return nearest;
}
