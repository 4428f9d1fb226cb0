// SPDX-License-Identifier: GPL-3.0-or-later
// One student's class test in the window: the test, the name, the task, and the log of every action from the
// task's start to the test's end; it signs the record that a save writes.
#pragma once

#include "app/class_result.h"
#include "app/class_test.h"

#include <QJsonObject>
#include <QString>
#include <functional>

class ClassSession {
  public:
    // clock: milliseconds of a steady clock; the test starts at its reading now.
    ClassSession(ClassTest test, QString testPath, QString student, std::function<qint64()> clock);

    const ClassTest& test() const { return m_test; }
    const QString& student() const { return m_student; }
    int taskIndex() const { return m_taskIndex; }
    const ClassTestTask& task() const { return m_test.tasks[size_t(m_taskIndex)]; }
    const ClassTestLog& log() const { return m_log; }
    // Neither completed nor ended early yet.
    bool isRunning() const { return !m_log.isOver(); }

    // An action that changed the construction from before to after: a step (line, parallel, mark) or a mark
    // that only chose a point.
    void logChange(const Construction& before, const Construction& after);
    void logRefusal() { log(ClassTestEvent::Kind::Refused); }
    void logUndo() { log(ClassTestEvent::Kind::Undo); }
    void logRedo() { log(ClassTestEvent::Kind::Redo); }
    void complete() { log(ClassTestEvent::Kind::Complete); }
    void endEarly() { log(ClassTestEvent::Kind::EndedEarly); }

    // The signed record for a file of this construction; while the test runs the time so far goes in as a
    // save.
    QJsonObject record(const Construction& construction) const;
    void markSaved() { m_unsaved = false; }
    // Something has happened since the last save (the start too: a test must reach its file).
    bool hasUnsavedRecord() const { return m_unsaved; }
    // "<meno> – <test>.tovmar" beside the test file; characters that a file name cannot hold become "_".
    QString proposedFilePath() const;

  private:
    void log(ClassTestEvent::Kind kind, bool newPoint = false);

    ClassTest m_test;
    QString m_testPath;
    QString m_student;
    int m_taskIndex;
    std::function<qint64()> m_clock;
    qint64 m_start;
    ClassTestLog m_log;
    bool m_unsaved = true;
};
