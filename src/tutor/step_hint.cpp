// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/step_hint.h"

#include "construction/construction.h"
#include "construction/named_places.h"
#include "geometry/line.h"
#include "geometry/tolerances.h"
#include "tutor/section_view.h"
#include "tutor/solid_tables.h"
#include "tutor/solver.h"

#include <algorithm>

namespace {
Line edgeLine(const Solid& solid, int e) {
    return Line(solid.vertex(solid.edgeVertices(e)[0]), solid.vertex(solid.edgeVertices(e)[1]));
}

// Two section points of face f whose line is parallel to `line` (joined ones first), or -1s.
LineWith sideParallelIn(const Construction& c, const SectionView& view, int f, const Line& line) {
    LineWith found;
    for (int i = 0; i < view.sectionCount(); ++i)
        for (int j = i + 1; j < view.sectionCount(); ++j) {
            const Vector3 a = c.sectionPoint(i).position, b = c.sectionPoint(j).position;
            if (!view.pointOnFace(i, f) || !view.pointOnFace(j, f) || !linesParallel(Line(a, b), line))
                continue;
            if (found.from == -1 || (c.joined(i, j) && !found.sideDrawn))
                found = {i, j, c.joined(i, j), f, -1, -1};
        }
    return found;
}

// The section point the line passes, or -1.
int sectionPointOn(const Construction& c, const Line& line) {
    const double near = Tolerance::kInPlane * c.solid().size();
    for (int i = 0; i < c.sectionPointCount(); ++i)
        if (line.distanceTo(c.sectionPoint(i).position) < near)
            return i;
    return -1;
}

// The faces whose planes hold the line, `first` first where it is one.
std::vector<int> facesHolding(const Solid& solid, const Line& line, int first = -1) {
    const double near = Tolerance::kInPlane * solid.size();
    std::vector<int> faces;
    for (int f = 0; f < solid.faceCount(); ++f)
        if (solid.distanceToFacePlane(f, line.a()) < near && solid.distanceToFacePlane(f, line.b()) < near)
            faces.push_back(f);
    std::stable_partition(faces.begin(), faces.end(), [first](int f) { return f == first; });
    return faces;
}

// The parallel in the face opposite the side's, through the one section point there.
LineWith parallelToOpposite(const Construction& c, const SectionView& view, const Line& line, int preferred) {
    for (int face : facesHolding(c.solid(), line, preferred)) {
        const int opposite = c.solid().oppositeFace(face);
        if (opposite == -1)
            continue;
        LineWith with = sideParallelIn(c, view, opposite, line);
        if (with.from == -1)
            continue;
        with.through = sectionPointOn(c, line);
        return with;
    }
    return {};
}

// The parallel to the edge between the face of a side parallel to it and the face the new line lies in.
LineWith parallelToEdge(const Construction& c, const SectionView& view, const Line& line, int preferred) {
    const Solid& solid = c.solid();
    for (int face : facesHolding(solid, line, preferred))
        for (int e : solid.faceEdges(face)) {
            if (!linesParallel(edgeLine(solid, e), line))
                continue;
            const auto [f, g] = solid.edgeFaces(e);
            LineWith with = sideParallelIn(c, view, f == face ? g : f, line);
            if (with.from == -1)
                continue;
            with.edge = e;
            with.through = sectionPointOn(c, line);
            return with;
        }
    return {};
}

// The side and the edge of one face whose lines, extended, meet at the step's first auxiliary point.
LineWith extendedToMeet(const Construction& c, const SectionView& view, Vector3 meeting) {
    const Solid& solid = c.solid();
    const double near = Tolerance::kInPlane * solid.size();
    for (int e = 0; e < solid.edgeCount(); ++e) {
        if (edgeLine(solid, e).distanceTo(meeting) >= near)
            continue;
        for (int f : solid.edgeFaces(e)) {
            LineWith with;
            for (int i = 0; i < view.sectionCount() && with.from == -1; ++i)
                for (int j = i + 1; j < view.sectionCount() && with.from == -1; ++j) {
                    const Line side(c.sectionPoint(i).position, c.sectionPoint(j).position);
                    if (view.pointOnFace(i, f) && view.pointOnFace(j, f) && side.distanceTo(meeting) < near)
                        with = {i, j, c.joined(i, j), f, e, -1};
                }
            if (with.from != -1)
                return with;
        }
    }
    return {};
}

// Where the step starts: the face of its first line (an extended edge and a side's line meet there), where
// the line runs along an edge the face the step draws a side along it in; or the face of the side it draws.
int startFace(const Construction& before, const Construction& next) {
    const Solid& solid = before.solid();
    const double near = Tolerance::kInPlane * solid.size();
    const auto& segments = next.sectionSegments();
    for (size_t i = before.lines().size(); i < next.lines().size(); ++i) {
        const Line line(next.lines()[i].a, next.lines()[i].b);
        const std::vector<int> faces = facesHolding(solid, line);
        if (faces.empty())
            continue;
        for (size_t k = before.sectionSegments().size(); k < segments.size(); ++k)
            if (line.distanceTo(segments[k].a) < near && line.distanceTo(segments[k].b) < near &&
                std::find(faces.begin(), faces.end(), segments[k].face) != faces.end())
                return segments[k].face;
        return faces.front();
    }
    for (size_t i = before.sectionSegments().size(); i < segments.size(); ++i)
        if (const int f = solid.faceHolding(segments[i].a, segments[i].b, near); f != -1)
            return f;
    return -1;
}

LineWith lineWith(const Construction& before, const Construction& next, const SectionView& view,
                  const StepHint& hint) {
    if (next.lines().size() <= before.lines().size())
        return {};
    const ConstructionLine& first = next.lines()[before.lines().size()];
    const Line line(first.a, first.b);
    switch (hint.step) {
    case SolverStep::OppositeParallel:
        return parallelToOpposite(before, view, line, hint.face);
    case SolverStep::ParallelToEdge:
        return parallelToEdge(before, view, line, hint.face);
    case SolverStep::ExtendEdge:
        if (next.auxiliaryPoints().size() > before.auxiliaryPoints().size())
            return extendedToMeet(before, view, next.auxiliaryPoints()[before.auxiliaryPoints().size()]);
        return {};
    default:
        return {};
    }
}
} // namespace

std::optional<StepHint> nextStepHint(const Construction& construction, const SolidTables& tables) {
    Construction next = construction;
    const Solver::Outcome outcome = Solver::step(next, tables);
    if (!outcome.drew || !outcome.step)
        return std::nullopt;
    StepHint hint{*outcome.step, -1, {}, {}};
    hint.face = startFace(construction, next);
    const SectionView view(construction, tables);
    if (hint.face != -1)
        for (int i = 0; i < view.sectionCount(); ++i)
            if (view.pointOnFace(i, hint.face))
                hint.pointsOnFace.push_back(i);
    hint.with = lineWith(construction, next, view, hint);
    return hint;
}
