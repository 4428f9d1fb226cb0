// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the skew ways' steps with their auxiliary plane, points, edges and faces named as the picture
// names them.
#pragma once

#include "construction/construction.h"

#include <QString>

// The named words of a step of the skew ways that starts an auxiliary plane or works in the cube's plane of
// an edge and a point; nothing where the names are not all known (the step's general words are told then).
QString namedSkewWords(const Construction& construction, int step);
