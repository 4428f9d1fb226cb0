// SPDX-License-Identifier: GPL-3.0-or-later
// The log of a student's class test: every action with its time, kept in the result file, and what the log
// itself tells (the steps standing at its end, the counts and the time), so that nothing a file states of its
// totals is believed.
#pragma once

#include "construction/construction.h"

#include <QJsonArray>
#include <QtGlobal>
#include <optional>
#include <vector>

struct ClassTestEvent {
    enum class Kind {
        Line,       // a line through two places
        Parallel,   // a parallel
        Mark,       // a marked section point or side
        Select,     // a mark that only chose the point to go on from (no step)
        Refused,    // a mark the tutor refused
        Undo,       // one action taken back
        Redo,       // one action done again
        Complete,   // the section is complete: the test is over
        EndedEarly, // the student ended the test before the section was complete
        Saved,      // the result was saved (the time so far)
    };
    Kind kind = Kind::Line;
    qint64 time = 0;       // milliseconds from the start of the test
    bool newPoint = false; // Mark: it added a section point
    friend bool operator==(const ClassTestEvent&, const ClassTestEvent&) = default;
};

// What a result file states and what the program works out, compared field by field.
struct ClassTestTotals {
    int seconds = 0;
    int steps = 0;
    int refusedMarks = 0;
    int undoneMarks = 0; // undos that took back a mark that had added a section point
    bool complete = false;
    bool endedEarly = false;
    friend bool operator==(const ClassTestTotals&, const ClassTestTotals&) = default;
};

// What the log tells when it is one the program could have written.
struct ClassTestReplay {
    ClassTestTotals totals;                    // complete: the log says the section was completed
    std::vector<ConstructionStep::Kind> steps; // the student's steps standing at the end, in order
    std::vector<bool> stepAddedPoint;          // for each of them: a mark that added a section point
};

class ClassTestLog {
  public:
    void append(const ClassTestEvent& event) { m_events.push_back(event); }
    const std::vector<ClassTestEvent>& events() const { return m_events; }
    // The test is over: completed or ended early.
    bool isOver() const;

    // Nothing when the program could not have written the log: times going back, an undo or redo with
    // nothing to take back or do again, an action after the end, two ends.
    std::optional<ClassTestReplay> replay() const;

    QJsonArray toJson() const;
    // Nothing when an event is not one of ours or a field is missing or out of range.
    static std::optional<ClassTestLog> fromJson(const QJsonValue& value);

    friend bool operator==(const ClassTestLog&, const ClassTestLog&) = default;

  private:
    std::vector<ClassTestEvent> m_events;
};

// Whether the steps of a construction are the ones the log leaves standing: the same kinds in the same order,
// no step of the solver, and each mark that the log says added a point added one.
bool logMatchesConstruction(const ClassTestReplay& replay, const Construction& construction);
