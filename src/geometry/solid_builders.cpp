// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/solid_builders.h"

#include <cmath>
#include <numbers>

namespace {
// The default view pictures the x axis straight down (scene/view.cpp), so a solid stands on a base in the
// plane of largest x. Base coordinates (p, q) run along z and y: z × y = -x, so counter-clockwise in (p, q)
// is counter-clockwise seen from above.
Vector3 place(double p, double q, double height) {
    return {-height, q, p};
}

std::vector<int> reversedBase(int n) {
    std::vector<int> bottom;
    for (int k = 0; k < n; ++k)
        bottom.push_back((n - k) % n);
    return bottom;
}
} // namespace

BasePolygon regularPolygon(int corners, double side) {
    const double radius = side / (2 * std::sin(std::numbers::pi / corners));
    BasePolygon polygon;
    for (int k = 0; k < corners; ++k) {
        const double angle =
            std::numbers::pi / 2 + std::numbers::pi / corners + 2 * std::numbers::pi * k / corners;
        polygon.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return polygon;
}

BasePolygon square(double side) {
    const double h = side / 2;
    return {{-h, h}, {-h, -h}, {h, -h}, {h, h}};
}

Solid prism(const BasePolygon& base, double height, double topScale) {
    const int n = int(base.size());
    std::vector<Vector3> vertices;
    for (const auto& [p, q] : base)
        vertices.push_back(place(p, q, -height / 2));
    for (const auto& [p, q] : base)
        vertices.push_back(place(p * topScale, q * topScale, height / 2));
    std::vector<std::vector<int>> faces{reversedBase(n)};
    std::vector<int> top;
    for (int k = 0; k < n; ++k) {
        faces.push_back({k, (k + 1) % n, n + (k + 1) % n, n + k});
        top.push_back(n + k);
    }
    faces.push_back(top);
    return Solid(std::move(vertices), std::move(faces));
}

Solid pyramid(const BasePolygon& base, double height) {
    const int n = int(base.size());
    std::vector<Vector3> vertices;
    for (const auto& [p, q] : base)
        vertices.push_back(place(p, q, -height / 2));
    vertices.push_back(place(0, 0, height / 2));
    std::vector<std::vector<int>> faces{reversedBase(n)};
    for (int k = 0; k < n; ++k)
        faces.push_back({k, (k + 1) % n, n});
    return Solid(std::move(vertices), std::move(faces));
}
