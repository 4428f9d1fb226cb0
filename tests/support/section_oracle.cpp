// The section computed straight from the plane, and the comparison of a solved cube with it.
#include "section_oracle.h"

#include "geometry/priamka.h"

#include <algorithm>
#include <cmath>

namespace {
// A vertex lies on the plane when closer than this; the given points are exact to a few ulps.
constexpr double kVertexOnPlane = 1e-9;
// The solver moves a point closer than this to a vertex onto the vertex, by design.
constexpr double kSnapReach = 0.01;

T3DVektor Normalized(T3DVektor v) {
    return Scale3(v, 1 / std::sqrt(Dot3(v, v)));
}

double SegmentDistance(T3DVektor p, T3DVektor a, T3DVektor b) {
    const T3DVektor d = Sub3(b, a);
    const double t = std::clamp(Dot3(Sub3(p, a), d) / Dot3(d, d), 0.0, 1.0);
    return Dist3(p, Add3(a, Scale3(d, t)));
}

QString Text(T3DVektor p) {
    return QStringLiteral("(%1, %2, %3)").arg(p.x, 0, 'g', 9).arg(p.y, 0, 'g', 9).arg(p.z, 0, 'g', 9);
}

QList<const TUsecka*> RedSegments(const t3dmain& scene) {
    QList<const TUsecka*> red;
    for (int i = 0; i < scene.ObjectCount; ++i)
        if (auto* s = dynamic_cast<const TUsecka*>(scene.Objects[i].get()); s && s->Kind == TUsecka::kSection)
            red.append(s);
    return red;
}
} // namespace

double TSection::PlaneDistance(T3DVektor p) const {
    return std::fabs(Dot3(Sub3(p, Origin), Normal));
}

TSection SectionOf(const TKocka& c) {
    TSection s;
    const T3DVektor p0 = c.SectionPos[0];
    s.Origin = p0;
    s.Normal = Normalized(Cross3(Sub3(c.SectionPos[1], p0), Sub3(c.SectionPos[2], p0)));
    auto side = [&](T3DVektor v) { return Dot3(Sub3(v, p0), s.Normal); };
    for (const T3DVektor& v : c.Vertices)
        if (std::fabs(side(v)) < kVertexOnPlane)
            s.Corners.append(v);
    for (int e = 0; e < 12; ++e) {
        const T3DVektor a = c.Vertices[EdgeVertices[e][0]];
        const T3DVektor b = c.Vertices[EdgeVertices[e][1]];
        const double sa = side(a), sb = side(b);
        if (std::fabs(sa) >= kVertexOnPlane && std::fabs(sb) >= kVertexOnPlane && (sa < 0) != (sb < 0))
            s.Corners.append(Add3(a, Scale3(Sub3(b, a), sa / (sa - sb))));
    }
    if (s.Corners.size() < 3) // no plane: given points that coincide or lie on one line
        return s;
    // Convex and planar: sorting by angle about the centroid gives the order around it.
    T3DVektor centre{0, 0, 0};
    for (const T3DVektor& p : s.Corners)
        centre = Add3(centre, Scale3(p, 1.0 / s.Corners.size()));
    const T3DVektor u = Normalized(Sub3(s.Corners[0], centre));
    const T3DVektor w = Cross3(s.Normal, u);
    auto angle = [&](T3DVektor p) { return std::atan2(Dot3(Sub3(p, centre), w), Dot3(Sub3(p, centre), u)); };
    std::sort(s.Corners.begin(), s.Corners.end(),
              [&](T3DVektor a, T3DVektor b) { return angle(a) < angle(b); });

    // A corner that the solver would snap is that vertex; corners snapped to one vertex merge.
    QList<T3DVektor> corners;
    for (T3DVektor p : s.Corners) {
        for (const T3DVektor& v : c.Vertices)
            if (const double d = Dist3(p, v); d < kSnapReach + kSectionTolerance) {
                s.NearVertex = s.NearVertex || d > kSectionTolerance;
                p = v;
            }
        if (corners.isEmpty() || Dist3(corners.last(), p) >= kSectionTolerance)
            corners.append(p);
    }
    if (corners.size() > 1 && Dist3(corners.first(), corners.last()) < kSectionTolerance)
        corners.removeLast();
    s.Corners = corners;
    return s;
}

namespace {
// Red segments and the outline lie within tolerance of each other everywhere (sampled, a segment's
// length over kSamples apart).
QString CompareOutlines(const TSection& s, const QList<const TUsecka*>& red, double tolerance) {
    constexpr int kSamples = 40;
    auto toOutline = [&](T3DVektor p) {
        double d = INFINITY;
        for (qsizetype k = 0; k < s.Corners.size(); ++k)
            d = std::min(d, SegmentDistance(p, s.Corner(k), s.Corner(k + 1)));
        return d;
    };
    auto toRed = [&](T3DVektor p) {
        double d = INFINITY;
        for (const TUsecka* r : red)
            d = std::min(d, SegmentDistance(p, r->A, r->B));
        return d;
    };
    for (const TUsecka* r : red)
        for (int i = 0; i <= kSamples; ++i)
            if (const T3DVektor p = Add3(r->A, Scale3(Sub3(r->B, r->A), double(i) / kSamples));
                toOutline(p) >= tolerance)
                return QStringLiteral("red segment %1-%2 strays from the outline at %3")
                    .arg(Text(r->A), Text(r->B), Text(p));
    for (qsizetype k = 0; k < s.Corners.size(); ++k)
        for (int i = 0; i <= kSamples; ++i)
            if (const T3DVektor p =
                    Add3(s.Corner(k), Scale3(Sub3(s.Corner(k + 1), s.Corner(k)), double(i) / kSamples));
                toRed(p) >= tolerance)
                return QStringLiteral("outline at %1 not drawn").arg(Text(p));
    return {};
}
} // namespace

QString SolveAndCheck(TCubeFixture& f, int stepBound, TNearMatch near) {
    TKocka& c = *f.Cube;
    const TSection s = SectionOf(c);
    if (s.Corners.size() < 3)
        return QStringLiteral("the given points fix no plane");
    const double tolerance = s.NearVertex ? kNearSectionTolerance : kSectionTolerance;

    int steps = 0;
    while (steps < stepBound && c.SolveStep())
        ++steps;
    if (steps == stepBound)
        return QStringLiteral("the solver does not stop");
    if (!c.SectionComplete())
        return QStringLiteral("incomplete after %1 steps").arg(steps);
    if (c.SectionCount > TKocka::kMaxSection)
        return QStringLiteral("%1 section points").arg(c.SectionCount);

    for (int i = 0; i < c.SectionCount; ++i) {
        const T3DVektor p = c.SectionPos[i];
        const int code = c.SectionEdge[i];
        if (s.PlaneDistance(p) >= tolerance)
            return QStringLiteral("point %1 %2 off the plane").arg(i).arg(Text(p));
        const bool onPlace = code >= 0
                                 ? SegmentDistance(p, c.Edges[code]->A, c.Edges[code]->B) < kSectionTolerance
                                 : Dist3(p, c.Vertices[-1 - code]) == 0;
        if (!onPlace)
            return QStringLiteral("point %1 %2 not at its code %3").arg(i).arg(Text(p)).arg(code);
    }

    if (s.NearVertex && near == TNearMatch::Outline)
        return CompareOutlines(s, RedSegments(*f.Scene), tolerance);

    // Every red segment lies along one side; together they cover every side.
    QList<QList<QPair<double, double>>> covered(s.Corners.size());
    for (const TUsecka* r : RedSegments(*f.Scene)) {
        qsizetype side = -1;
        for (qsizetype k = 0; k < s.Corners.size() && side == -1; ++k)
            if (SegmentDistance(r->A, s.Corner(k), s.Corner(k + 1)) < tolerance &&
                SegmentDistance(r->B, s.Corner(k), s.Corner(k + 1)) < tolerance)
                side = k;
        if (side == -1)
            return QStringLiteral("red segment %1-%2 off the boundary").arg(Text(r->A), Text(r->B));
        const T3DVektor a = s.Corner(side);
        const T3DVektor d = Sub3(s.Corner(side + 1), a);
        const double t0 = Dot3(Sub3(r->A, a), d) / Dot3(d, d);
        const double t1 = Dot3(Sub3(r->B, a), d) / Dot3(d, d);
        covered[side].append(qMakePair(std::min(t0, t1), std::max(t0, t1)));
    }
    for (qsizetype k = 0; k < s.Corners.size(); ++k) {
        auto pieces = covered[k];
        std::sort(pieces.begin(), pieces.end());
        const double length = Dist3(s.Corner(k), s.Corner(k + 1));
        double reached = 0;
        for (const auto& [from, to] : pieces)
            if (from * length <= reached * length + tolerance)
                reached = std::max(reached, to);
        if ((1 - reached) * length >= tolerance)
            return QStringLiteral("side %1-%2 not covered").arg(Text(s.Corner(k)), Text(s.Corner(k + 1)));
    }
    return {};
}

QString TaskText(const TKocka& c) {
    QString t;
    for (int i = 0; i < 3; ++i)
        t += Text(c.SectionPos[i]) + QStringLiteral(" on edge %1; ").arg(c.SectionEdge[i]);
    return t;
}
