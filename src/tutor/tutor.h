// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the section on the construction's solid, in parts: the entry of the given points, the task
// generator, the check of the user's marks and the solver. It changes the construction it is given and
// nothing else.
#pragma once

#include "construction/construction.h"
#include "tutor/given_point_entry.h"
#include "tutor/section_marking.h"
#include "tutor/section_view.h"
#include "tutor/solid_tables.h"
#include "tutor/step_hint.h"
#include "tutor/task_generator.h"

#include <functional>
#include <utility>
#include <vector>

class SolverRule;
class TextSink;
enum class SituationText;

class Tutor {
  public:
    // construction: the record the tutor reads and changes, on its own solid (not owned). The construction
    // may be assigned anew, with another solid, between calls.
    explicit Tutor(Construction* construction);

    // Where the tutor's texts go; may be left unset.
    void setTextSink(TextSink* text);
    // Called when the section is complete: the tools are no longer needed.
    void setCompletionHandler(std::function<void()> handler) { m_onComplete = std::move(handler); }

    GivenPointEntry& entry() { return m_entry; }
    const GivenPointEntry& entry() const { return m_entry; }
    TaskGenerator& generator() { return m_generator; }
    const TaskGenerator& generator() const { return m_generator; }
    SectionMarking& marking() { return m_marking; }

    const Construction& construction() const { return *m_construction; }
    const Solid& solid() const { return m_construction->solid(); }
    // The construction as the rules read it: its points on the solid's incidences, its plane.
    SectionView view() const { return SectionView(*m_construction, m_tables.tables()); }
    bool hasThreePoints() const { return view().hasThreePoints(); }
    // The ends of the edges, for the scene to draw.
    std::vector<std::pair<Vector3, Vector3>> edgeEnds() const;

    // The solver: performs the first step that applies; explains it when advice mode is on.
    void setAdviceMode(bool on) { m_adviceMode = on; }
    bool solveStep();
    bool sectionComplete() const;
    // The solver's next step, taken on a copy and not drawn ("Nápoveda").
    std::optional<StepHint> nextStepHint() const;
    // One rule of the solver on its own, as solveStep would take it (without advice or completion).
    bool applyRule(const SolverRule& rule);

  private:
    void message(const QString& text);
    void completeIfDone();

    Construction* m_construction;
    ConstructionTables m_tables;
    GivenPointEntry m_entry;
    TaskGenerator m_generator;
    SectionMarking m_marking;
    bool m_adviceMode = false;
    TextSink* m_text = nullptr;
    std::function<void()> m_onComplete;
};
