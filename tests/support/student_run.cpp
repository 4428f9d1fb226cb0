// SPDX-License-Identifier: GPL-3.0-or-later
#include "student_run.h"

#include "section_oracle.h"

#include "app/tovmar_file.h"
#include "construction/construction_json.h"
#include "construction/solid_json.h"
#include "construction/step_description.h"
#include "geometry/crossing.h"

#include <QtTest>

// Plays a student's test by changing one construction in place, which the tutor knows by its
// address. A mark goes through the tutor, and changed() then compares the result with a copy taken
// before, logs the difference in the session and adds it to the history. Undo and redo copy a
// construction back from that history and log themselves, without going through changed(). Refused
// marks reach the session through a handler.
ClassTest sampleClassTest(bool sameTask, const QString& id, const QString& title) {
    WorksheetOptions options;
    options.taskCount = 4;
    options.seed = 7;
    QString why;
    std::optional<ClassTest> test = makeClassTest(options, sameTask, title, {id, QByteArray(32, 'k')}, &why);
    if (!test)
        qFatal("no sample test: %s", qPrintable(why));
    return *test;
}

QJsonObject resigned(QJsonObject root, const QByteArray& key) {
    QJsonObject body = root.value("classResult").toObject();
    // The old checksum must go first, as the new one is computed over a body without any.
    body.remove("checksum");
    body.insert("checksum",
                QString::fromLatin1(classResultChecksum(body, root.value("solid").toObject(),
                                                        root.value("construction").toObject(), key)));
    root.insert("classResult", body);
    return root;
}

StudentRun::StudentRun(const ClassTest& test, const QString& testPath, const QString& name)
    : session(std::make_unique<ClassSession>(test, testPath, name, [this] { return m_now; })),
      construction(session->task().task), m_tutor(&construction), m_history{construction} {
    m_tutor.marking().setMarkRefusedHandler([this] { session->logRefusal(); });
}

void StudentRun::changed(const Construction& before) {
    // A mark that changed nothing leaves no log entry and no undo step.
    if (construction == before)
        return;
    session->logChange(before, construction);
    // Drops what could still be redone: with A, B, C in the history and A current, a new D leaves
    // A, D and index 1.
    m_history.resize(m_index + 1);
    m_history.push_back(construction);
    ++m_index;
}

void StudentRun::mark(Vector3 p) {
    const Construction before = construction;
    const PointCrossing place(p, Projection{});
    if (!m_marking)
        m_marking = m_tutor.marking().markPoint(place);
    else
        m_tutor.marking().markSectionPoint(place);
    // The step is recorded before changed(), so that the log and the history hold the construction
    // together with its step.
    if (const std::optional<UserStep> step = markStep(m_tutor.marking().lastMark()))
        construction.recordStep(step->kind, step->explanation);
    changed(before);
    if (m_tutor.sectionComplete())
        session->complete();
}

void StudentRun::refusedMark() {
    const Section exact = sectionOf(m_tutor);
    // Beyond the plane, on no edge.
    mark(exact.corners[0] + exact.normal * (construction.solid().size() / 4));
}

void StudentRun::undo() {
    QVERIFY(m_index > 0);
    construction = m_history[--m_index];
    session->logUndo();
}

void StudentRun::redo() {
    QVERIFY(m_index + 1 < m_history.size());
    construction = m_history[++m_index];
    session->logRedo();
}

void StudentRun::markWholeSection() {
    const Section exact = sectionOf(m_tutor);
    for (const Vector3& corner : exact.corners)
        mark(corner);
    // Marking the first corner again draws the closing side: four corners take five marks.
    mark(exact.corners.front());
}

void StudentRun::markFirstSide() {
    const Section exact = sectionOf(m_tutor);
    mark(exact.corners[0]);
    mark(exact.corners[1]);
}

QJsonObject StudentRun::fileRoot() const {
    return {{"format", QStringLiteral("tovmar")},
            {"version", 2},
            {"solid", solidToJson(construction.solid())},
            {"construction", constructionToJson(construction)},
            {"classResult", session->record(construction)}};
}

void StudentRun::save(const QString& path) const {
    QString why;
    QVERIFY2(writeTovmarFile(path, {construction, std::nullopt, std::nullopt, session->record(construction)},
                             &why),
             qPrintable(why));
}
