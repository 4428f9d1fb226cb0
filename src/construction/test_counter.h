// SPDX-License-Identifier: GPL-3.0-or-later
// A student's test: what is counted while the section is built without the solver's help, and its summary.
#pragma once

#include "construction/construction.h"

#include <QString>
#include <QStringList>
#include <optional>

struct TestResult {
    int seconds = 0;      // from the start of the task (or of the test) to completion, or until now
    int refusedMarks = 0; // marks the tutor refused
    int undoneMarks = 0;  // undos that took back a section point the student had marked
    int steps = 0;        // the student's own construction steps
    bool complete = false;
    // Steps of "Poraď" or "Urob celý" in the construction: made before the test, which was then started over
    // them.
    int solverSteps = 0;
    friend bool operator==(const TestResult&, const TestResult&) = default;
};

// "Test je hotový. Čas: 4 min 12 s." and a line of the counts, each number before its noun in the right form;
// a third line when the solver had drawn steps before the test began.
QStringList testSummary(const TestResult& result);
// "12 s", "4 min 12 s", "1 h 0 min 5 s".
QString durationText(int seconds);

// The steps of a construction that the student made (the solver's are not counted).
int userStepCount(const Construction& construction);
int solverStepCount(const Construction& construction);
// Whether going back from `undone` to `restored` takes back a section point that the student marked: the
// undone action was one mark and it added a point.
bool takesBackMark(const Construction& undone, const Construction& restored);

// Counts one test. Times are milliseconds of a steady clock.
class TestCounter {
  public:
    // A new task, or the test begins: the counts start from zero and the clock waits for the task to be set.
    void restart();
    // The task is set: the clock runs from now, unless it already runs.
    void taskSet(qint64 now);
    void markRefused();
    void markUndone();
    // The section is complete: the time and the counts are final, later events change nothing.
    void complete(qint64 now, int steps);
    bool isComplete() const { return m_result.complete; }
    // The final result, or the one so far: the time until now and the steps given.
    TestResult result(qint64 now, int steps) const;

  private:
    std::optional<qint64> m_start;
    TestResult m_result;
};
