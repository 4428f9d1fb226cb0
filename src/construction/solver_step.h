// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's steps as the construction records them, and the one table of what each says to the user.
#pragma once

#include "geometry/solid_shape.h"

#include <QString>
#include <optional>

enum class SolverStep {
    WholeFace,
    WholeEdge,
    JoinInFace,
    OppositeParallel,
    ExtendEdge,
    Skew, // the last part of the construction for three points on pairwise face-disjoint edges: the new point
    ParallelToEdge,
    PlaneOfTwoEdges,
    // The parts before it, one "Poraď" each: by a parallel in a face (cube, cuboid) ...
    SkewParallelInFace,
    SkewTraceInFacePlane,
    SkewPointInFacePlane,
    // ... or by projecting into a prism's base.
    SkewProjectionToBase,
    SkewSecondPlane,
    SkewPointAbove,
    // On any solid: the line in which the planes of two faces without a common edge meet ...
    FacePlanesLine,
    // ... and the auxiliary plane through two given points and a point of a face's plane of each.
    AuxiliaryPlane
};

// Whether the step belongs to the construction with an auxiliary plane for pairwise face-disjoint edges.
constexpr bool isSkewPart(SolverStep step) {
    return step == SolverStep::Skew || step == SolverStep::AuxiliaryPlane ||
           (step >= SolverStep::SkewParallelInFace && step <= SolverStep::SkewPointAbove);
}

// What the step did and why, for the advice and the replay, on a solid of this kind, in the user's language.
QString solverStepExplanation(SolverStep step, SolidKind kind = {});
// The step's name in a file, which stays whatever its words become; and the step of such a name.
QString solverStepName(SolverStep step);
std::optional<SolverStep> solverStepNamed(QStringView name);
