// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the points that a construction's last step found show in the picture.
#pragma once

#include "construction/construction.h"
#include "geometry/projection.h"

#include <QStringList>

// The names of the points the last step found (auxiliary and section points) whose images lie closer than
// margin pixels to the picture's edge or beyond it.
QStringList lastStepPointsOutside(const Construction& construction, const Projection& projection,
                                  double margin);
