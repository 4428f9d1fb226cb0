// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step, the extension carried on: where no face next to a side holds a section point, the extended
// edges still give points of the plane in the planes of the faces, two of which fix the plane's line there.
#include "tutor/solver_rules.h"

#include "geometry/tolerances.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
using Lines = std::vector<std::pair<Vector3, Vector3>>;

// A point of the section plane in a face's plane, with the lines drawn to find it.
struct PlanePoint {
    Vector3 at;
    Lines lines;
    bool edgesPlane = false;    // found in the plane of two edges at a vertex, not only in faces
    std::vector<Vector3> found; // the points found on the way, this one last; none for a section point
};

// Two section points on edges from one vertex that share no face (the opposite side edges of a pyramid): the
// plane of the two edges meets the plane of a face through their other ends in the line of those ends, and
// the line of the two points meets that line in a point of the section plane there.
void addPointsOfTwoEdgePlanes(const SolverContext& s, std::vector<std::vector<PlanePoint>>& known) {
    const Solid& body = s.solid();
    for (int p = 0; p < s.sectionCount(); ++p)
        for (int q = p + 1; q < s.sectionCount(); ++q) {
            if (!s.location(p).isEdge() || !s.location(q).isEdge() || s.commonFace({p, q}) != -1)
                continue;
            const Solid::Edge e1 = body.edgeVertices(s.location(p).edgeIndex());
            const Solid::Edge e2 = body.edgeVertices(s.location(q).edgeIndex());
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) {
                    if (e1[size_t(i)] != e2[size_t(j)])
                        continue;
                    const int a = e1[size_t(1 - i)], c = e2[size_t(1 - j)];
                    const Line ends(s.vertex(a), s.vertex(c));
                    const Line joining(s.position(p), s.position(q));
                    const Line::Meeting y = joining.intersect(ends);
                    if (!y.crosses)
                        continue;
                    for (int g = 0; g < body.faceCount(); ++g) {
                        const std::vector<int>& corners = body.faceVertices(g);
                        if (std::find(corners.begin(), corners.end(), a) != corners.end() &&
                            std::find(corners.begin(), corners.end(), c) != corners.end())
                            known[size_t(g)].push_back({y.point,
                                                        {{joining.a(), joining.b()}, {ends.a(), ends.b()}},
                                                        true,
                                                        {y.point}});
                    }
                }
        }
}

// The point where an edge, extended, meets the trace through from and to, with the lines that find it.
PlanePoint carried(const PlanePoint& from, const PlanePoint& to, const Line& edgeLine, Vector3 at) {
    PlanePoint found{at, from.lines, from.edgesPlane || to.edgesPlane, from.found};
    found.lines.insert(found.lines.end(), to.lines.begin(), to.lines.end());
    found.found.insert(found.found.end(), to.found.begin(), to.found.end());
    found.found.push_back(at);
    found.lines.push_back({from.at, to.at});
    found.lines.push_back({edgeLine.a(), edgeLine.b()});
    return found;
}

// Face g's trace through a and b: where it crosses an edge of g at no section point yet, the lines that found
// it are drawn and the point is the section's.
bool drawTraceCrossing(SolverContext& s, const PlanePoint& a, const PlanePoint& b, int g) {
    const Line gTrace(a.at, b.at);
    for (int h : s.solid().faceEdges(g)) {
        const Line::Meeting y = gTrace.intersect(s.edge(h));
        if (!y.crosses || s.isSectionPoint(y.point) || !s.settled(y.point, Location::edge(h)))
            continue;
        const SolverStep step =
            a.edgesPlane || b.edgesPlane ? SolverStep::PlaneOfTwoEdges : SolverStep::ExtendEdge;
        Lines drawn = a.lines;
        drawn.insert(drawn.end(), b.lines.begin(), b.lines.end());
        drawn.push_back({gTrace.a(), gTrace.b()});
        for (const auto& [p, q] : drawn)
            s.addSolverLine(p, q, step);
        for (const PlanePoint* end : {&a, &b})
            for (Vector3 x : end->found)
                s.addAuxiliaryPoint(x);
        s.appendSectionPoint(y.point, Location::edge(h));
        s.explain(step);
        return true;
    }
    return false;
}
} // namespace

// The section plane meets the plane of face f in a line (its trace) once two points of both are known: the
// section points on f to begin with. An edge of f, extended, meets the trace in a point of the plane of its
// other face g. Two such points in g's plane (or one and a section point on g) give g's trace, and where that
// crosses an edge of g lies a section point: the extension of an edge to the section line, as in
// stepExtendEdge, done through the plane of a face that holds no section point yet (a pyramid's base under
// three points on its side edges, or a prism's side face between two lateral edges that carry points).
bool TraceThroughFacePlanesRule::apply(SolverContext& s) const {
    if (s.sectionCount() >= s.construction().sectionPointLimit())
        return false;
    const Solid& body = s.solid();
    // Two points of a face's plane this far apart fix its trace well enough to carry on: points nearer each
    // other (beside a vertex) turn their line by more than the solver's tolerances over the solid.
    const double apart = Tolerance::kGivenAtVertex * s.size();
    std::vector<std::vector<PlanePoint>> known(size_t(body.faceCount()));
    std::vector<std::optional<PlanePoint>> traceEnd(
        size_t(body.faceCount())); // the trace runs from known[f][0]
    for (int f = 0; f < body.faceCount(); ++f)
        for (int p = 0; p < s.sectionCount(); ++p)
            if (s.pointOnFace(p, f))
                known[size_t(f)].push_back({s.position(p), {}, false, {}});

    // The second known point of the face apart from the first, which fixes the trace.
    auto settle = [&](int f) {
        const std::vector<PlanePoint>& points = known[size_t(f)];
        for (size_t k = 1; k < points.size() && !traceEnd[size_t(f)]; ++k)
            if (distance(points[k].at, points[0].at) >= apart)
                traceEnd[size_t(f)] = points[k];
    };
    addPointsOfTwoEdgePlanes(s, known);
    for (int f = 0; f < body.faceCount(); ++f)
        settle(f);

    // Each round carries the traces known so far across the edges of their faces; a face gains its trace at
    // most once, so this ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (int f = 0; f < body.faceCount(); ++f) {
            if (!traceEnd[size_t(f)])
                continue;
            const PlanePoint& from = known[size_t(f)][0];
            const PlanePoint& to = *traceEnd[size_t(f)];
            const Line trace(from.at, to.at);
            for (int k : body.faceEdges(f)) {
                const auto [f0, f1] = body.edgeFaces(k);
                const int g = f0 == f ? f1 : f0;
                if (g == -1 || traceEnd[size_t(g)])
                    continue;
                const Line edgeLine(s.edge(k).a(), s.edge(k).b());
                const Line::Meeting x = edgeLine.intersect(trace);
                if (!x.crosses)
                    continue;
                known[size_t(g)].push_back(carried(from, to, edgeLine, x.point));
                settle(g);
                if (!traceEnd[size_t(g)])
                    continue;
                grew = true;

                // The new trace crosses g's edges at its section points; a crossing that is none is new.
                if (drawTraceCrossing(s, known[size_t(g)][0], *traceEnd[size_t(g)], g))
                    return true;
            }
        }
    }
    return false;
}
