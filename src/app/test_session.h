// SPDX-License-Identifier: GPL-3.0-or-later
// The student's test in the window: "Poraď" and "Urob celý" off, the counts of refused and undone marks, the
// time and the steps, and the class test's session with its log; and what a test keeps the window from.
#pragma once

#include "construction/construction.h"
#include "construction/test_counter.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class ClassSession;
class Document;
class TextSink;
class Tutor;
class QWidget;

class TestSession : public QObject {
    Q_OBJECT
  public:
    // window: the parent of the questions; none of them is owned.
    TestSession(Document& document, Tutor& tutor, TextSink& text, QWidget* window);
    ~TestSession() override;

    bool isOn() const { return m_on; }
    // The student's class test, running or ended, while its construction is on screen; null otherwise.
    const ClassSession* classSession() const { return m_class.get(); }
    // What a save would write: the running test's result (so far), or that of a finished test or of the
    // opened file while the construction is still the one it was counted on.
    std::optional<TestResult> result() const;
    // The class test's record a save writes: the session's, or an opened result's while the construction is
    // unchanged.
    QJsonObject classRecord() const;

    // What the test keeps off now; the clock starts once the task is set.
    struct Limits {
        bool help = true;     // "Poraď", "Urob celý"
        bool building = true; // the tools too
        bool newWork = true;  // a new task, a solid, a file, the task button
        bool teacher = true;  // the worksheet, the class test, the results
        bool replay = true;   // which would tell the solver's steps again
        bool undo = true;
        bool redo = true;
    };
    Limits stageChanged();

    void enter();
    // "Súbor → Test" off: asks first; false when the test stays on.
    bool askToLeave();
    // Before the window closes or the test's action goes off: a running class test may end only early, on
    // the student's word.
    bool mayLeaveClassTest();
    // A new task or file: the counts start again and a class test is over.
    void restart();
    // An opened file's test result and class record, which stay with its construction.
    void keep(const std::optional<TestResult>& result, const QJsonObject& classRecord);
    // The student opens a class test: the name is asked, showTask puts the student's task on screen and the
    // test mode starts. False when the file is refused or the student cancels.
    bool startClassTest(const QString& path, const std::function<void(const Construction&)>& showTask);
    void saved();

    // After a click on the picture: what it changed is logged; recorded: a step that may complete the
    // section.
    void afterToolClick(const Construction& before, bool recorded);
    void markRefused();
    // The history moved to index: an undo that took back a marked point is counted.
    void historyMoved(int index);
    void undoTriggered();
    void redoTriggered();

  signals:
    // The test went on or off: the buttons and the texts follow.
    void toggled(bool on);
    // A class test ended before its section was complete: the active tool goes.
    void endedEarly();

  private:
    void finishIfComplete();
    void finishClassTest();
    void endClassTestEarly();
    void leave();
    TestResult currentResult() const;
    bool redoShowsSolverSteps() const;

    Document& m_document;
    Tutor& m_tutor;
    TextSink& m_text;
    QWidget* m_window;
    bool m_on = false;
    TestCounter m_counter;
    QElapsedTimer m_clock;  // milliseconds for the counter
    int m_historyIndex = 0; // the undo stack's index before its last move
    // A finished test's result, or an opened file's, and the construction it belongs to.
    std::optional<TestResult> m_keptResult;
    Construction m_keptConstruction;
    // An opened file's class test record, belonging to m_keptConstruction.
    QJsonObject m_keptClassRecord;
    std::unique_ptr<ClassSession> m_class;
};
