// SPDX-License-Identifier: GPL-3.0-or-later
// The view as it can be kept with a construction: axis images, where the origin stands from the picture's
// centre (so that it fits a picture of another size) and the zoom level.
#pragma once

#include "geometry/vector.h"

// Zoom steps either way from the default size.
inline constexpr int kZoomLimit = 10;

struct ViewState {
    Vector2 axisX, axisY, axisZ; // pixels per space unit
    Vector2 originFromCentre;    // pixels
    int zoomLevel = 0;
    friend bool operator==(const ViewState&, const ViewState&) = default;
};
