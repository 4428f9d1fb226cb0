// SPDX-License-Identifier: GPL-3.0-or-later
// A 621 x 469 picture (maxX 620, maxY 468) whose view maps space (x, y, z) to pixel (x, y): z is invisible.
#pragma once

#include "geometry/projection.h"

inline constexpr Projection kFlat{{1, 0}, {0, 1}, {0, 0}, {0, 0}, 620, 468};
