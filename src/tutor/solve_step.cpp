// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's driver, which performs the first applicable construction step, and the completeness test.
#include "tutor/tutor.h"

#include "construction/step_words.h"

bool Tutor::solveStep() {
    const int first = sectionCount();
    m_lastStep.reset();
    // Short-circuit order: the first step that draws something ends the call.
    const bool done =
        hasThreePoints() &&
        (stepWholeFace() || (!inOneFace() && (stepWholeEdge() || stepJoinInFace() || stepOppositeParallel() ||
                                              stepExtendEdge() || stepParallelToEdge() || stepSkew() ||
                                              stepExtendThroughFacePlanes())));
    if (done) {
        snapToVertices(first);
        Q_ASSERT(m_lastStep);
        m_construction->recordSolverStep(m_lastStep.value_or(SolverStep::WholeFace));
        if (m_adviceMode)
            message(stepWords(*m_construction, int(m_construction->steps().size()) - 1));
    } else if (m_lastStep && m_adviceMode) {
        // A face drawn before is still the answer, though nothing is left to draw.
        message(solverStepExplanation(*m_lastStep, m_construction->solidKind()));
    }
    completeIfDone();
    return done;
}

bool Tutor::sectionComplete() const {
    EdgeSet free = ~EdgeSet(0);
    for (int i = 0; i < sectionCount(); ++i)
        if (location(i).isVertex())
            free &= ~edgesAt(location(i));

    // Points inside an edge that ends at a vertex section point lie on a wholly drawn edge:
    // they are not corners of the section polygon and need no sides of their own.
    auto counted = [&](int i) { return location(i).isVertex() || hasEdge(free, location(i).edgeIndex()); };

    int corners = 0;
    for (int i = 0; i < sectionCount(); ++i)
        if (counted(i))
            ++corners;
    if (inOneFace() && corners < int(solid().faceVertices(commonFace({0, 1, 2})).size()))
        return false;

    for (int i = 0; i < sectionCount(); ++i) {
        if (!counted(i))
            continue;
        int sides = 0;
        for (int j = 0; j < sectionCount(); ++j)
            if (j != i && counted(j) && joined(i, j))
                ++sides;
        if (sides < 2)
            return false;
    }
    return true;
}
