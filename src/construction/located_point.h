// SPDX-License-Identifier: GPL-3.0-or-later
// Where a given point that a file states by its position alone lies on the solid.
#pragma once

#include "construction/construction.h"

#include <optional>

// On the nearest edge when it lies on one (within Tolerance::kOnEdge), moved onto it, or at the edge's end
// when that near it (Tolerance::kGivenAtVertex, as the entry of points makes a point beside a vertex the
// vertex); nothing when it lies on no edge.
std::optional<SectionPoint> locatedGivenPoint(const Solid& solid, Vector3 position);
