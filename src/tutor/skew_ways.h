// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways of the auxiliary plane for given points on pairwise face-disjoint edges a, b, c that the
// school solids have: a parallel in a face of b's edge (the cube's), and the projection into a prism's base.
#pragma once

#include "tutor/solver_context.h"

#include <array>

bool skewByParallelInFace(SolverContext& s, int a, int b, int c);
bool skewByProjection(SolverContext& s, const std::array<int, 3>& edges);
