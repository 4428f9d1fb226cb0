// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/vertex_snap.h"

#include "geometry/tolerances.h"

// Points before index first stay untouched; 0 rechecks them all. A snap also replaces an edge
// location with the vertex's, as for the ends WholeEdgeRule appends.
void snapToVertices(Construction& construction, int first) {
    const Solid& solid = construction.solid();
    for (int i = first; i < construction.sectionPointCount(); ++i)
        for (int v = 0; v < solid.vertexCount(); ++v)
            if (distance(solid.vertex(v), construction.sectionPoint(i).position) <
                Tolerance::kSnapToVertex * solid.size())
                construction.moveSectionPoint(i, {solid.vertex(v), Location::vertex(v)});
}

// Changes only its own copy, which comes back as given when no vertex lies within the size-scaled
// tolerance.
SectionPoint snappedGiven(const Solid& solid, SectionPoint point) {
    for (int v = 0; v < solid.vertexCount(); ++v)
        if (distance(solid.vertex(v), point.position) < Tolerance::kGivenAtVertex * solid.size())
            point = {solid.vertex(v), Location::vertex(v)};
    return point;
}
