// SPDX-License-Identifier: GPL-3.0-or-later
// The tolerances of the solid's rules, each named once with the reason for its value. Lengths in space are
// fractions of the solid's size (the cube's edge), multiplied by the size where used, so that a solid of
// another size needs no new numbers; the values were chosen for an edge of 20, hence the "/ 20". Picture
// tolerances are in picture (logical) pixels and stay so at any zoom and screen density.
#pragma once

namespace Tolerance {

// A section point this near a vertex (strictly) is recorded as the vertex. The solver's crossings at a vertex
// land far closer; a point the user marks beside a vertex comes from crossings of lines the user drew through
// it.
inline constexpr double kSnapToVertex = 0.01 / 20;

// A given point this near a vertex (strictly) is entered as the vertex: otherwise the section runs so close
// by the vertex that the solver, which snaps its own points at kSnapToVertex, takes the vertex for a corner
// beside the given point and stops short or joins wrong corners. Kept below the distance at which a click
// just outside a vertex's kNearVertexPixels circle lands on an edge in the default view (0.54 of 20), so that
// such a click still gives an edge point.
inline constexpr double kGivenAtVertex = 0.5 / 20;

// A point this near a recorded section point (strictly) is that point: a mark at a crossing of drawn lines
// repeats an earlier one only up to the crossings' rounding, and distinct section points lie much farther
// apart.
inline constexpr double kSamePoint = 0.003 / 20;

// Two places of the line tool this near each other (strictly) are one point and give no line: a line through
// them would point anywhere.
inline constexpr double kSamePick = 0.002 / 20;

// A place this near the line the parallel tool chose (strictly) lies on it: the parallel would be that line.
inline constexpr double kOnChosenLine = 0.0005 / 20;

// Two directions whose unit vectors' cross product is at most this long are parallel (a solid's faces and
// edges). A sine, so no size: the solids' own parallels agree to rounding only (about 1e-15); the nearest
// non-parallel directions differ by whole degrees.
inline constexpr double kParallelSine = 1e-9;

// A point this near a vertex is at it: the end of an edge for the mark check (at most), the corner of a face
// the solver draws whole (strictly). Computed points at a vertex agree to far less.
inline constexpr double kAtVertex = 0.001 / 20;

// A point this near an edge (strictly) lies on it: for a mark and for a point read from a file.
inline constexpr double kOnEdge = 0.001 / 20;

// A point at most this far from the plane of the given points lies in it: for a mark, an end of an edge the
// solver draws whole, a section point read from a file.
inline constexpr double kInPlane = 0.001 / 20;

// A vertex this near the plane of the given points lies in it to rounding: the given points are exact to a
// few ulps, and the nearest vertex a plane misses lies far farther off.
inline constexpr double kExactlyInPlane = 1e-9 / 20;

// A section point that a rule constructs is recorded where the plane crosses its edge when the two lie this
// near each other (strictly); farther apart, the rule's lines did not fix the point and the rule does not
// apply. Lines through a vertex that stands for a corner beside it carry that offset (up to kSnapToVertex)
// on, enlarged by the slant of later crossings; a wrong construction misses by far more.
inline constexpr double kSettleOnEdge = 0.05 / 20;

// A point that the solver's construction lines give farther than this many sizes from the solid's centre is
// not used: the picture would not show it, and a line through it and a near point turns with its rounding.
inline constexpr double kFarthestConstruction = 30;

// The normal of the given points' plane (the cross product of two sides, a square of lengths) shorter than
// this times the size squared: two given points at one place, no plane.
inline constexpr double kNoPlane = 0.001 / (20 * 20);

// A vertex of a file's solid at most this far from where the solid's name and dimensions put it is that
// vertex. The program writes the factory's numbers, which read back exactly; a vertex moved farther would
// have the file's points measured against edges other than the ones drawn.
inline constexpr double kSameSolidVertex = 0.001 / 20;

// A side of the section drawn this near the exact section's side (strictly) lies along it, for the check that
// a file's section is the plane's: where the plane passes within kSnapToVertex of a vertex, the vertex stands
// for the corner and points constructed from it carry that offset on (0.063 of 20 at most in 20000 solved
// tasks of each kind); a side left out or drawn elsewhere misses by whole units.
inline constexpr double kDrawnSectionSide = 0.1 / 20;

// Coordinates in a file, space units or pixels, stay far inside this; larger values are no work of ours.
inline constexpr double kFarthestInFile = 1.0e6;

// Picture pixels, all strict: a click this near a vertex's image enters the vertex; a click or a pick this
// near an edge or a place takes it (the entry of points and the tools alike); a new given point whose image
// is this near a given point's removes that point instead.
inline constexpr double kNearVertexPixels = 9;
inline constexpr double kPickRadiusPixels = 15;
inline constexpr double kSameImagePixels = 10;

// A default view keeps every vertex's image this far from an edge it is not on and from another vertex's
// image, and a generated given point as far from an edge it is not on and from a vertex: nearer, a student
// copying the picture takes the point for one of the edge's or for the vertex.
inline constexpr double kVertexClearOfEdgePixels = 6;
inline constexpr double kVertexClearOfVertexPixels = 10;

} // namespace Tolerance
