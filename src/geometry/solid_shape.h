// SPDX-License-Identifier: GPL-3.0-or-later
// A kind of solid with its dimensions: what the menu, the command line and a file choose.
#pragma once

#include "geometry/solid_kind.h"

// Dimensions outside these bounds are no school solid's (and would not fit the picture).
inline constexpr double kSmallestDimension = 1;
inline constexpr double kLargestDimension = 100;

struct SolidShape {
    SolidKind kind;
    SolidDimensions dimensions = kind->defaultDimensions;

    static SolidShape defaultOf(SolidKind kind) { return {kind, kind->defaultDimensions}; }
    // Whether the used dimensions lie within the bounds and fit the kind, and the unused ones are 0.
    bool valid() const;
    friend bool operator==(const SolidShape&, const SolidShape&) = default;
};
