// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_session.h"

#include <QFileInfo>
#include <QRegularExpression>

// Turns a student's actions into timed log entries and, on a save, into a signed record. Entries
// pass through one private method, which ignores them once the test is over. The task follows from
// the test and the tidied name, and the start time from the clock, so m_test and m_student must be
// declared before m_taskIndex, and m_clock before m_start.
ClassSession::ClassSession(ClassTest test, QString testPath, QString student, std::function<qint64()> clock)
    : m_test(std::move(test)), m_testPath(std::move(testPath)), m_student(student.simplified()),
      m_taskIndex(m_test.taskIndexFor(m_student)), m_clock(std::move(clock)), m_start(m_clock()) {}

void ClassSession::log(ClassTestEvent::Kind kind, bool newPoint) {
    if (!isRunning())
        return;
    m_log.append({kind, std::max<qint64>(0, m_clock() - m_start), newPoint});
    m_unsaved = true;
}

void ClassSession::logChange(const Construction& before, const Construction& after) {
    // No new step means that the action only chose a point. Past this test, after has at least one
    // step, which back() below needs.
    if (after.steps().size() <= before.steps().size()) {
        log(ClassTestEvent::Kind::Select);
        return;
    }
    switch (after.steps().back().kind) {
    case ConstructionStep::Kind::Line:
        log(ClassTestEvent::Kind::Line);
        return;
    case ConstructionStep::Kind::Parallel:
        log(ClassTestEvent::Kind::Parallel);
        return;
    case ConstructionStep::Kind::Mark:
    case ConstructionStep::Kind::Solver: // none in a test: the log then disagrees with the construction
        log(ClassTestEvent::Kind::Mark, after.sectionPointCount() > before.sectionPointCount());
        return;
    }
}

QJsonObject ClassSession::record(const Construction& construction) const {
    // The log is copied, so the Saved entry goes into the file but not into the running session.
    // Totals stay at their defaults if the log cannot be replayed.
    ClassResultRecord record{m_test.id, m_test.title, m_student, m_taskIndex, task().kind, m_log, {}};
    if (isRunning())
        record.log.append({ClassTestEvent::Kind::Saved, std::max<qint64>(0, m_clock() - m_start)});
    if (const std::optional<ClassTestReplay> replay = record.log.replay())
        record.totals = replay->totals;
    return signedClassRecord(record, construction, m_test.key);
}

QString ClassSession::proposedFilePath() const {
    static const QRegularExpression kNotInFileNames(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = QStringLiteral("%1 – %2.tovmar").arg(m_student, QFileInfo(m_testPath).completeBaseName());
    name.replace(kNotInFileNames, QStringLiteral("_"));
    return QFileInfo(m_testPath).dir().filePath(name);
}
