// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/exact_section.h"

#include "geometry/tolerances.h"
#include "tutor/section_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
double distanceToSide(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    const double t = std::clamp(dot(p - a, d) / dot(d, d), 0.0, 1.0);
    return distance(p, a + d * t);
}

// The section's corners in order round it, as the solver's snapping makes them: a vertex that the plane
// passes within snapping reach of stands for its corner.
std::vector<Vector3> sectionCorners(const SectionView& view) {
    std::vector<Vector3> corners;
    for (int v = 0; v < view.solid().vertexCount(); ++v)
        if (view.vertexInPlane(v))
            corners.push_back(view.vertex(v));
    for (int e = 0; e < view.solid().edgeCount(); ++e)
        if (const std::optional<Vector3> x = view.crossing(e))
            corners.push_back(*x);
    if (corners.size() < 3)
        return corners;
    Vector3 centre{0, 0, 0};
    for (const Vector3& p : corners)
        centre = centre + p * (1.0 / double(corners.size()));
    // Convex and planar: the angle about the centre orders them.
    const Vector3 normal = view.planeNormal();
    const Vector3 u = corners.front() - centre;
    const Vector3 w = cross(normal, u);
    auto angle = [&](Vector3 p) { return std::atan2(dot(p - centre, w), dot(p - centre, u)); };
    std::sort(corners.begin(), corners.end(), [&](Vector3 a, Vector3 b) { return angle(a) < angle(b); });
    return corners;
}

// Points along a segment, its ends included, closer together than a tenth of the solid's size.
constexpr int kSamples = 40;

double distanceToOutline(Vector3 p, const std::vector<Vector3>& corners) {
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < corners.size(); ++k)
        nearest = std::min(nearest, distanceToSide(p, corners[k], corners[(k + 1) % corners.size()]));
    return nearest;
}

double distanceToSegments(Vector3 p, const std::vector<SectionSegment>& segments) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const SectionSegment& s : segments)
        nearest = std::min(nearest, distanceToSide(p, s.a, s.b));
    return nearest;
}

// Every point of a piece from a to b lies near what `distance` measures.
template <typename Distance> bool pieceNear(Vector3 a, Vector3 b, double tolerance, Distance distance) {
    for (int i = 0; i <= kSamples; ++i)
        if (distance(a + (b - a) * (double(i) / kSamples)) >= tolerance)
            return false;
    return true;
}
bool atCorner(Vector3 p, const std::vector<Vector3>& corners, double tolerance) {
    return std::any_of(corners.begin(), corners.end(), [&](Vector3 c) { return distance(p, c) < tolerance; });
}

bool inOneFace(const Solid& solid, Vector3 a, Vector3 b, double tolerance) {
    for (int f = 0; f < solid.faceCount(); ++f) {
        const auto& v = solid.faceVertices(f);
        const Vector3 o = solid.vertex(v[0]);
        const Vector3 n = cross(solid.vertex(v[1]) - o, solid.vertex(v[2]) - o);
        const double length = std::sqrt(dot(n, n));
        if (std::fabs(dot(a - o, n)) < tolerance * length && std::fabs(dot(b - o, n)) < tolerance * length)
            return true;
    }
    return false;
}
} // namespace

bool isExactSection(const Construction& construction) {
    if (construction.givenCount() < Construction::kMaxGivenPoints)
        return false;
    const SolidTables tables(construction.sharedSolid());
    const SectionView view(construction, tables);
    const double size = view.size();
    const Vector3 normal = view.planeNormal();
    if (!view.hasThreePoints() || std::sqrt(dot(normal, normal)) < Tolerance::kNoPlane * size * size)
        return false;
    const std::vector<Vector3> corners = sectionCorners(view);
    if (corners.size() < 3)
        return false;
    // The segments and the outline lie along each other. Where the plane passes a vertex within snapping
    // reach, or nearly holds a face, a face holds three of the corners and the tutor joins each two of them:
    // a segment may then be a chord between corners of one face.
    const double tolerance = Tolerance::kDrawnSectionSide * size;
    const std::vector<SectionSegment>& segments = construction.sectionSegments();
    for (const SectionSegment& s : segments) {
        const bool chord = atCorner(s.a, corners, tolerance) && atCorner(s.b, corners, tolerance) &&
                           inOneFace(view.solid(), s.a, s.b, tolerance);
        if (!chord &&
            !pieceNear(s.a, s.b, tolerance, [&](Vector3 p) { return distanceToOutline(p, corners); }))
            return false;
    }
    for (size_t k = 0; k < corners.size(); ++k)
        if (!pieceNear(corners[k], corners[(k + 1) % corners.size()], tolerance,
                       [&](Vector3 p) { return distanceToSegments(p, segments); }))
            return false;
    return true;
}
