// SPDX-License-Identifier: GPL-3.0-or-later
// The convex hull of points in general position (no four in one plane), as a solid: for test and measurement
// solids that nobody wrote by hand.
#pragma once

#include "geometry/solid.h"

#include <vector>

// Triangular faces, counter-clockwise from outside; points inside the hull are left out. At least four
// points, not all in one plane.
Solid convexHull(const std::vector<Vector3>& points);
