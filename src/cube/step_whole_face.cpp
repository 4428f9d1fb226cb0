// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: the three given points lie in one face, so the section is that whole face.
#include "cube/cube.h"

#include "geometry/tolerances.h"

bool Cube::stepWholeFace() {
    if (!inOneFace())
        return false;
    const int f = commonFace({0, 1, 2});
    if (f == -1)
        return false;
    // The last section point at each corner of the face, or -1.
    std::array<int, 4> corner{-1, -1, -1, -1};
    int missing = 0;
    for (int k = 0; k < 4; ++k) {
        const Vector3 v = vertex(kFaceVertices[f][k]);
        for (int i = 0; i < sectionCount(); ++i)
            if (distance(position(i), v) < Tolerance::kAtVertex * size()) // already a section point
                corner[k] = i;
        if (corner[k] == -1)
            ++missing;
    }
    // The record would overflow: the step does not apply and writes nothing.
    if (sectionCount() + missing > Construction::kMaxSectionPoints)
        return false;
    for (int k = 0; k < 4; ++k)
        if (corner[k] == -1) {
            const int v = kFaceVertices[f][k];
            corner[k] = appendSectionPoint(vertex(v), Location::vertex(v));
            snapToVertices(corner[k]);
        }
    bool drew = false;
    for (int k = 0; k < 4; ++k) {
        const int m = (k + 1) % 4;
        if (!joined(corner[k], corner[m])) {
            m_construction->addSectionSegment({vertex(kFaceVertices[f][k]), vertex(kFaceVertices[f][m])});
            drew = true;
        }
    }
    // The face is the whole section: nothing is left to join, not even in unused slots.
    m_construction->joinAll();
    explain(SolverStep::WholeFace);
    return drew;
}
