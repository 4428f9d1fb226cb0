// SPDX-License-Identifier: GPL-3.0-or-later
// A student's class test without the window, wired as the window wires it: the session, the construction and
// the tutor, marks as the mark tool makes them, undo and redo, and a clock that the test moves.
#pragma once

#include "app/class_session.h"
#include "app/class_test.h"
#include "tutor/tutor.h"

#include <QJsonObject>
#include <QString>
#include <memory>
#include <vector>

// A test on the cube, four tasks of all kinds from seed 7, with a fixed key; sameTask, the id and the title
// as given.
ClassTest sampleClassTest(bool sameTask = false, const QString& id = QStringLiteral("test-a"),
                          const QString& title = QStringLiteral("Test 3A"));
// The same signed again with this key after an edit, as one who knows the key would.
QJsonObject resigned(QJsonObject root, const QByteArray& key);

class StudentRun {
  public:
    StudentRun(const ClassTest& test, const QString& testPath, const QString& name);

    // A mark at a space point: the first of a run, then each joined to the one before.
    void mark(Vector3 p);
    // A mark that the tutor refuses: off the plane.
    void refusedMark();
    void undo();
    void redo();
    void wait(qint64 milliseconds) { m_now += milliseconds; }
    // The exact section's corners in order round it and back to the first: the section is complete.
    void markWholeSection();
    // The first side only.
    void markFirstSide();
    void endEarly() { session->endEarly(); }

    // The file a save writes now: solid, construction and the signed record.
    QJsonObject fileRoot() const;
    // Writes it; a failure fails the running test.
    void save(const QString& path) const;

  private:
    qint64 m_now = 0; // before the session, which reads the clock when it starts

  public:
    std::unique_ptr<ClassSession> session;
    Construction construction;

  private:
    void changed(const Construction& before);

    Tutor m_tutor;
    bool m_marking = false;
    std::vector<Construction> m_history; // the constructions the undo stack holds, m_index the current
    size_t m_index = 0;
};
