// SPDX-License-Identifier: GPL-3.0-or-later
// Clipping, distances and intersections of lines and segments.
#include "geometry/line.h"

namespace {
// Below this sine of the angle between two directions the lines count as parallel (compared squared).
constexpr double kParallelSine2 = 1.0e-6;
// Two lines meet when the nearest point lies closer than this, in cube units.
constexpr double kMeet = 1.0e-4;
// A segment is met slightly beyond its ends: parameter range [-kSegmentSlack, 1 + kSegmentSlack].
constexpr double kSegmentSlack = 1.0e-4;
// Two clipping candidates closer than this in x and in y are the same picture corner.
constexpr double kSameCorner = 1.0;

constexpr Vector2 kNoPiece{-1, -1};

// The piece of the line through a and b (space) that the picture shows.
ScreenEnds clipToPicture(Vector3 a, Vector3 b, const Projection& projection) {
    const Vector2 P = projection.toScreen(a);
    const Vector2 Q = projection.toScreen(b);
    const double dx = Q.x - P.x;
    const double dy = Q.y - P.y;
    const double maxX = projection.maxX;
    const double maxY = projection.maxY;

    Vector2 cand[4];
    int n = 0;
    if (dx != 0) {
        const double yL = P.y - (P.x / dx) * dy;
        const double yR = P.y + ((maxX - P.x) / dx) * dy;
        if (0 <= yL && yL <= maxY)
            cand[n++] = {0, yL};
        if (0 <= yR && yR <= maxY)
            cand[n++] = {maxX, yR};
    }
    if (dy != 0) {
        const double xT = P.x - (P.y / dy) * dx;
        const double xB = P.x + ((maxY - P.y) / dy) * dx;
        if (0 <= xT && xT <= maxX)
            cand[n++] = {xT, 0};
        if (0 <= xB && xB <= maxX)
            cand[n++] = {xB, maxY};
    }

    switch (n) {
    case 0:
        return {kNoPiece, kNoPiece};
    case 1:
        return {cand[0], cand[0]};
    case 3:
        // Through a corner that two picture edges both reported: take the other end.
        if (std::fabs(cand[0].x - cand[1].x) < kSameCorner && std::fabs(cand[0].y - cand[1].y) < kSameCorner)
            return {cand[0], cand[2]};
        return {cand[0], cand[1]};
    default: // 2, or 4 for a diagonal through two opposite corners
        return {cand[0], cand[1]};
    }
}
} // namespace

std::unique_ptr<Line> Line::parallelThrough(Vector3 point, const Line& line) {
    return std::make_unique<Line>(point, point + (line.m_b - line.m_a));
}

ScreenEnds screenEnds(const Line& line, const Projection& projection) {
    if (line.isSegment())
        return {projection.toScreen(line.a()), projection.toScreen(line.b())};
    return clipToPicture(line.a(), line.b(), projection);
}

double Line::distanceTo(Vector3 p) const {
    const Vector3 d = m_b - m_a;
    const double dd = dot(d, d);
    if (dd == 0) // a degenerate line is its one point
        return distance(p, m_a);
    const Vector3 c = cross(p - m_a, d);
    return std::sqrt(dot(c, c) / dd);
}

Line::Meeting Line::intersect(const Line& other) const {
    const Vector3 d1 = m_b - m_a;
    const Vector3 d2 = other.m_b - other.m_a;
    const Vector3 n = cross(d1, d2);
    const double nn = dot(n, n);
    // nn == 0 also catches a degenerate line, whose direction is zero.
    if (nn == 0 || nn < kParallelSine2 * dot(d1, d1) * dot(d2, d2))
        return {{0, 0, 0}, false};
    const Vector3 m = cross(n, d1);
    const double s0 = dot(m_a, m);
    const double s1 = dot(other.m_a, m);
    const double s2 = dot(other.m_b, m);
    const double t = (s0 - s1) / (s2 - s1);
    const Vector3 x = other.m_a + d2 * t;
    bool crosses = distanceTo(x) < kMeet;
    if (other.isSegment())
        crosses = crosses && -kSegmentSlack <= t && t <= 1 + kSegmentSlack;
    return {x, crosses};
}

double Segment::distanceTo(Vector3 p) const {
    const Vector3 d = m_b - m_a;
    if (dot(d, p - m_a) < 0)
        return distance(p, m_a);
    if (dot(d, p - m_b) > 0)
        return distance(p, m_b);
    return Line::distanceTo(p);
}

LinePiece::LinePiece(const Line& line, const Projection& projection) {
    const ScreenEnds ends = screenEnds(line, projection);
    a = ends.a;
    b = ends.b;
    d = {b.x - a.x, b.y - a.y};
    lengthSquared = d.x * d.x + d.y * d.y;
    length = std::sqrt(lengthSquared);
    missesPicture = !line.isSegment() && a.x == kNoPiece.x && a.y == kNoPiece.y;
}

double screenDistance(const Line& line, Vector2 p, const Projection& projection) {
    return pieceDistance(LinePiece(line, projection), p);
}

Vector3 liftToSegment(const Segment& segment, Vector2 p, const Projection& projection) {
    const ScreenEnds ends = screenEnds(segment, projection);
    const Vector2 a = ends.a;
    const Vector2 d = ends.b - a;
    const double dd = dot(d, d);
    if (dd == 0) // seen end-on: the nearer end cannot be told, take the first
        return segment.a();
    const double r = dot(d, p - a) / dd;
    if (r > 1)
        return segment.b();
    if (r < 0)
        return segment.a();
    return segment.a() + (segment.b() - segment.a()) * r;
}
