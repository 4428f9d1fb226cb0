// SPDX-License-Identifier: GPL-3.0-or-later
// The two default views of a solid: the school's oblique projection and the program's old turned view, each
// turned about the vertical as little as it takes for no vertex to hide behind an edge or another vertex.
#pragma once

#include "geometry/image_clearance.h"
#include "geometry/projection.h"

#include <optional>
#include <QStringView>

class Solid;

enum class ViewKind {
    // "Voľné rovnobežné premietanie": the front face in true shape, depth at 45° to the upper right, halved.
    School,
    // The program's original view of its cube.
    Turned,
};

// On the command line and in the preferences.
const char* viewKindName(ViewKind kind);
std::optional<ViewKind> viewKindNamed(QStringView name);

// The kind's axes (no origin) at this scale, as they picture the cube.
Projection kindAxes(ViewKind kind, double scale);
// The kind's axes (no origin) for the solid at this scale: the school's view brings the front edge AB
// parallel to the picture, A at the left; then either view, unless its image is clear already, is turned
// about the vertical by the smallest angle (in half degrees, either way) at which the solid's image is clear
// with a margin, else clear, else by the clearest one.
Projection defaultAxes(ViewKind kind, const Solid& solid, double scale);
