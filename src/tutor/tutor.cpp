// SPDX-License-Identifier: GPL-3.0-or-later
// The solid's incidences as the rules use them, and the small operations shared by entry, marking and the
// solver.
#include "tutor/tutor.h"

#include "construction/step_words.h"
#include "tutor/completion_check.h"
#include "tutor/solver.h"

#include "geometry/tolerances.h"
#include "platform/text_sink.h"

Tutor::Tutor(Construction* construction) : m_construction(construction) {}

Tutor::~Tutor() = default;

const SolidTables& Tutor::tables() const {
    if (!m_tables || m_tables->solid != m_construction->sharedSolid())
        m_tables = std::make_shared<const SolidTables>(m_construction->sharedSolid());
    return *m_tables;
}

std::vector<std::pair<Vector3, Vector3>> Tutor::edgeEnds() const {
    std::vector<std::pair<Vector3, Vector3>> ends;
    for (const Segment& e : tables().edges)
        ends.emplace_back(e.a(), e.b());
    return ends;
}

void Tutor::snapToVertices(int first) {
    for (int i = first; i < sectionCount(); ++i)
        for (int v = 0; v < solid().vertexCount(); ++v)
            if (distance(vertex(v), position(i)) < Tolerance::kSnapToVertex * size())
                m_construction->moveSectionPoint(i, {vertex(v), Location::vertex(v)});
}

// Before the entry's removal test, so that a point snapped onto a given vertex removes it.
SectionPoint Tutor::snappedGiven(SectionPoint point) const {
    for (int v = 0; v < solid().vertexCount(); ++v)
        if (distance(vertex(v), point.position) < Tolerance::kGivenAtVertex * size())
            point = {vertex(v), Location::vertex(v)};
    return point;
}

Vector3 Tutor::currentMarkPosition() const {
    return position(m_construction->currentMark());
}

int Tutor::appendSectionPoint(Vector3 x, Location location) {
    return m_construction->appendSectionPoint({x, location});
}

void Tutor::showText(SituationText text) {
    if (m_text)
        m_text->showText(text);
}

void Tutor::message(const QString& text) {
    if (!m_text)
        return;
    m_text->addMessage(text);
    m_text->endMessage();
}

bool Tutor::solveStep() {
    const Solver::Outcome outcome = Solver::step(*m_construction, tables());
    if (outcome.drew) {
        Q_ASSERT(outcome.step);
        m_construction->recordSolverStep(outcome.step.value_or(SolverStep::WholeFace));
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

bool Tutor::applyRule(const SolverRule& rule) {
    const Solver::Outcome outcome = Solver::apply(rule, *m_construction, tables());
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
    showText(SituationText::Complete);
}
