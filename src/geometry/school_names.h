// SPDX-License-Identifier: GPL-3.0-or-later
// The names a school gives to a solid's vertices, edges and faces and to the points of its section.
#pragma once

#include "geometry/solid.h"

#include <QString>

// As the solid's kind names them (school_solids.cpp): the bottom base ABCD… counter-clockwise seen from
// above, A at the front left in the default view, then the top with E above A (F above A on the pentagonal
// prism, G above A on the hexagonal one), a pyramid's apex V, the tetrahedron's top D; a file's solid as
// the file names them.
QString vertexName(const Solid& solid, int v);
// By its ends in alphabetical order: "BF".
QString edgeName(const Solid& solid, int e);
// Round the face from its first vertex in the alphabet towards the nearer of its neighbours: "ABFE".
QString faceName(const Solid& solid, int f);
// Section point i: the given points K, L, M (P, Q, R where a vertex's name takes one of K, L, M, as the
// hexagonal prism's do; then X, Y, Z; then the first three free capitals), then the next capitals that no
// vertex and no given point uses, in the order found.
QString sectionPointName(const Solid& solid, int i);
