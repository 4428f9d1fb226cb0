// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a picture shows a task's given points as what they are: none beside an edge it is not on or at a
// vertex it is not, where a student copying the picture would take it for that edge's or vertex's point.
#pragma once

#include "construction/construction.h"
#include "geometry/projection.h"

// Draws of a generated task before one that is not clear is kept all the same.
inline constexpr int kClearTaskDraws = 20;

// Every given point's image at least Tolerance::kVertexClearOfEdgePixels from the images of the edges and the
// vertices it is not on.
bool givenPointsClear(const Construction& task, const Projection& view);
