// SPDX-License-Identifier: GPL-3.0-or-later
// Counting a student's test and saying its result.
#include "construction/test_counter.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// Keeps the running state of a test and puts its outcome into words. TestCounter holds an optional
// start time and a TestResult: restart opens a test, the first taskSet starts the clock, refused
// and undone marks add up, and complete freezes the result until the next restart. The time and
// the step count are passed in by the caller, so nothing here reads a clock.
int stepsOfKind(const Construction& construction, bool solver) {
    return int(std::count_if(construction.steps().begin(), construction.steps().end(),
                             [solver](const ConstructionStep& step) {
                                 return (step.kind == ConstructionStep::Kind::Solver) == solver;
                             }));
}
} // namespace

QString durationText(int seconds) {
    // Whole seconds, split by integer division: 3605 gives 3605 / 3600 = 1 h, 60 % 60 = 0 min and
    // 5 s. Once there are hours, the minutes are shown even when zero.
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    if (hours > 0)
        return QCoreApplication::translate("TestSummary", "%1 h %2 min %3 s")
            .arg(hours)
            .arg(minutes)
            .arg(rest);
    if (minutes > 0)
        return QCoreApplication::translate("TestSummary", "%1 min %2 s").arg(minutes).arg(rest);
    return QCoreApplication::translate("TestSummary", "%1 s").arg(rest);
}

QStringList testSummary(const TestResult& result) {
    const QString time =
        result.complete
            ? QCoreApplication::translate("TestSummary", "Test je hotový. Čas: %1.")
                  .arg(durationText(result.seconds))
            : QCoreApplication::translate("TestSummary", "Test nie je dokončený. Čas doteraz: %1.")
                  .arg(durationText(result.seconds));
    // The sources are Slovak's genitive plural; each catalogue gives its language's forms (Slovak: 1, 2 to 4,
    // the rest), so Slovak too needs its catalogue, which the program installs at its start.
    const QString counts =
        QStringLiteral("%1, %2, %3.")
            .arg(QCoreApplication::translate("TestSummary", "%n krokov", nullptr, result.steps),
                 QCoreApplication::translate("TestSummary", "%n odmietnutých označení", nullptr,
                                             result.refusedMarks),
                 QCoreApplication::translate("TestSummary", "%n vrátených označení", nullptr,
                                             result.undoneMarks));
    QStringList lines{time, counts};
    if (result.solverSteps > 0)
        lines << QCoreApplication::translate(
            "TestSummary", "Program nakreslil %n krokov riešenia ešte pred začiatkom testu.", nullptr,
            result.solverSteps);
    return lines;
}

int userStepCount(const Construction& construction) {
    return stepsOfKind(construction, false);
}

int solverStepCount(const Construction& construction) {
    return stepsOfKind(construction, true);
}

bool takesBackMark(const Construction& undone, const Construction& restored) {
    const auto& steps = undone.steps();
    // The size test comes first: it proves that undone has at least one step, so back() is valid.
    // A mark that only chose or joined existing points leaves the point count equal and does not
    // qualify.
    return steps.size() == restored.steps().size() + 1 && steps.back().kind == ConstructionStep::Kind::Mark &&
           undone.sectionPointCount() > restored.sectionPointCount();
}

void TestCounter::restart() {
    m_start.reset();
    // This also clears the complete flag, without which taskSet and the counts would stay shut.
    m_result = {};
}

void TestCounter::taskSet(qint64 now) {
    // A repeated call keeps the first start time.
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
    // The flag must be set after this call: with it set, result() would hand back the stored
    // record, without the final time and steps.
    m_result = result(now, steps);
    m_result.complete = true;
}

TestResult TestCounter::result(qint64 now, int steps) const {
    if (m_result.complete)
        return m_result;
    TestResult so = m_result;
    // 252900 ms gives 252 s. A clock that was never started, or a time before the start, gives 0.
    so.seconds = m_start ? int(std::max<qint64>(0, now - *m_start) / 1000) : 0;
    so.steps = steps;
    return so;
}
