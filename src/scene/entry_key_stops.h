// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's stops during the entry of the given points: the vertices, points at tenths of the edges and
// the given points, each where a click enters (or removes) it.
#pragma once

#include "scene/key_stops.h"

#include <vector>

struct Projection;
class Tutor;

// In a picture of width × height; none once the three points are given.
std::vector<KeyStop> entryKeyStops(const Tutor& tutor, const Projection& projection, int width, int height);
