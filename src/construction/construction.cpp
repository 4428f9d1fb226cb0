// SPDX-License-Identifier: GPL-3.0-or-later
// Changes of the construction; each keeps the record consistent and counts as a new revision.
#include "construction/construction.h"

#include "construction/step_description.h"

#include <QCoreApplication>

#include <QtGlobal>
#include <algorithm>
#include <utility>

namespace {
// The cube is built on the first call and then shared, so constructions made by default hold the
// same pointer and operator== settles their solids without comparing the shapes.
std::shared_ptr<const Solid> programCube() {
    static const std::shared_ptr<const Solid> cube = std::make_shared<const Solid>(Solid::make(SolidShape{}));
    return cube;
}
} // namespace

Construction::Construction() : Construction(programCube()) {}

// The members are initialised in the order the class declares them, so m_solid must stay declared
// before m_sectionPointLimit: by then the parameter has been moved from, and the limit is read
// through the member. The cap at kSectionPointCapacity keeps every slot below the limit inside
// m_joined. The pointer must not be null.
Construction::Construction(std::shared_ptr<const Solid> solid)
    : m_solid(std::move(solid)),
      m_sectionPointLimit(std::min(m_solid->sectionPointLimit(), int(kSectionPointCapacity))) {
    Q_ASSERT(!m_solid->whyInvalid());
}

// Called last by each method that changes something. The counter is raised before it is stored, so
// the first stamp is 1 and differs from the 0 of an untouched construction. A copy keeps its
// source's stamp until one of the two changes, which fits, as both hold the same value until then.
void Construction::changed() {
    static unsigned long long lastRevision = 0; // only ever counts up: a stamp, not state of the exercise
    m_revision = ++lastRevision;
}

int Construction::appendGivenPoint(SectionPoint point) {
    Q_ASSERT(m_givenCount == sectionPointCount() && m_givenCount < kMaxGivenPoints);
    m_sectionPoints.push_back(point);
    ++m_givenCount;
    changed();
    return m_givenCount - 1;
}

void Construction::removeGivenPoint(int i) {
    Q_ASSERT(i >= 0 && i < m_givenCount && m_givenCount == sectionPointCount());
    // Removing point 0 of A, B, C leaves C, B: the order is not kept, and an index held for the
    // last point is stale afterwards. For the last point itself this is a harmless
    // self-assignment.
    m_sectionPoints[i] = m_sectionPoints.back();
    m_sectionPoints.pop_back();
    --m_givenCount;
    changed();
}

void Construction::removeAllGivenPoints() {
    Q_ASSERT(m_givenCount == sectionPointCount());
    m_sectionPoints.clear();
    m_givenCount = 0;
    changed();
}

int Construction::appendSectionPoint(SectionPoint point) {
    Q_ASSERT(sectionPointCount() < m_sectionPointLimit);
    m_sectionPoints.push_back(point);
    changed();
    return sectionPointCount() - 1;
}

// The point keeps its index, so joins, the current mark and the totals in the steps still refer to
// it. The caller must pass the index of a recorded point.
void Construction::moveSectionPoint(int i, SectionPoint point) {
    m_sectionPoints[i] = point;
    changed();
}

void Construction::addLine(ConstructionLine line) {
    m_lines.push_back(std::move(line));
    changed();
}

void Construction::addSectionSegment(SectionSegment segment) {
    m_sectionSegments.push_back(segment);
    changed();
}

void Construction::appendAuxiliaryPoint(Vector3 point) {
    m_auxiliaryPoints.push_back(point);
    changed();
}

// Both orders are written, so joined() can look up a pair as it comes. The indices are slots,
// which need not hold a point yet, but must lie below kSectionPointCapacity.
void Construction::setJoined(int i, int j) {
    m_joined[i][j] = true;
    m_joined[j][i] = true;
    changed();
}

void Construction::setCurrentMark(int i) {
    m_currentMark = i;
    changed();
}

void Construction::joinAll() {
    for (int i = 0; i < m_sectionPointLimit; ++i)
        for (int j = 0; j < m_sectionPointLimit; ++j)
            m_joined[size_t(i)][size_t(j)] = true;
    changed();
}

QString stepExplanation(const ConstructionStep& step, SolidKind kind) {
    // A user's sentence is kept in Slovak; one the catalogue does not know (a file's own) is shown as it is.
    return step.kind == ConstructionStep::Kind::Solver
               ? solverStepExplanation(step.solverStep, kind)
               : QCoreApplication::translate("UserStep", step.userSentence.toUtf8().constData());
}

void Construction::recordStep(ConstructionStep::Kind kind, const QString& sentence) {
    Q_ASSERT(kind != ConstructionStep::Kind::Solver);
    m_steps.push_back({kind,
                       {},
                       sentence,
                       int(m_lines.size()),
                       sectionPointCount(),
                       int(m_sectionSegments.size()),
                       int(m_auxiliaryPoints.size())});
    changed();
}

void Construction::recordSolverStep(SolverStep step) {
    m_steps.push_back({ConstructionStep::Kind::Solver,
                       step,
                       {},
                       int(m_lines.size()),
                       sectionPointCount(),
                       int(m_sectionSegments.size()),
                       int(m_auxiliaryPoints.size())});
    changed();
}

void Construction::setSteps(std::vector<ConstructionStep> steps) {
    m_steps = std::move(steps);
    changed();
}
