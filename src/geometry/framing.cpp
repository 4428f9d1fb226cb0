// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/framing.h"

#include <algorithm>
#include <limits>

Projection framed(const Projection& view, const std::vector<Vector3>& points, double margin) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Vector2 low{kInfinity, kInfinity}, high{-kInfinity, -kInfinity};
    for (const Vector3& p : points) {
        const Vector2 s = view.toScreen(p);
        low = {std::min(low.x, s.x), std::min(low.y, s.y)};
        high = {std::max(high.x, s.x), std::max(high.y, s.y)};
    }
    const double width = high.x - low.x;
    const double height = high.y - low.y;
    const double roomX = view.maxX - 2 * margin;
    const double roomY = view.maxY - 2 * margin;
    if (points.empty() || (width <= 0 && height <= 0) || roomX <= 0 || roomY <= 0)
        return view;
    const double factor =
        std::min(width > 0 ? roomX / width : kInfinity, height > 0 ? roomY / height : kInfinity);
    Projection result = view;
    result.axisX = view.axisX * factor;
    result.axisY = view.axisY * factor;
    result.axisZ = view.axisZ * factor;
    const Vector2 middle = (low + high) * 0.5;
    const Vector2 centre{view.maxX / 2.0, view.maxY / 2.0};
    result.origin = centre - (middle - view.origin) * factor;
    return result;
}
