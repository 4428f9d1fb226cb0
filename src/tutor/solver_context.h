// SPDX-License-Identifier: GPL-3.0-or-later
// What a rule of the solver may do to the construction: record section points, draw lines and sides, and say
// which step it took.
#pragma once

#include "tutor/section_view.h"

#include <optional>
#include <vector>

class SolverContext : public SectionView {
  public:
    SolverContext(Construction& construction, const SolidTables& tables);

    Construction& record() { return m_record; }

    // Records the section point that the rule's lines give at x on its place, where the plane crosses that
    // place (Tolerance::kSettleOnEdge); a point that misses the plane marks the step failed. Returns its
    // index.
    int appendSectionPoint(Vector3 x, Location where);
    // The red side between section points i and j in face `face`, recorded as joined.
    void drawSectionSegment(int i, int j, int face);
    void addSolverLine(Vector3 a, Vector3 b, SolverStep step);
    // A point the rule's lines meet in that is no section point, to be named and marked: skipped where a
    // vertex, a section point or an auxiliary point already stands.
    void addAuxiliaryPoint(Vector3 x);

    // Whether a construction line runs along `line`.
    bool isDrawn(const Line& line) const;
    // One "Poraď" of a construction in parts: the lines of a part, told by its own rule. The last part ends
    // with the new section point on edge `edge`.
    struct Part {
        SolverStep step;
        std::vector<Line> lines;
        std::vector<Vector3> points; // the auxiliary points its lines give
    };
    // Draws the first part whose lines are not all drawn yet (by the solver or by the user), so that each
    // call goes one part further; the last part also appends the section point. False, drawing nothing, when
    // the point is not the section's (SectionView::settled).
    bool drawNextPart(const std::vector<Part>& parts, Vector3 point, int edge);

    void explain(SolverStep step) { m_step = step; }
    // The step the rule took, if it took one.
    std::optional<SolverStep> step() const { return m_step; }
    // A point the rule constructed is not where the plane crosses its place: its lines were not those of the
    // section, and what it drew must go.
    bool failed() const { return m_failed; }

  private:
    Construction& m_record;
    std::optional<SolverStep> m_step;
    bool m_failed = false;
};
