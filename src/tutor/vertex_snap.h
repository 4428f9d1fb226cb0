// SPDX-License-Identifier: GPL-3.0-or-later
// Section points at a vertex are recorded as the vertex, whoever places them: the entry, the generator, a
// mark.
#pragma once

#include "construction/construction.h"

// The section points from `first` on that lie within Tolerance::kSnapToVertex of a vertex become it.
void snapToVertices(Construction& construction, int first);
// A given point within Tolerance::kGivenAtVertex of a vertex, as the vertex.
SectionPoint snappedGiven(const Solid& solid, SectionPoint point);
