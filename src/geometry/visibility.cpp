// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/visibility.h"

#include <cmath>

namespace {
// A face whose normal is this close to perpendicular to the view (a cosine) is seen edge-on: the same
// projection then gives the same answer on every redraw, whatever the rounding of its axes.
constexpr double kEdgeOnCosine = 1e-9;
} // namespace

Vector3 towardsViewer(const Projection& projection) {
    const Vector3 columns{projection.axisX.x, projection.axisY.x, projection.axisZ.x};
    const Vector3 rows{projection.axisX.y, projection.axisY.y, projection.axisZ.y};
    const Vector3 into = cross(columns, rows);
    const double length = std::sqrt(dot(into, into));
    return length > 0 ? into * (-1 / length) : Vector3{0, 0, 0};
}

std::vector<bool> facesSeen(const Solid& solid, Vector3 towardsViewer) {
    std::vector<bool> seen;
    for (int f = 0; f < solid.faceCount(); ++f)
        seen.push_back(dot(solid.faceNormal(f), towardsViewer) >= -kEdgeOnCosine);
    return seen;
}

std::vector<bool> hiddenEdges(const Solid& solid, Vector3 towardsViewer) {
    const std::vector<bool> seen = facesSeen(solid, towardsViewer);
    std::vector<bool> hidden;
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const auto [f, g] = solid.edgeFaces(e);
        hidden.push_back(!seen[size_t(f)] && !seen[size_t(g)]);
    }
    return hidden;
}
