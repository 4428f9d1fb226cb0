// SPDX-License-Identifier: GPL-3.0-or-later
// The entry's stops: spots on the solid, kept where the entry's own pick lands on them.
#include "scene/entry_key_stops.h"

#include "geometry/projection.h"
#include "tutor/tutor.h"

namespace {
// A spot moves at most half a diagonal of a pixel when it is rounded to its pixel; a pick whose point is
// drawn farther away is another point's (a vertex that a point near it snaps to, a given point it would
// remove).
constexpr double kRoundingPixels = 1.0;
constexpr int kEdgeParts = 10;
} // namespace

std::vector<KeyStop> entryKeyStops(const Tutor& tutor, const Projection& projection, int width, int height) {
    if (tutor.hasThreePoints())
        return {};
    std::vector<Vector2> spots;
    for (int v = 0; v < tutor.solid().vertexCount(); ++v)
        spots.push_back(projection.toScreen(tutor.solid().vertex(v)));
    for (int e = 0; e < tutor.solid().edgeCount(); ++e) {
        const Segment& edge = tutor.view().edge(e);
        for (int k = 1; k < kEdgeParts; ++k)
            spots.push_back(projection.toScreen(edge.a() + (edge.b() - edge.a()) * (double(k) / kEdgeParts)));
    }
    const Construction& construction = tutor.construction();
    for (int j = 0; j < construction.givenCount(); ++j)
        spots.push_back(projection.toScreen(construction.sectionPoint(j).position));

    std::vector<StopCandidate> candidates;
    for (Vector2 spot : spots)
        candidates.push_back({{spot}, [&projection, spot](const Pick& pick) {
                                  return distance(projection.toScreen(pick.position), spot) < kRoundingPixels;
                              }});
    return keyStops(
        candidates,
        [&](int x, int y) {
            return tutor.entry().entryPick({double(x), double(y)}, projection);
        },
        width, height);
}
