// SPDX-License-Identifier: GPL-3.0-or-later
// The auxiliary planes of the skew ways, named as a teacher names a plane: by three points of the picture
// that lie in it.
#pragma once

#include "construction/construction.h"

#include <QString>

// The auxiliary plane whose construction the step starts (the plane through an edge of one given point and
// another given point, or either plane of the way through the base), named by three of the points known after
// the step that lie in it: vertices first, then given points, then auxiliary points (the plane of a face by
// the face's name). Nothing for any other step, or where fewer than three named points fix the plane.
QString auxiliaryPlaneName(const Construction& construction, int step);

// For the plane through an edge of one given point and another given point: the edge, the given point on it
// and the other given point, by name; nothing for any other step.
struct EdgeAndPoint {
    QString edge, onEdge, other;
    int face = -1; // the face the step's parallel lies in
};
EdgeAndPoint auxiliaryPlaneEdge(const Construction& construction, int step);
