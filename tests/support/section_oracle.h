// SPDX-License-Identifier: GPL-3.0-or-later
// An independent check of a solved section: the plane through the given points cut with the solid, compared
// with what the solver recorded and drew.
#pragma once

#include "cube_fixture.h"

#include <QList>
#include <QString>
#include <array>

// Far more steps than any section needs (7 points and 7 sides): a solver that takes more is going round.
inline constexpr int kStepBound = 30;

// The plane through the three given points and the convex polygon in which it cuts the solid.
struct Section {
    Vector3 origin, normal;  // unit normal
    QList<Vector3> corners;  // in order around the polygon
    bool nearVertex = false; // a corner lies within snapping reach of a vertex, not at it

    double planeDistance(Vector3 p) const;
    Vector3 corner(qsizetype i) const { return corners[i % corners.size()]; }
};

// Fractions of the solid's size (its longest edge; the values were chosen for the cube's 20). The solver's
// points are crossings of lines through earlier section points; Line::intersect refuses lines whose angle has
// a sine below 0.001, so rounding (1e-16 relative on coordinates of at most some 1e4 for an outside point)
// stays below 1e-9. A wrong construction, a wrong edge or a parallel in the wrong face, misses by far more
// than 1e-6 of 20.
constexpr double kSectionTolerance = 1e-6 / 20;
// When the exact section passes within snapping reach of a vertex, the vertex stands for its corner and for
// corners that the plane cuts off beside it, and points constructed from the vertex inherit its offset: the
// drawn section then differs from the exact one by hundredths (0.063 of 20 at most in 20000 generated tasks
// of each kind on the cube). A wrong construction, such as a whole edge drawn from a snapped vertex, misses
// by whole units.
constexpr double kNearSectionTolerance = 0.1 / 20;

// The exact section of a solid by the plane through three points, straight from the solid's vertices and
// edges.
Section sectionOf(const Solid& solid, const std::array<Vector3, 3>& given);
// The same for the task in the tutor's given points (the first three section points of its construction).
Section sectionOf(const Tutor& c);

// How a section that passes near a vertex (or any section, to a tolerance given) is compared with the exact
// one.
enum class NearMatch {
    Sides,   // every red segment along one side, the sides covered
    Outline, // every point of the red segments near the outline and every point of the outline near them, so
             // that a segment may cut off a corner too small to matter
};

// Solves with repeated solveStep, at most stepBound steps, and returns what is wrong with the result
// compared with the exact section, or an empty string. within: the fraction of the solid's size to which the
// section is compared, or 0 for kSectionTolerance and kNearSectionTolerance.
QString solveAndCheck(CubeFixture& f, int stepBound = kStepBound, NearMatch near = NearMatch::Sides,
                      double within = 0);

// The given points and where they lie, for a failure message.
QString taskText(const Tutor& c);
