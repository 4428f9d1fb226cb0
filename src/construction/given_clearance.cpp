// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/given_clearance.h"

#include "geometry/image_clearance.h"
#include "geometry/tolerances.h"

// A clearance equal to the tolerance passes, the first smaller one settles the answer, and a task
// without given points is clear.
bool givenPointsClear(const Construction& task, const Projection& view) {
    for (int i = 0; i < task.givenCount(); ++i)
        if (pointClearance(task.solid(), view, task.sectionPoint(i).position) <
            Tolerance::kVertexClearOfEdgePixels)
            return false;
    return true;
}
