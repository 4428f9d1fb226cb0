// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step, second way: the given points projected along the side edges of a prism into its base.
#include "tutor/skew_ways.h"

#include "geometry/tolerances.h"

#include <optional>

namespace {
// A base of the prism: every vertex lies in it or in the parallel face, each side edge joins the two.
struct PrismBase {
    int face = -1;
    std::vector<int> below; // per vertex: the vertex of the base at the foot of its side edge (itself in it)
};

bool inPlaneOf(const Solid& solid, int face, Vector3 p) {
    return solid.distanceToFacePlane(face, p) <= Tolerance::kInPlane * solid.size();
}

std::optional<PrismBase> prismBase(const Solid& solid, int face) {
    const int top = solid.oppositeFace(face);
    if (top == -1)
        return std::nullopt;
    PrismBase base{face, std::vector<int>(size_t(solid.vertexCount()), -1)};
    for (int v = 0; v < solid.vertexCount(); ++v) {
        if (inPlaneOf(solid, face, solid.vertex(v)))
            base.below[size_t(v)] = v;
        else if (!inPlaneOf(solid, top, solid.vertex(v)))
            return std::nullopt;
    }
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const auto [u, v] = solid.edgeVertices(e);
        const bool uLow = base.below[size_t(u)] == u, vLow = base.below[size_t(v)] == v;
        if (uLow != vLow)
            base.below[size_t(uLow ? v : u)] = uLow ? u : v;
    }
    for (int v : base.below)
        if (v == -1)
            return std::nullopt;
    return base;
}
// Each given point's image in the base, with the line that carries it down where one is needed, and the side
// edges' direction.
struct BaseImages {
    std::array<Vector3, 3> image;
    std::array<std::optional<Line>, 3> carrier;
    Vector3 sideDirection;
};

BaseImages imagesInBase(const SolverContext& s, const PrismBase& base, const std::array<int, 3>& edges) {
    const Solid& body = s.solid();
    BaseImages images;
    for (int e = 0; e < body.edgeCount(); ++e) {
        const auto [u, v] = body.edgeVertices(e);
        if (base.below[size_t(u)] != u)
            images.sideDirection = s.vertex(u) - s.vertex(base.below[size_t(u)]);
        else if (base.below[size_t(v)] != v)
            images.sideDirection = s.vertex(v) - s.vertex(base.below[size_t(v)]);
    }
    for (size_t p = 0; p < 3; ++p) {
        const auto [u, v] = body.edgeVertices(edges[p]);
        const int fu = base.below[size_t(u)], fv = base.below[size_t(v)];
        if (fu == fv) { // a side edge: its foot
            images.image[p] = s.vertex(fu);
        } else if (fu == u && fv == v) { // in the base
            images.image[p] = s.position(int(p));
        } else { // in the top: down its side face
            const Vector3 pu = s.vertex(u), pv = s.vertex(v);
            const double t = dot(s.position(int(p)) - pu, pv - pu) / dot(pv - pu, pv - pu);
            images.image[p] = s.vertex(fu) + (s.vertex(fv) - s.vertex(fu)) * t;
            images.carrier[p] = Line(s.position(int(p)), images.image[p]);
        }
    }
    return images;
}
} // namespace

// With A, B, C the given points and A', B', C' their images in the base along the side edges: the vertical
// plane through A and B meets the base in A'B', the plane through a side edge s (foot V) and C meets it in
// VC'. Both planes hold the vertical through R = A'B' x VC', which meets AB at Q, a point of the section in
// the plane of s and C; the line CQ meets s at the fourth section point. Any two given points can play A and
// B. A given point at a vertex stands on the edge given for it.
bool skewByProjection(SolverContext& s, const std::array<int, 3>& edges) {
    const Solid& body = s.solid();
    for (int face = 0; face < body.faceCount(); ++face) {
        const std::optional<PrismBase> base = prismBase(body, face);
        if (!base)
            continue;
        const auto [image, carrier, sideDirection] = imagesInBase(s, *base, edges);
        for (int k = 0; k < 3; ++k) {
            const int i = (k + 1) % 3, j = (k + 2) % 3;
            const Line trace(image[i], image[j]);
            const Line above(s.position(i), s.position(j));
            for (int side = 0; side < body.edgeCount(); ++side) {
                const auto [u, v] = body.edgeVertices(side);
                const int foot = base->below[size_t(u)];
                // A side edge through a given point would give that point again.
                if (foot != base->below[size_t(v)] ||
                    hasEdge(s.edgeSetOf(0) | s.edgeSetOf(1) | s.edgeSetOf(2), side))
                    continue;
                const Line toFoot(s.vertex(foot), image[k]);
                const Line::Meeting r = toFoot.intersect(trace);
                if (!r.crosses)
                    continue;
                const Line vertical(r.point, r.point + sideDirection);
                const Line::Meeting q = vertical.intersect(above);
                if (!q.crosses)
                    continue;
                const Line cq(s.position(k), q.point);
                const Line::Meeting fourth = cq.intersect(s.edge(side));
                if (!fourth.crosses || s.isSectionPoint(fourth.point))
                    continue;
                // A point in the top is carried down in the part that uses its image.
                std::vector<Line> firstPlane, secondPlane;
                for (int p : {i, j})
                    if (carrier[p])
                        firstPlane.push_back(*carrier[p]);
                firstPlane.push_back(trace);
                if (carrier[k])
                    secondPlane.push_back(*carrier[k]);
                secondPlane.push_back(toFoot);
                if (s.drawNextPart({{SolverStep::SkewProjectionToBase, firstPlane, {image[i], image[j]}},
                                    {SolverStep::SkewSecondPlane, secondPlane, {image[k]}},
                                    {SolverStep::SkewPointAbove, {vertical, above}, {r.point, q.point}},
                                    {SolverStep::Skew, {cq}, {}}},
                                   fourth.point, side))
                    return true;
            }
        }
    }
    return false;
}
