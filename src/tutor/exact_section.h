// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a construction's red sides are the section of its solid by the plane of its given points, checked
// from the plane and the solid alone, whatever the construction says of its joins: a file's claim that its
// section is complete is never taken on trust.
#pragma once

#include "construction/construction.h"

// True when the given points fix a plane, every section segment lies along a side of the plane's section and
// together they cover every side.
bool isExactSection(const Construction& construction);
