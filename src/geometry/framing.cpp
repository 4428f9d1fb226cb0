// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/framing.h"

#include <algorithm>
#include <limits>

namespace {
// Finds the box round the projected points, then scales the three axes by one common factor and
// moves the origin to fit that box into the picture, so the image keeps its proportions.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
} // namespace

ImageBox imageBox(const Projection& view, const std::vector<Vector3>& points) {
    ImageBox box{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};
    for (const Vector3& p : points) {
        const Vector2 s = view.toScreen(p);
        box.low = {std::min(box.low.x, s.x), std::min(box.low.y, s.y)};
        box.high = {std::max(box.high.x, s.x), std::max(box.high.y, s.y)};
    }
    return box;
}

Projection framed(const Projection& view, const std::vector<Vector3>& points, double margin) {
    const ImageBox box = imageBox(view, points);
    const double roomX = view.maxX - 2 * margin;
    const double roomY = view.maxY - 2 * margin;
    if (points.empty() || (box.width() <= 0 && box.height() <= 0) || roomX <= 0 || roomY <= 0)
        return view;
    // The tighter direction decides: a box 200 by 100 in a room of 400 by 300 gives min(2, 3) = 2.
    // A zero extent yields infinity and leaves the choice to the other.
    const double factor = std::min(box.width() > 0 ? roomX / box.width() : kInfinity,
                                   box.height() > 0 ? roomY / box.height() : kInfinity);
    Projection result = view;
    result.axisX = view.axisX * factor;
    result.axisY = view.axisY * factor;
    result.axisZ = view.axisZ * factor;
    const Vector2 middle = (box.low + box.high) * 0.5;
    const Vector2 centre{view.maxX / 2.0, view.maxY / 2.0};
    // Offsets from the origin grow by the factor, so this places the box's middle at the centre.
    result.origin = centre - (middle - view.origin) * factor;
    return result;
}
