// SPDX-License-Identifier: GPL-3.0-or-later
// A set of a solid's edges as bits: bit e stands for edge e.
#pragma once

#include <cstdint>

using EdgeSet = uint64_t;

constexpr bool hasEdge(EdgeSet set, int e) {
    return (set >> e) & 1;
}
constexpr EdgeSet edgeBit(int e) {
    return EdgeSet(1) << e;
}
