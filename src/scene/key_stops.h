// SPDX-License-Identifier: GPL-3.0-or-later
// The places the keyboard steps through on the picture: pixels where a click picks what the current state
// accepts, one for each such pick, in reading order.
#pragma once

#include "geometry/vector.h"
#include "tutor/pick.h"

#include <functional>
#include <optional>
#include <vector>

class Scene;

// A pixel of the picture and what a click there picks.
struct KeyStop {
    int x = 0;
    int y = 0;
    Pick pick;
    friend bool operator==(const KeyStop&, const KeyStop&) = default;
};

// Where a stop may be: spots (picture pixels, exact) tried in turn, the first whose pixel picks what is meant
// there.
struct StopCandidate {
    std::vector<Vector2> spots;
    std::function<bool(const Pick&)> meant;
};

using PickAtPixel = std::function<Pick(int x, int y)>;

// The stops of the candidates within a picture of width × height, by the pick at each spot's pixel: a
// candidate whose spots all pick something else, or whose pick an earlier stop already has, gives none. In
// reading order: top to bottom, then left to right.
std::vector<KeyStop> keyStops(const std::vector<StopCandidate>& candidates, const PickAtPixel& pickAt,
                              int width, int height);

// The stop after (direction 1) or before (-1) the pixel of `from` in reading order, round from the end to the
// start; without `from` the first or the last. Nothing when there are no stops.
std::optional<KeyStop> nextKeyStop(const std::vector<KeyStop>& stops, const std::optional<KeyStop>& from,
                                   int direction);

// The stops of the active tool: its places, and the drawn lines where it wants a line ("Rovnobežka"); none
// without a tool.
std::vector<KeyStop> toolKeyStops(Scene& scene, int width, int height);
