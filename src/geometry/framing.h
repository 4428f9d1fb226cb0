// SPDX-License-Identifier: GPL-3.0-or-later
// A view fitted to what it is to show: the images of some points filling the picture.
#pragma once

#include "geometry/projection.h"

#include <vector>

// The smallest box round the images of the points (pixels); low > high when there are none.
struct ImageBox {
    Vector2 low, high;
    double width() const { return high.x - low.x; }
    double height() const { return high.y - low.y; }
};
ImageBox imageBox(const Projection& view, const std::vector<Vector3>& points);

// The view scaled about the image of the points' middle and shifted so that their images fill the picture but
// for margin pixels on every side, centred across the rest; the view as it was for fewer than two distinct
// images.
Projection framed(const Projection& view, const std::vector<Vector3>& points, double margin);
