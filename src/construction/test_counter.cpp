// SPDX-License-Identifier: GPL-3.0-or-later
// Counting a student's test and saying its result in Slovak.
#include "construction/test_counter.h"

#include <algorithm>

namespace {
// Slovak numbers take the noun's singular for 1, the plural for 2 to 4, and the genitive plural otherwise
// (0 and 5 on, also 21).
QString counted(int n, const char* one, const char* twoToFour, const char* many) {
    const char* noun = n == 1 ? one : n >= 2 && n <= 4 ? twoToFour : many;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(noun));
}

int stepsOfKind(const Construction& construction, bool solver) {
    return int(std::count_if(construction.steps().begin(), construction.steps().end(),
                             [solver](const ConstructionStep& step) {
                                 return (step.kind == ConstructionStep::Kind::Solver) == solver;
                             }));
}
} // namespace

QString durationText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1 h %2 min %3 s").arg(hours).arg(minutes).arg(rest);
    if (minutes > 0)
        return QStringLiteral("%1 min %2 s").arg(minutes).arg(rest);
    return QStringLiteral("%1 s").arg(rest);
}

QStringList testSummary(const TestResult& result) {
    const QString time =
        result.complete
            ? QStringLiteral("Test je hotový. Čas: %1.").arg(durationText(result.seconds))
            : QStringLiteral("Test nie je dokončený. Čas doteraz: %1.").arg(durationText(result.seconds));
    const QString counts =
        QStringLiteral("%1, %2, %3.")
            .arg(counted(result.steps, "krok", "kroky", "krokov"),
                 counted(result.refusedMarks, "odmietnuté označenie", "odmietnuté označenia",
                         "odmietnutých označení"),
                 counted(result.undoneMarks, "vrátené označenie", "vrátené označenia", "vrátených označení"));
    return {time, counts};
}

int userStepCount(const Construction& construction) {
    return stepsOfKind(construction, false);
}

int solverStepCount(const Construction& construction) {
    return stepsOfKind(construction, true);
}

bool takesBackMark(const Construction& undone, const Construction& restored) {
    const auto& steps = undone.steps();
    return steps.size() == restored.steps().size() + 1 && steps.back().kind == ConstructionStep::Kind::Mark &&
           undone.sectionPointCount() > restored.sectionPointCount();
}

void TestCounter::restart() {
    m_start.reset();
    m_result = {};
}

void TestCounter::taskSet(qint64 now) {
    if (!m_start && !m_result.complete)
        m_start = now;
}

void TestCounter::markRefused() {
    if (!m_result.complete)
        ++m_result.refusedMarks;
}

void TestCounter::markUndone() {
    if (!m_result.complete)
        ++m_result.undoneMarks;
}

void TestCounter::complete(qint64 now, int steps) {
    if (m_result.complete)
        return;
    m_result = result(now, steps);
    m_result.complete = true;
}

TestResult TestCounter::result(qint64 now, int steps) const {
    if (m_result.complete)
        return m_result;
    TestResult so = m_result;
    so.seconds = m_start ? int(std::max<qint64>(0, now - *m_start) / 1000) : 0;
    so.steps = steps;
    return so;
}
