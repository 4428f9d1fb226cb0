// SPDX-License-Identifier: GPL-3.0-or-later
// What a click at a spot of the picture picks (or would pick): the value that the preview shows and the click
// uses.
#pragma once

#include "geometry/vector.h"

struct Pick {
    enum class Kind {
        None,
        Place,        // a place that is a point in space (a point, or lines that meet)
        SkewPlace,    // a crossing of two lines that only seem to meet: skew in space
        Line,         // a drawn line (or segment), for "Rovnobežka"
        NewPoint,     // entry of the given points: a point the click would add
        RemovedPoint, // entry of the given points: the given point the click would remove
    };
    Kind kind = Kind::None;
    int index =
        -1; // Place, SkewPlace: the scene's place; Line: the scene's line; RemovedPoint: the given point
    Vector3 position{}; // NewPoint, RemovedPoint: where the point is in space
    friend bool operator==(const Pick&, const Pick&) = default;
};
