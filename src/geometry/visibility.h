// SPDX-License-Identifier: GPL-3.0-or-later
// Which faces and edges of a solid its viewer sees in a parallel projection.
#pragma once

#include "geometry/projection.h"
#include "geometry/solid.h"
#include "geometry/vector.h"

#include <vector>

// The unit direction in space from the picture towards its viewer: the projection flattens space along it.
// The picture's rows run downwards, so the viewer looks along (x image) × (y image) in a right-handed frame.
Vector3 towardsViewer(const Projection& projection);

// A face is seen unless its outward normal points away from the viewer; a face seen edge-on counts as seen,
// so that its edges, which outline the solid, stay drawn solid.
std::vector<bool> facesSeen(const Solid& solid, Vector3 towardsViewer);
// An edge is hidden when neither of its faces is seen.
std::vector<bool> hiddenEdges(const Solid& solid, Vector3 towardsViewer);
