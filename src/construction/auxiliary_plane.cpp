// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/auxiliary_plane.h"

#include "construction/named_places.h"
#include "geometry/line.h"
#include "geometry/school_names.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Finds the plane that a solver step of a skew way begins and puts it into words. The step's own
// lines are picked out by the running line counts, a plane is built from one of them and a given
// point or a side edge, and the named places lying in that plane supply its name. A second entry
// point describes the same plane by an edge and two given points. Both share one tolerance, taken
// from the solid, and return an empty result when the step starts no such plane.
struct PlaneThrough {
    Vector3 point, normal;
};

// The cross product's length is |ab| times the distance of c from line ab, so the test refuses a c
// nearer to that line than reach. With a = (0,0,0), b = (2,0,0), c = (0,3,0) the length is 6, and
// 6 / 2 = 3 is that distance. Dividing by the length makes the normal a unit one, so that later
// dot products with it are true distances.
std::optional<PlaneThrough> planeOf(Vector3 a, Vector3 b, Vector3 c, double reach) {
    const Vector3 normal = cross(b - a, c - a);
    const double area = distance(normal, {});
    if (area < reach * distance(a, b))
        return std::nullopt;
    return PlaneThrough{a, normal * (1 / area)};
}

// The index counts through the lines of the whole construction, not those of one step.
Line stepLine(const Construction& c, int line) {
    return Line(c.lines()[size_t(line)].a, c.lines()[size_t(line)].b);
}

// The edge along the line that holds a given point not on it: the edge of the first given point of the cube's
// skew way, with its parallel through the second.
struct GivenEdge {
    int edge = -1, given = -1;
};
// A given point on the parallel itself is passed over, since it would span no plane with it. The
// first match in the order of the given points wins; both indices stay -1 when there is none.
GivenEdge givenEdgeAlong(const Construction& c, const Line& parallel, double reach) {
    const Solid& solid = c.solid();
    for (int g = 0; g < c.givenCount(); ++g) {
        const Vector3 p = c.sectionPoint(g).position;
        if (parallel.distanceTo(p) < reach)
            continue;
        for (int e = 0; e < solid.edgeCount(); ++e) {
            const auto [u, v] = solid.edgeVertices(e);
            const Line edge(solid.vertex(u), solid.vertex(v));
            if (edge.distanceTo(p) < reach && linesParallel(edge, parallel))
                return {e, g};
        }
    }
    return {};
}

// The direction of the side edges of a prism or pyramid whose base plane holds the line: an edge with one end
// in that plane.
std::optional<Vector3> sideEdgeDirection(const Solid& solid, const Line& inBase, double reach) {
    const int base = solid.faceHolding(inBase.a(), inBase.b(), reach);
    if (base == -1)
        return std::nullopt;
    auto inBasePlane = [&](int v) { return solid.distanceToFacePlane(base, solid.vertex(v)) <= reach; };
    // Exactly one end in the base plane rules out the base's own edges and those of an opposite
    // base. The vector may point up or down, which makes no difference to the plane it spans.
    for (const auto& [u, v] : solid.edges())
        if (inBasePlane(u) != inBasePlane(v))
            return solid.vertex(v) - solid.vertex(u);
    return std::nullopt;
}

std::optional<PlaneThrough> planeStartedBy(const Construction& c, int step, double reach) {
    const ConstructionStep& now = c.steps()[size_t(step)];
    const int firstLine = step > 0 ? c.steps()[size_t(step - 1)].lineCount : 0;
    if (now.kind != ConstructionStep::Kind::Solver || now.lineCount <= firstLine)
        return std::nullopt;
    switch (now.solverStep) {
    case SolverStep::SkewParallelInFace: {
        const Line parallel = stepLine(c, firstLine);
        const GivenEdge edge = givenEdgeAlong(c, parallel, reach);
        if (edge.edge == -1)
            return std::nullopt;
        return planeOf(parallel.a(), parallel.b(), c.sectionPoint(edge.given).position, reach);
    }
    case SolverStep::SkewProjectionToBase:
    case SolverStep::SkewSecondPlane: {
        // The step's last line lies in the base; the plane rises from it along the side edges.
        const Line inBase = stepLine(c, now.lineCount - 1);
        const std::optional<Vector3> up = sideEdgeDirection(c.solid(), inBase, reach);
        if (!up)
            return std::nullopt;
        return planeOf(inBase.a(), inBase.b(), inBase.a() + *up, reach);
    }
    default:
        return std::nullopt;
    }
}
} // namespace

QString auxiliaryPlaneName(const Construction& c, int step) {
    const double reach = samePlaceReach(c.solid());
    const std::optional<PlaneThrough> plane = planeStartedBy(c, step, reach);
    if (!plane)
        return {};
    // A face's plane is named as the face.
    const Solid& solid = c.solid();
    // Every corner has to lie within reach of the plane; this comes first, so a face's name wins
    // over three points.
    for (int f = 0; f < solid.faceCount(); ++f)
        if (std::all_of(solid.faceVertices(f).begin(), solid.faceVertices(f).end(), [&](int v) {
                return std::fabs(dot(solid.vertex(v) - plane->point, plane->normal)) < reach;
            }))
            return faceName(solid, f);
    std::vector<NamedPlace> inPlane;
    for (NamedPlace::Kind kind :
         {NamedPlace::Kind::Vertex, NamedPlace::Kind::Given, NamedPlace::Kind::Auxiliary}) {
        // Kept as an index because push_back may move the elements. Sorting from here on leaves
        // the kinds gathered earlier in front.
        const auto first = std::ptrdiff_t(inPlane.size());
        for (const NamedPlace& place : namedPlaces(c, c.steps()[size_t(step)]))
            if (place.kind == kind && std::fabs(dot(place.position - plane->point, plane->normal)) < reach)
                inPlane.push_back(place);
        // In the alphabet's order within each kind, as "BFL" is written.
        std::sort(inPlane.begin() + first, inPlane.end(),
                  [](const NamedPlace& a, const NamedPlace& b) { return a.name < b.name; });
    }
    // Three that fix the plane: the first two, and the first after them off their line.
    for (size_t i = 1; i < inPlane.size(); ++i) {
        if (distance(inPlane[0].position, inPlane[i].position) < reach)
            continue;
        // Vertices B, D, F and H of a cube's diagonal section give "BDF": D differs from B, and F
        // is the first place off line BD.
        const Line through(inPlane[0].position, inPlane[i].position);
        for (size_t k = i + 1; k < inPlane.size(); ++k)
            if (through.distanceTo(inPlane[k].position) >= reach)
                return inPlane[0].name + inPlane[i].name + inPlane[k].name;
        // No later place lies off this line and the skipped ones coincide with the first, so
        // trying another second place could not fix a plane either.
        return {};
    }
    return {};
}

EdgeAndPoint auxiliaryPlaneEdge(const Construction& c, int step) {
    const ConstructionStep& now = c.steps()[size_t(step)];
    const int firstLine = step > 0 ? c.steps()[size_t(step - 1)].lineCount : 0;
    // The same conditions under which planeStartedBy takes its first case, so the edge belongs to
    // the plane that auxiliaryPlaneName names.
    if (now.kind != ConstructionStep::Kind::Solver || now.solverStep != SolverStep::SkewParallelInFace ||
        now.lineCount <= firstLine)
        return {};
    const double reach = samePlaceReach(c.solid());
    const Line parallel = stepLine(c, firstLine);
    const GivenEdge edge = givenEdgeAlong(c, parallel, reach);
    if (edge.edge == -1)
        return {};
    const std::vector<NamedPlace> places = namedPlaces(c, now);
    QString other;
    for (const NamedPlace& place : places)
        if (place.kind == NamedPlace::Kind::Given && parallel.distanceTo(place.position) < reach)
            other = place.name;
    const QString onEdge = placeAt(places, c.sectionPoint(edge.given).position, reach);
    // A sentence needs both points, so one without a name empties the whole result.
    if (other.isEmpty() || onEdge.isEmpty())
        return {};
    return {edgeName(c.solid(), edge.edge), onEdge, other,
            c.solid().faceHolding(parallel.a(), parallel.b(), reach)};
}
