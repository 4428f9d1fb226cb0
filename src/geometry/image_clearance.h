// SPDX-License-Identifier: GPL-3.0-or-later
// How near a picture brings a point to what it is not on: a vertex or a given point beside an edge or another
// vertex reads as theirs.
#pragma once

#include "geometry/projection.h"

class Solid;

// In pixels: the least distance of a vertex's image from the image of an edge that does not end at it, and
// from another vertex's image.
struct ImageClearance {
    double toEdge = 0;
    double toVertex = 0;
    // How far from clear: 0 when at least Tolerance::kVertexClearOfEdgePixels and kVertexClearOfVertexPixels,
    // else the larger shortfall, pixels.
    double shortfall() const;
    bool clear() const { return shortfall() == 0; }
    // Clear by `factor` times the least distances.
    bool clearBy(double factor) const;
};
ImageClearance imageClearance(const Solid& solid, const Projection& view);

// The least distance in pixels of p's image from the images of the edges that do not hold p and of the
// vertices p is not at.
double pointClearance(const Solid& solid, const Projection& view, Vector3 p);
