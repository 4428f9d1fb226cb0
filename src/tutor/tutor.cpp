// SPDX-License-Identifier: GPL-3.0-or-later
// The parts over one construction, and the solver's steps with their advice.
#include "tutor/tutor.h"

#include "construction/step_words.h"
#include "tutor/completion_check.h"
#include "tutor/solver.h"

#include "tutor/text_sink.h"

Tutor::Tutor(Construction* construction)
    : m_construction(construction), m_tables(construction), m_entry(construction, m_tables),
      m_generator(construction, m_tables), m_marking(construction, m_tables) {
    m_marking.setJoinedHandler([this] { completeIfDone(); });
}

void Tutor::setTextSink(TextSink* text) {
    m_text = text;
    m_entry.setTextSink(text);
    m_marking.setTextSink(text);
}

std::vector<std::pair<Vector3, Vector3>> Tutor::edgeEnds() const {
    std::vector<std::pair<Vector3, Vector3>> ends;
    for (const Segment& e : m_tables.tables().edges)
        ends.emplace_back(e.a(), e.b());
    return ends;
}

void Tutor::message(const QString& text) {
    if (!m_text)
        return;
    m_text->addMessage(text);
    m_text->endMessage();
}

bool Tutor::solveStep() {
    const Solver::Outcome outcome = Solver::stepAndRecord(*m_construction, m_tables.tables());
    if (outcome.drew) {
        // Told once the step is recorded, so that the words can name what it drew.
        if (m_adviceMode)
            message(stepWords(*m_construction, int(m_construction->steps().size()) - 1));
    } else if (outcome.step && m_adviceMode) {
        // A face drawn before is still the answer, though nothing is left to draw.
        message(solverStepExplanation(*outcome.step, m_construction->solidKind()));
    }
    completeIfDone();
    return outcome.drew;
}

std::optional<StepHint> Tutor::nextStepHint() const {
    return ::nextStepHint(*m_construction, m_tables.tables());
}

bool Tutor::applyRule(const SolverRule& rule) {
    const Solver::Outcome outcome = Solver::apply(rule, *m_construction, m_tables.tables());
    if (outcome.drew)
        m_construction->recordSolverStep(outcome.step.value_or(SolverStep::WholeFace));
    return outcome.drew;
}

bool Tutor::sectionComplete() const {
    return ::sectionComplete(view());
}

// A complete section ends the construction: tools off, closing text.
void Tutor::completeIfDone() {
    if (!sectionComplete())
        return;
    if (m_onComplete)
        m_onComplete();
    if (m_text)
        m_text->showText(SituationText::Complete);
}
