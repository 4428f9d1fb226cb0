// SPDX-License-Identifier: GPL-3.0-or-later
// A view fitted to what it is to show: the images of some points filling the picture.
#pragma once

#include "geometry/projection.h"

#include <vector>

// The view scaled about the image of the points' middle and shifted so that their images fill the picture but
// for margin pixels on every side, centred across the rest; the view as it was for fewer than two distinct
// images.
Projection framed(const Projection& view, const std::vector<Vector3>& points, double margin);
