// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the rules, and the step that runs the first one that applies.
#include "tutor/solver.h"

#include "tutor/vertex_snap.h"

#include <array>

namespace {
const WholeFaceRule kWholeFaceRule;
const WholeEdgeRule kWholeEdgeRule;
const JoinInFaceRule kJoinInFaceRule;
const OppositeParallelRule kOppositeParallelRule;
const ExtendEdgeRule kExtendEdgeRule;
const ParallelToEdgeRule kParallelToEdgeRule;
const SkewRule kSkewRule;
const TraceThroughFacePlanesRule kTraceThroughFacePlanesRule;
const PlanesRule kPlanesRule;

struct Ordered {
    const SolverRule& rule;
    bool acrossFaces; // only where the given points do not lie in one face
};

// The school's constructions first, each where it applies; the planes' meetings, which find every corner on
// any solid, last.
const std::array<Ordered, 9> kOrder{{
    {kWholeFaceRule, false},
    {kWholeEdgeRule, true},
    {kJoinInFaceRule, true},
    {kOppositeParallelRule, true},
    {kExtendEdgeRule, true},
    {kParallelToEdgeRule, true},
    {kSkewRule, true},
    {kTraceThroughFacePlanesRule, true},
    {kPlanesRule, true},
}};
} // namespace

Solver::Outcome Solver::apply(const SolverRule& rule, Construction& construction, const SolidTables& tables) {
    const Construction before = construction;
    const int first = construction.sectionPointCount();
    SolverContext s(construction, tables);
    if (!rule.apply(s))
        return {false, s.step()};
    if (s.failed()) {
        construction = before;
        return {};
    }
    snapToVertices(construction, first);
    return {true, s.step()};
}

Solver::Outcome Solver::step(Construction& construction, const SolidTables& tables) {
    const SectionView view(construction, tables);
    if (!view.hasThreePoints())
        return {};
    const bool inOneFace = view.inOneFace();
    for (const Ordered& entry : kOrder) {
        if (entry.acrossFaces && inOneFace)
            continue;
        const Outcome outcome = apply(entry.rule, construction, tables);
        if (outcome.drew || outcome.step)
            return outcome;
    }
    return {};
}

Solver::Outcome Solver::stepAndRecord(Construction& construction, const SolidTables& tables) {
    const Outcome outcome = step(construction, tables);
    if (outcome.drew)
        construction.recordSolverStep(outcome.step.value_or(SolverStep::WholeFace));
    return outcome;
}
