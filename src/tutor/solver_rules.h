// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the section, each stated for any convex solid on its incidences and the plane of the given
// points: when it applies and what it draws. The solver tries them in the order of its table (solver.cpp).
#pragma once

#include "tutor/solver_context.h"

class SolverRule {
  public:
    virtual ~SolverRule() = default;
    // Draws one step of the rule and records it with SolverContext::explain; false, touching nothing, where
    // the rule does not apply.
    virtual bool apply(SolverContext& s) const = 0;
};

// The three given points lie in one face: the section is that whole face.
class WholeFaceRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};

// Two section points on one edge put the whole edge into the section.
class WholeEdgeRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};

// Two section points in one face are joined by a side.
class JoinInFaceRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};

// A face parallel to one that holds a side, with one section point: the parallel to the side through it.
class OppositeParallelRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};

// The trace: a side's line and the line of an edge of its face meet in a point of the plane that lies in the
// plane of the edge's other face; joined with a section point there, it gives the side in that face.
class ExtendEdgeRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};

// A side parallel to an edge of its face: the plane cuts the edge's other face in a parallel to the edge.
class ParallelToEdgeRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};

// No two given points in one face: an auxiliary plane, by a parallel in a face or by projecting into a
// prism's base, yields a fourth point.
class SkewRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};

// The trace carried on through the planes of faces that hold no section point yet.
class TraceThroughFacePlanesRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};

// The traces and the auxiliary plane on any convex solid: the planes of the faces, the cutting plane and an
// auxiliary plane through two given points and a vertex, meeting in lines and points until a new corner of
// the section is found, the construction of fewest lines first (plane_meetings.h). Where the solid's picture
// does not fix it, a line of the cutting plane meets a face's plane through space.
class PlanesRule : public SolverRule {
  public:
    bool apply(SolverContext& s) const override;
};
