// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that holds on any convex solid: the traces carried through the planes of faces, and an auxiliary
// plane where no line of the cutting plane is known yet.
#include "tutor/solver_rules.h"

#include "tutor/plane_meetings.h"
#include "geometry/tolerances.h"

#include <cmath>

namespace {
// A corner of the plane's section that is no section point yet: what the search looks for. Once there is
// none, the search would only go through every construction it allows, most of the time of a whole solution.
bool cornerLeft(const SectionView& view) {
    const Solid& solid = view.solid();
    for (int v = 0; v < solid.vertexCount(); ++v)
        if (view.vertexInPlane(v) && !view.isSectionPoint(solid.vertex(v)))
            return true;
    for (int e = 0; e < solid.edgeCount(); ++e)
        if (const std::optional<Vector3> x = view.crossing(e); x && !view.isSectionPoint(*x))
            return true;
    return false;
}
} // namespace

bool PlanesRule::apply(SolverContext& s) const {
    if (s.full() || !cornerLeft(s))
        return false;
    // The auxiliary plane through the first two given points and a vertex off their line and the cutting
    // plane: its line in the cutting plane is the line of the two points.
    std::optional<std::array<Vector3, 3>> auxiliary;
    const Line first(s.position(0), s.position(1));
    const double away = Tolerance::kGivenAtVertex * s.size();
    for (int v = 0; v < s.solid().vertexCount() && !auxiliary; ++v)
        if (std::fabs(s.planeDistance(s.vertex(v))) > away && first.distanceTo(s.vertex(v)) > away)
            auxiliary = std::array{s.position(0), s.position(1), s.vertex(v)};
    // Where the solid's picture does not fix it (a solid of triangles, whose vertices could lie deeper or
    // nearer without any face bending), a line of the cutting plane meets a face's plane only through space.
    const std::optional<PlaneMeetings::Corner> corner = PlaneMeetings(s, auxiliary, true).cheapestNewCorner();
    if (!corner)
        return false;
    for (const PlaneMeetings::DrawnLine& line : corner->lines)
        if (!s.isDrawn(Line(line.a, line.b)))
            s.addSolverLine(line.a, line.b, line.step);
    for (Vector3 x : corner->points)
        s.addAuxiliaryPoint(x);
    s.appendSectionPoint(corner->at, corner->where);
    s.explain(corner->step);
    return true;
}
