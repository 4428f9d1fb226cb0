// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/step_hint.h"

#include "construction/construction.h"
#include "geometry/tolerances.h"
#include "tutor/section_view.h"
#include "tutor/solid_tables.h"
#include "tutor/solver.h"

std::optional<StepHint> nextStepHint(const Construction& construction, const SolidTables& tables) {
    Construction next = construction;
    const Solver::Outcome outcome = Solver::step(next, tables);
    if (!outcome.drew || !outcome.step)
        return std::nullopt;
    StepHint hint{*outcome.step, -1, {}};
    const Solid& solid = construction.solid();
    const double near = Tolerance::kInPlane * solid.size();
    // Where the step starts: the face of its first line (an extended edge and a side's line meet there), or
    // the face of the side it draws.
    const auto& lines = next.lines();
    for (size_t i = construction.lines().size(); i < lines.size() && hint.face == -1; ++i)
        hint.face = solid.faceHolding(lines[i].a, lines[i].b, near);
    const auto& segments = next.sectionSegments();
    for (size_t i = construction.sectionSegments().size(); i < segments.size() && hint.face == -1; ++i)
        hint.face = solid.faceHolding(segments[i].a, segments[i].b, near);
    if (hint.face != -1) {
        const SectionView view(construction, tables);
        for (int i = 0; i < view.sectionCount(); ++i)
            if (view.pointOnFace(i, hint.face))
                hint.pointsOnFace.push_back(i);
    }
    return hint;
}
