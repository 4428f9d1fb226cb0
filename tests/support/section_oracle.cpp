// SPDX-License-Identifier: GPL-3.0-or-later
// The section computed straight from the plane, and the comparison of a solved construction with it.
#include "section_oracle.h"

#include "geometry/line.h"

#include <algorithm>
#include <cmath>

namespace {
// Fractions of the solid's size, as the tolerances of the oracle's header. A vertex lies on the plane when
// closer than this; the given points are exact to a few ulps.
constexpr double kVertexOnPlane = 1e-9 / 20;
// The solver moves a point closer than this to a vertex onto the vertex, by design.
constexpr double kSnapReach = 0.01 / 20;

// A zero vector has no direction: 1/0 times 0 makes its coordinates NaN. sectionOf relies on this
// for given points whose cross product is exactly zero, since every comparison with a NaN distance
// is false and no corner is found.
Vector3 normalized(Vector3 v) {
    return v * (1 / std::sqrt(dot(v, v)));
}

// Projects p on the line a-b and clamps the parameter to the segment, so that beyond an end the
// distance is to that end: for a = (0, 0, 0), b = (10, 0, 0), p = (13, 4, 0), t is 1.3, clamped to
// 1, and the result 5. The ends must differ, or t is 0/0.
double segmentDistance(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    const double t = std::clamp(dot(p - a, d) / dot(d, d), 0.0, 1.0);
    return distance(p, a + d * t);
}

// Nine significant digits still show an error of 1e-6 in a coordinate of 20 (20.000001).
QString text(Vector3 p) {
    return QStringLiteral("(%1, %2, %3)").arg(p.x, 0, 'g', 9).arg(p.y, 0, 'g', 9).arg(p.z, 0, 'g', 9);
}

// The red segments as the scene draws them.
QList<const Line*> redSegments(const Scene& scene) {
    QList<const Line*> red;
    for (int i = 0; i < scene.objects().lineCount(); ++i)
        if (scene.objects().line(i).kind == DrawnLine::Kind::Section)
            red.append(scene.objects().line(i).line.get());
    return red;
}
} // namespace

// The dot product is a length only because sectionOf makes the normal a unit vector.
double Section::planeDistance(Vector3 p) const {
    return std::fabs(dot(p - origin, normal));
}

Section sectionOf(const Solid& solid, const std::array<Vector3, 3>& given) {
    Section s;
    const Vector3 p0 = given[0];
    s.origin = p0;
    s.normal = normalized(cross(given[1] - p0, given[2] - p0));
    auto side = [&](Vector3 v) { return dot(v - p0, s.normal); };
    const double onPlane = kVertexOnPlane * solid.size();
    for (const Vector3& v : solid.vertices())
        if (std::fabs(side(v)) < onPlane)
            s.corners.append(v);
    for (const Solid::Edge& e : solid.edges()) {
        const Vector3 a = solid.vertex(e[0]);
        const Vector3 b = solid.vertex(e[1]);
        const double sa = side(a), sb = side(b);
        // Both ends must be clear of the plane: an end on it was already added as a vertex, and
        // would come again from each edge that meets there. The signed distances then give the
        // crossing by proportion: sa = -3 and sb = 1 put it at -3 / -4 = 0.75 of the way from a to
        // b.
        if (std::fabs(sa) >= onPlane && std::fabs(sb) >= onPlane && (sa < 0) != (sb < 0))
            s.corners.append(a + (b - a) * (sa / (sa - sb)));
    }
    if (s.corners.size() < 3) // no plane: given points that coincide or lie on one line
        return s;
    // Convex and planar: sorting by angle about the centroid gives the order around it.
    Vector3 centre{0, 0, 0};
    for (const Vector3& p : s.corners)
        centre = centre + p * (1.0 / s.corners.size());
    // u and w are perpendicular unit vectors in the plane, so atan2 measures a true angle round
    // the centroid, starting from the first corner found.
    const Vector3 u = normalized(s.corners[0] - centre);
    const Vector3 w = cross(s.normal, u);
    auto angle = [&](Vector3 p) { return std::atan2(dot(p - centre, w), dot(p - centre, u)); };
    std::sort(s.corners.begin(), s.corners.end(), [&](Vector3 a, Vector3 b) { return angle(a) < angle(b); });

    // A corner that the solver would snap is that vertex; corners snapped to one vertex merge.
    const double same = kSectionTolerance * solid.size();
    const double reach = kSnapReach * solid.size();
    QList<Vector3> corners;
    for (Vector3 p : s.corners) {
        for (const Vector3& v : solid.vertices())
            if (const double d = distance(p, v); d < reach + same) {
                // Only a corner that really moves sets the flag. For a size of 20, one 0.004 from
                // a vertex does, and the looser tolerance applies later; one within 1e-6 is that
                // vertex up to rounding.
                s.nearVertex = s.nearVertex || d > same;
                p = v;
            }
        // Sorted corners that snap to one vertex are neighbours, so comparing with the last one
        // kept is enough, except across the join of the list's end and start, which is checked
        // after the loop.
        if (corners.isEmpty() || distance(corners.last(), p) >= same)
            corners.append(p);
    }
    if (corners.size() > 1 && distance(corners.first(), corners.last()) < same)
        corners.removeLast();
    // Merging can leave fewer than three corners; solveAndCheck tests the count before it uses the
    // polygon.
    s.corners = corners;
    return s;
}

Section sectionOf(const Tutor& c) {
    const Construction& k = c.construction();
    // The construction must already hold its three given points, at indices 0 to 2.
    return sectionOf(c.solid(),
                     {k.sectionPoint(0).position, k.sectionPoint(1).position, k.sectionPoint(2).position});
}

namespace {
// Red segments and the outline lie within tolerance of each other everywhere (sampled, a segment's
// length over kSamples apart).
QString compareOutlines(const Section& s, const QList<const Line*>& red, double tolerance) {
    constexpr int kSamples = 40;
    // corner(k + 1) wraps round to the first corner, so the last side closes the polygon.
    auto toOutline = [&](Vector3 p) {
        double d = INFINITY;
        for (qsizetype k = 0; k < s.corners.size(); ++k)
            d = std::min(d, segmentDistance(p, s.corner(k), s.corner(k + 1)));
        return d;
    };
    // With no red segments this stays infinite, so an empty drawing is reported as an outline not
    // drawn.
    auto toRed = [&](Vector3 p) {
        double d = INFINITY;
        for (const Line* r : red)
            d = std::min(d, segmentDistance(p, r->a(), r->b()));
        return d;
    };
    for (const Line* r : red)
        for (int i = 0; i <= kSamples; ++i)
            if (const Vector3 p = r->a() + (r->b() - r->a()) * (double(i) / kSamples);
                toOutline(p) >= tolerance)
                return QStringLiteral("red segment %1-%2 strays from the outline at %3")
                    .arg(text(r->a()), text(r->b()), text(p));
    // The first loop alone would pass a drawing that lacks a side, as what is drawn still lies on
    // the outline; this one looks from the outline to the drawing.
    for (qsizetype k = 0; k < s.corners.size(); ++k)
        for (int i = 0; i <= kSamples; ++i)
            if (const Vector3 p = s.corner(k) + (s.corner(k + 1) - s.corner(k)) * (double(i) / kSamples);
                toRed(p) >= tolerance)
                return QStringLiteral("outline at %1 not drawn").arg(text(p));
    return {};
}
} // namespace

QString solveAndCheck(CubeFixture& f, int stepBound, NearMatch near, double within) {
    Tutor& c = *f.tutor;
    const Construction& k = f.construction;
    // Taken from the given points before the solver runs, so nothing that the solver adds can
    // influence what it is measured against.
    const Section s = sectionOf(c);
    if (s.corners.size() < 3)
        return QStringLiteral("the given points fix no plane");
    // A tolerance from the caller wins over both constants. For a size of 20 the length is 1e-6
    // normally, 0.1 near a vertex, and 0.2 for within = 0.01.
    const double tolerance = (within > 0     ? within
                              : s.nearVertex ? kNearSectionTolerance
                                             : kSectionTolerance) *
                             c.solid().size();

    int steps = 0;
    while (steps < stepBound && c.solveStep())
        ++steps;
    // The count must stay below the bound: with 30, a solver that finishes exactly on its 30th
    // step is reported too, because the loop ends before it can see solveStep return false.
    if (steps == stepBound)
        return QStringLiteral("the solver does not stop");
    if (!c.sectionComplete())
        return QStringLiteral("incomplete after %1 steps").arg(steps);
    if (k.sectionPointCount() > k.sectionPointLimit())
        return QStringLiteral("%1 section points").arg(k.sectionPointCount());

    for (int i = 0; i < k.sectionPointCount(); ++i) {
        const Vector3 p = k.sectionPoint(i).position;
        const Location where = k.sectionPoint(i).location;
        if (s.planeDistance(p) >= tolerance)
            return QStringLiteral("point %1 %2 off the plane").arg(i).arg(text(p));
        // The place is checked more strictly than the plane: an edge point keeps the tight
        // tolerance even when the section is compared loosely, and a vertex point must have
        // exactly the vertex's coordinates, as snapping puts it there.
        const bool onPlace = where.isEdge() ? segmentDistance(p, c.view().edge(where.index).a(),
                                                              c.view().edge(where.index).b()) <
                                                  kSectionTolerance * c.solid().size()
                                            : distance(p, c.solid().vertex(where.index)) == 0;
        if (!onPlace)
            return QStringLiteral("point %1 %2 not at its %3 %4")
                .arg(i)
                .arg(text(p), where.isEdge() ? QStringLiteral("edge") : QStringLiteral("vertex"))
                .arg(where.index);
    }

    // Outline takes effect only near a vertex or with a tolerance given; an ordinary section is
    // compared side by side even when the caller asks for Outline.
    if ((s.nearVertex || within > 0) && near == NearMatch::Outline)
        return compareOutlines(s, redSegments(*f.scene), tolerance);

    // Every red segment lies along one side; together they cover every side.
    QList<QList<QPair<double, double>>> covered(s.corners.size());
    for (const Line* r : redSegments(*f.scene)) {
        qsizetype side = -1;
        // Both ends must be near the same side; a segment that cuts across from one side to
        // another finds none and is reported.
        for (qsizetype k = 0; k < s.corners.size() && side == -1; ++k)
            if (segmentDistance(r->a(), s.corner(k), s.corner(k + 1)) < tolerance &&
                segmentDistance(r->b(), s.corner(k), s.corner(k + 1)) < tolerance)
                side = k;
        if (side == -1)
            return QStringLiteral("red segment %1-%2 off the boundary").arg(text(r->a()), text(r->b()));
        const Vector3 a = s.corner(side);
        const Vector3 d = s.corner(side + 1) - a;
        // The ends become fractions of the side, put in ascending order since a segment may be
        // drawn either way: on a side of 20, one from 12 back to 5 is stored as 0.25 to 0.6.
        const double t0 = dot(r->a() - a, d) / dot(d, d);
        const double t1 = dot(r->b() - a, d) / dot(d, d);
        covered[side].append(qMakePair(std::min(t0, t1), std::max(t0, t1)));
    }
    for (qsizetype k = 0; k < s.corners.size(); ++k) {
        auto pieces = covered[k];
        std::sort(pieces.begin(), pieces.end());
        const double length = distance(s.corner(k), s.corner(k + 1));
        double reached = 0;
        // Pieces come in order of their start, and each extends the reach only if it begins no
        // later than the reach plus the tolerance. On a side of 20, pieces 0 to 0.4 and 0.6 to 1
        // stop at 0.4, because 12 is beyond 8, and the side is reported with 12 left over.
        for (const auto& [from, to] : pieces)
            if (from * length <= reached * length + tolerance)
                reached = std::max(reached, to);
        if ((1 - reached) * length >= tolerance)
            return QStringLiteral("side %1-%2 not covered").arg(text(s.corner(k)), text(s.corner(k + 1)));
    }
    return {};
}

QString taskText(const Tutor& c) {
    QString t;
    for (int i = 0; i < 3; ++i) {
        const Location where = c.construction().sectionPoint(i).location;
        // Each point adds a part such as "(0, 10, 20) on edge 3; ", with the index that the solid
        // gives the edge or vertex.
        t += text(c.construction().sectionPoint(i).position) +
             (where.isEdge() ? QStringLiteral(" on edge %1; ") : QStringLiteral(" at vertex %1; "))
                 .arg(where.index);
    }
    return t;
}
