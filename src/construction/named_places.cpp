// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/named_places.h"

#include "construction/step_words.h"
#include "geometry/school_names.h"
#include "geometry/tolerances.h"

#include <algorithm>
#include <cmath>

namespace {
// A point this near a named place (a fraction of the solid's size) is that place: a drawn line through it was
// drawn through it.
constexpr double kSamePlace = 1e-6;
} // namespace

double samePlaceReach(const Solid& solid) {
    return kSamePlace * solid.size();
}

// The section points, the vertices and the auxiliary points known after the step, the points its lines and
// sides are named by.
std::vector<NamedPlace> namedPlaces(const Construction& c, const ConstructionStep& step) {
    const QStringList section = sectionPointNames(c);
    const QStringList auxiliary = auxiliaryPointNames(c);
    std::vector<NamedPlace> places;
    for (int i = 0; i < step.sectionPointCount; ++i)
        places.push_back({section[i], c.sectionPoint(i).position,
                          i < c.givenCount() ? NamedPlace::Kind::Given : NamedPlace::Kind::Section});
    for (int v = 0; v < c.solid().vertexCount(); ++v)
        places.push_back({vertexName(c.solid(), v), c.solid().vertex(v), NamedPlace::Kind::Vertex});
    for (int k = 0; k < step.auxiliaryPointCount; ++k)
        places.push_back({auxiliary[k], c.auxiliaryPoints()[size_t(k)], NamedPlace::Kind::Auxiliary});
    return places;
}

// The names of the known places on the line, each once, in the order of the places.
QStringList placesOn(const std::vector<NamedPlace>& places, const Line& line, double reach) {
    QStringList on;
    std::vector<Vector3> at;
    for (const NamedPlace& place : places) {
        // A given point at a vertex is one place with two names: a line is never told by both.
        if (line.distanceTo(place.position) >= reach ||
            std::any_of(at.begin(), at.end(), [&](Vector3 p) { return distance(p, place.position) < reach; }))
            continue;
        on << place.name;
        at.push_back(place.position);
    }
    return on;
}

// The name of the known place at p, or nothing.
QString placeAt(const std::vector<NamedPlace>& places, Vector3 p, double reach) {
    for (const NamedPlace& place : places)
        if (distance(place.position, p) < reach)
            return place.name;
    return {};
}

bool linesParallel(const Line& one, const Line& other) {
    const Vector3 d = one.b() - one.a(), along = other.b() - other.a();
    const Vector3 normal = cross(d, along);
    return std::sqrt(dot(normal, normal)) <=
           Tolerance::kParallelSine * std::sqrt(dot(d, d) * dot(along, along));
}

// The name of an edge the line runs parallel to (the first, as the solid lists them), or nothing.
QString edgeAlong(const Solid& solid, const Line& line, const std::vector<NamedPlace>& places) {
    const double reach = samePlaceReach(solid);
    int first = -1;
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const auto [u, v] = solid.edgeVertices(e);
        const Segment edge(solid.vertex(u), solid.vertex(v));
        if (!linesParallel(line, edge))
            continue;
        if (first == -1)
            first = e;
        for (const NamedPlace& place : places)
            if (place.kind != NamedPlace::Kind::Vertex && edge.distanceTo(place.position) < reach)
                return edgeName(solid, e);
    }
    return first == -1 ? QString() : edgeName(solid, first);
}

// Whether p lies in the plane of the given points.
bool inCuttingPlane(const Construction& c, Vector3 p) {
    if (c.givenCount() < 3)
        return false;
    const Vector3 k = c.sectionPoint(0).position;
    const Vector3 normal = cross(c.sectionPoint(1).position - k, c.sectionPoint(2).position - k);
    return std::fabs(dot(p - k, normal)) <=
           Tolerance::kInPlane * c.solid().size() * std::sqrt(dot(normal, normal));
}
