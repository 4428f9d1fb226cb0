// SPDX-License-Identifier: GPL-3.0-or-later
// The school's prisms, pyramids and frustums from their base polygon: the vertices and faces that the solids'
// descriptions (school_solids.cpp) make.
#pragma once

#include "geometry/solid.h"

#include <utility>
#include <vector>

// A polygon in the base plane, its corners (p, q) counter-clockwise seen from above.
using BasePolygon = std::vector<std::pair<double, double>>;

// A regular polygon round the origin, A at the left and B in front of it in the default view (as the cube's
// A and B).
BasePolygon regularPolygon(int corners, double side);
// The square ABCD of this side, its corners exact.
BasePolygon square(double side);

// Base ABC… first (seen from below, so reversed), the sides from AB on, the top last, as the cube's faces
// run; the top's vertices follow the base's, each above its own. The top is the base scaled by topScale
// about the axis: 1 for a prism, less for a frustum. Centred on the origin.
Solid prism(const BasePolygon& base, double height, double topScale = 1);
// Base first, then the sides from AB on; the apex above the centre is the last vertex.
Solid pyramid(const BasePolygon& base, double height);
