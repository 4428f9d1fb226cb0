// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that holds on any convex solid: the traces carried through the planes of faces, and an auxiliary
// plane where no line of the cutting plane is known yet.
#include "tutor/solver_rules.h"

#include "tutor/plane_meetings.h"
#include "geometry/tolerances.h"

#include <cmath>

namespace {
// Points W for the auxiliary plane through given points i and j: each lies in the plane of a face with i
// and of a face with j, off the cutting plane and off the line ij. The solid's vertices first, then the
// points where the edges of a face next to both such faces meet.
std::vector<Vector3> auxiliaryPoints(const SectionView& s, int i, int j) {
    const Solid& solid = s.solid();
    std::vector<int> facesOfI, facesOfJ;
    for (int f = 0; f < solid.faceCount(); ++f) {
        if (s.pointOnFace(i, f))
            facesOfI.push_back(f);
        if (s.pointOnFace(j, f))
            facesOfJ.push_back(f);
    }
    const double away = Tolerance::kGivenAtVertex * s.size();
    const Line ij(s.position(i), s.position(j));
    std::vector<Vector3> points;
    auto offer = [&](Vector3 w) {
        if (std::fabs(s.planeDistance(w)) > away && ij.distanceTo(w) > away)
            points.push_back(w);
    };
    auto inPlaneOf = [&](Vector3 w, int f) {
        return std::fabs(dot(w - solid.vertex(solid.faceVertices(f)[0]), solid.faceNormal(f))) <=
               Tolerance::kInPlane * s.size();
    };
    for (int v = 0; v < solid.vertexCount(); ++v) {
        bool withI = false, withJ = false;
        for (int f : solid.vertexFaces(v)) {
            withI = withI || std::find(facesOfI.begin(), facesOfI.end(), f) != facesOfI.end();
            withJ = withJ || std::find(facesOfJ.begin(), facesOfJ.end(), f) != facesOfJ.end();
        }
        if (withI && withJ)
            offer(solid.vertex(v));
    }
    for (int f : facesOfI)
        for (int g : facesOfJ)
            for (int a : solid.faceEdges(f))
                for (int b : solid.faceEdges(g)) {
                    const Line::Meeting m = Line(s.edge(a).a(), s.edge(a).b()).intersect(s.edge(b));
                    const Line::Meeting w =
                        Line(s.edge(a).a(), s.edge(a).b()).intersect(Line(s.edge(b).a(), s.edge(b).b()));
                    if (!m.crosses && w.crosses && inPlaneOf(w.point, f) && inPlaneOf(w.point, g))
                        offer(w.point);
                }
    return points;
}
} // namespace

bool PlanesRule::apply(SolverContext& s) const {
    if (s.full())
        return false;
    std::optional<PlaneMeetings::Corner> corner = PlaneMeetings(s, std::nullopt).cheapestNewCorner();
    // The auxiliary plane for given points no two of which share a face.
    const bool skew = s.commonFace({0, 1}) == -1 && s.commonFace({0, 2}) == -1 && s.commonFace({1, 2}) == -1;
    for (int i = 0; i < 3 && skew && !corner; ++i)
        for (int j = i + 1; j < 3 && !corner; ++j)
            for (Vector3 w : auxiliaryPoints(s, i, j)) {
                corner = PlaneMeetings(s, std::array{s.position(i), s.position(j), w}).cheapestNewCorner();
                if (corner)
                    break;
            }
    // Where the solid's picture does not fix it (a solid of triangles, whose vertices could lie deeper or
    // nearer without any face bending), a line of the cutting plane meets a face's plane only through space.
    for (int v = 0; v < s.solid().vertexCount() && !corner; ++v)
        if (std::fabs(s.planeDistance(s.vertex(v))) > Tolerance::kGivenAtVertex * s.size())
            corner = PlaneMeetings(s, std::array{s.position(0), s.position(1), s.vertex(v)}, true)
                         .cheapestNewCorner();
    if (!corner)
        return false;
    for (const PlaneMeetings::DrawnLine& line : corner->lines)
        if (!s.isDrawn(Line(line.a, line.b)))
            s.addSolverLine(line.a, line.b, line.step);
    s.appendSectionPoint(corner->at, corner->where);
    s.explain(corner->step);
    return true;
}
