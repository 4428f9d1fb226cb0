// SPDX-License-Identifier: GPL-3.0-or-later
// Every triple of points with all the others on one side of its plane is a face: enough for the few points of
// a school's solid.
#include "geometry/convex_hull.h"

Solid convexHull(const std::vector<Vector3>& points) {
    const int n = int(points.size());
    std::vector<std::vector<int>> faces;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                const Vector3 normal =
                    cross(points[size_t(j)] - points[size_t(i)], points[size_t(k)] - points[size_t(i)]);
                int above = 0, below = 0;
                for (int m = 0; m < n; ++m) {
                    if (m == i || m == j || m == k)
                        continue;
                    const double side = dot(points[size_t(m)] - points[size_t(i)], normal);
                    above += side > 0;
                    below += side < 0;
                }
                if (above == 0)
                    faces.push_back({i, j, k});
                else if (below == 0)
                    faces.push_back({i, k, j});
            }
    // Only the points on the hull, numbered in their order.
    std::vector<bool> onHull(static_cast<size_t>(n));
    for (const std::vector<int>& face : faces)
        for (int v : face)
            onHull[size_t(v)] = true;
    std::vector<int> index(size_t(n), -1);
    std::vector<Vector3> vertices;
    for (int v = 0; v < n; ++v)
        if (onHull[size_t(v)]) {
            index[size_t(v)] = int(vertices.size());
            vertices.push_back(points[size_t(v)]);
        }
    for (std::vector<int>& face : faces)
        for (int& v : face)
            v = index[size_t(v)];
    return Solid(std::move(vertices), std::move(faces));
}
