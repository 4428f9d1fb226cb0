// SPDX-License-Identifier: GPL-3.0-or-later
// How space is pictured: the images of the unit axes and of the origin, and the extent of the picture.
#pragma once

#include "geometry/vector.h"

struct Projection {
    Vector2 axisX, axisY, axisZ; // pixels per space unit along x, y, z
    Vector2 origin;              // image of the space origin
    int maxX = 0, maxY = 0;      // largest pixel column and row

    Vector2 toScreen(Vector3 p) const { return axisX * p.x + axisY * p.y + axisZ * p.z + origin; }
};
