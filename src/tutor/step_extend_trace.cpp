// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step, the extension carried on: where no face next to a side holds a section point, the extended
// edges still give points of the plane in the planes of the faces, two of which fix the plane's line there.
#include "tutor/tutor.h"

#include "geometry/tolerances.h"

#include <optional>
#include <utility>
#include <vector>

namespace {
using Lines = std::vector<std::pair<Vector3, Vector3>>;

// A point of the section plane in a face's plane, with the lines drawn to find it.
struct PlanePoint {
    Vector3 at;
    Lines lines;
};
} // namespace

// The section plane meets the plane of face f in a line (its trace) once two points of both are known: the
// section points on f to begin with. An edge of f, extended, meets the trace in a point of the plane of its
// other face g. Two such points in g's plane (or one and a section point on g) give g's trace, and where that
// crosses an edge of g lies a section point: the extension of an edge to the section line, as in
// stepExtendEdge, done through the plane of a face that holds no section point yet (a pyramid's base under
// three points on its side edges, or a prism's side face between two lateral edges that carry points).
bool Tutor::stepExtendThroughFacePlanes() {
    if (sectionCount() >= m_construction->sectionPointLimit())
        return false;
    const Solid& s = solid();
    const double same = Tolerance::kSamePoint * size();
    std::vector<std::vector<PlanePoint>> known(size_t(s.faceCount()));
    std::vector<std::optional<PlanePoint>> traceEnd(size_t(s.faceCount())); // the trace runs from known[f][0]
    for (int f = 0; f < s.faceCount(); ++f)
        for (int p = 0; p < sectionCount(); ++p)
            if (pointOnFace(p, f))
                known[size_t(f)].push_back({position(p), {}});

    // The second known point of the face apart from the first, which fixes the trace.
    auto settle = [&](int f) {
        const std::vector<PlanePoint>& points = known[size_t(f)];
        for (size_t k = 1; k < points.size() && !traceEnd[size_t(f)]; ++k)
            if (distance(points[k].at, points[0].at) >= same)
                traceEnd[size_t(f)] = points[k];
    };
    for (int f = 0; f < s.faceCount(); ++f)
        settle(f);

    // Each round carries the traces known so far across the edges of their faces; a face gains its trace at
    // most once, so this ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (int f = 0; f < s.faceCount(); ++f) {
            if (!traceEnd[size_t(f)])
                continue;
            const PlanePoint& from = known[size_t(f)][0];
            const PlanePoint& to = *traceEnd[size_t(f)];
            const Line trace(from.at, to.at);
            for (int k : s.faceEdges(f)) {
                const auto [f0, f1] = s.edgeFaces(k);
                const int g = f0 == f ? f1 : f0;
                if (g == -1 || traceEnd[size_t(g)])
                    continue;
                const Line edgeLine(edge(k).a(), edge(k).b());
                const Line::Meeting x = edgeLine.intersect(trace);
                if (!x.crosses)
                    continue;
                PlanePoint found{x.point, from.lines};
                found.lines.insert(found.lines.end(), to.lines.begin(), to.lines.end());
                found.lines.push_back({trace.a(), trace.b()});
                found.lines.push_back({edgeLine.a(), edgeLine.b()});
                known[size_t(g)].push_back(std::move(found));
                settle(g);
                if (!traceEnd[size_t(g)])
                    continue;
                grew = true;

                // The new trace crosses g's edges at its section points; a crossing that is none is new.
                const PlanePoint& a = known[size_t(g)][0];
                const PlanePoint& b = *traceEnd[size_t(g)];
                const Line gTrace(a.at, b.at);
                for (int h : s.faceEdges(g)) {
                    const Line::Meeting y = gTrace.intersect(edge(h));
                    if (!y.crosses || isSectionPoint(y.point))
                        continue;
                    Lines drawn = a.lines;
                    drawn.insert(drawn.end(), b.lines.begin(), b.lines.end());
                    drawn.push_back({gTrace.a(), gTrace.b()});
                    for (const auto& [p, q] : drawn)
                        addSolverLine(p, q, SolverStep::ExtendEdge);
                    appendSectionPoint(y.point, Location::edge(h));
                    explain(SolverStep::ExtendEdge);
                    return true;
                }
            }
        }
    }
    return false;
}
