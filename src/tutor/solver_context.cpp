// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/solver_context.h"

#include "geometry/tolerances.h"

SolverContext::SolverContext(Construction& construction, const SolidTables& tables)
    : SectionView(construction, tables), m_record(construction) {}

int SolverContext::appendSectionPoint(Vector3 x, Location where) {
    const std::optional<Vector3> exact = settled(x, where);
    // The flag stays set once any point misses. The point is still appended at x, so the caller
    // gets a usable index, and Solver::apply then restores the construction.
    m_failed = m_failed || !exact;
    return m_record.appendSectionPoint({exact.value_or(x), where});
}

void SolverContext::drawSectionSegment(int i, int j, int face) {
    // The segment stores positions and the joined mark stores indices, so both are written
    // together.
    m_record.addSectionSegment({position(i), position(j), face});
    m_record.setJoined(i, j);
}

void SolverContext::addSolverLine(Vector3 a, Vector3 b, SolverStep step) {
    m_record.addLine({a, b, ConstructionLine::Origin::SolverStep, {}, step});
}

void SolverContext::addAuxiliaryPoint(Vector3 x) {
    const double reach = Tolerance::kSamePoint * size();
    for (int v = 0; v < solid().vertexCount(); ++v)
        if (distance(vertex(v), x) < reach)
            return;
    for (Vector3 known : construction().auxiliaryPoints())
        if (distance(known, x) < reach)
            return;
    if (!isSectionPoint(x))
        m_record.appendAuxiliaryPoint(x);
}

bool SolverContext::isDrawn(const Line& line) const {
    const double reach = Tolerance::kSamePoint * size();
    for (const ConstructionLine& drawn : construction().lines()) {
        // Only the direction and place of the infinite line count, so a drawn piece matches
        // wherever its ends lie along it.
        const Line along(drawn.a, drawn.b);
        if (along.distanceTo(line.a()) < reach && along.distanceTo(line.b()) < reach)
            return true;
    }
    return false;
}

bool SolverContext::drawNextPart(const std::vector<Part>& parts, Vector3 point, int edge) {
    // Tested before anything is drawn, so a refusal leaves the construction untouched.
    if (!settled(point, Location::edge(edge)))
        return false;
    for (size_t k = 0; k < parts.size(); ++k) {
        const bool last = k + 1 == parts.size();
        std::vector<const Line*> missing;
        for (const Line& line : parts[k].lines)
            if (!isDrawn(line))
                missing.push_back(&line);
        // The last part is never skipped, because it must still append the section point even when
        // its lines exist. With three parts and the first already drawn, this call draws the
        // second and returns, and the next call draws the third and adds the point.
        if (missing.empty() && !last)
            continue;
        for (const Line* line : missing)
            addSolverLine(line->a(), line->b(), parts[k].step);
        // A part the user drew already still names its points.
        for (size_t j = 0; j <= k; ++j)
            for (Vector3 x : parts[j].points)
                addAuxiliaryPoint(x);
        if (last)
            appendSectionPoint(point, Location::edge(edge));
        explain(parts[k].step);
        return true;
    }
    // Reached only when parts is empty, since the last part returns above.
    return false;
}
