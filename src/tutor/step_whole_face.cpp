// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: the three given points lie in one face, so the section is that whole face.
#include "tutor/solver_rules.h"
#include "tutor/vertex_snap.h"

#include "geometry/tolerances.h"

#include <algorithm>

bool WholeFaceRule::apply(SolverContext& s) const {
    if (!s.inOneFace())
        return false;
    const int f = s.commonFace({0, 1, 2});
    if (f == -1)
        return false;
    // From the face's lowest vertex towards its lower neighbour, so that the points are appended in the same
    // order whichever way round the face is described.
    std::vector<int> corners = s.solid().faceVertices(f);
    const int n = int(corners.size());
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    if (corners[size_t(n - 1)] < corners[1])
        std::reverse(corners.begin() + 1, corners.end());
    // The last section point at each corner of the face, or -1.
    std::vector<int> corner(size_t(n), -1);
    int missing = 0;
    for (int k = 0; k < n; ++k) {
        const Vector3 v = s.vertex(corners[size_t(k)]);
        for (int i = 0; i < s.sectionCount(); ++i)
            if (distance(s.position(i), v) < Tolerance::kAtVertex * s.size()) // already a section point
                corner[k] = i;
        if (corner[k] == -1)
            ++missing;
    }
    // The record would overflow: the step does not apply and writes nothing.
    if (s.sectionCount() + missing > s.construction().sectionPointLimit())
        return false;
    for (int k = 0; k < n; ++k)
        if (corner[k] == -1) {
            const int v = corners[size_t(k)];
            corner[k] = s.appendSectionPoint(s.vertex(v), Location::vertex(v));
            snapToVertices(s.record(), corner[k]);
        }
    bool drew = false;
    for (int k = 0; k < n; ++k) {
        const int m = (k + 1) % n;
        if (!s.joined(corner[k], corner[m])) {
            s.record().addSectionSegment({s.vertex(corners[size_t(k)]), s.vertex(corners[size_t(m)]), f});
            drew = true;
        }
    }
    // The face is the whole section: nothing is left to join, not even in unused slots.
    s.record().joinAll();
    s.explain(SolverStep::WholeFace);
    return drew;
}
