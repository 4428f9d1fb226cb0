// SPDX-License-Identifier: GPL-3.0-or-later
// Solver step: two section points in one face are joined by a side of the section.
#include "tutor/solver_rules.h"

bool JoinInFaceRule::apply(SolverContext& s) const {
    for (int i = 0; i < s.sectionCount(); ++i)
        for (int j = i + 1; j < s.sectionCount(); ++j) {
            if (s.joined(i, j))
                continue;
            for (int f = 0; f < s.solid().faceCount(); ++f)
                if (s.onSectionLineOf(i, f) && s.onSectionLineOf(j, f)) {
                    s.drawSectionSegment(i, j, f);
                    s.explain(SolverStep::JoinInFace);
                    return true;
                }
        }
    return false;
}
