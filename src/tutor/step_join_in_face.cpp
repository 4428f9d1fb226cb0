// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: two section points in one face are joined by a side of the section.
#include "tutor/tutor.h"

bool Tutor::stepJoinInFace() {
    for (int i = 0; i < sectionCount(); ++i)
        for (int j = i + 1; j < sectionCount(); ++j)
            if (!joined(i, j) && commonFace({i, j}) != -1) {
                drawSectionSegment(i, j);
                explain(SolverStep::JoinInFace);
                return true;
            }
    return false;
}
