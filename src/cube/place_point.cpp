// Entering the plane's three given points by clicks near vertices and edges.
#include "cube/cube.h"

#include "geometry/projection.h"

namespace {
// Pixels; all strict.
constexpr double kNearVertex = 9;
constexpr double kNearEdge = 15;
constexpr double kSamePoint = 10;
} // namespace

bool Cube::placePoint(Vector2 click, const Projection& projection) {
    if (hasThreePoints())
        return false;
    Construction& c = *m_construction;

    double best = kNearVertex;
    int v = -1;
    for (int i = 0; i < 8; ++i) {
        const double d = distance(click, projection.toScreen(vertex(i)));
        if (d < best) {
            best = d;
            v = i;
        }
    }

    SectionPoint point;
    if (v != -1) {
        point = {vertex(v), -1 - v};
        // A click at a given vertex removes it.
        for (int j = 0; j < c.givenCount(); ++j)
            if (location(j) == -1 - v) {
                c.removeGivenPoint(j);
                return true;
            }
    } else {
        best = kNearEdge;
        int e = -1;
        for (int i = 0; i < 12; ++i) {
            const double d = screenDistance(*m_edges[i], click, projection);
            if (d < best) {
                best = d;
                e = i;
            }
        }
        if (e == -1)
            return false;
        point = snappedGiven({liftToSegment(*m_edges[e], click), e});
        // A click at a given point's image removes it.
        const Vector2 image = projection.toScreen(point.position);
        for (int j = 0; j < c.givenCount(); ++j)
            if (distance(image, projection.toScreen(position(j))) < kSamePoint) {
                c.removeGivenPoint(j);
                return true;
            }
    }

    if (c.givenCount() == Construction::kMaxGivenPoints) // a fourth point while three lie on one edge
        return false;
    snapToVertices(c.appendGivenPoint(point));
    return true;
}
