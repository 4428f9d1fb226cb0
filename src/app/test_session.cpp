// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/test_session.h"

#include "app/class_session.h"
#include "app/construction_command.h"
#include "app/document.h"
#include "app/name_dialog.h"
#include "app/results_table.h"
#include "app/user_message.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "tutor/tutor.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {
// Keeps the state of a student's test and tells the window what it forbids. A test of one's own
// has m_on set and no m_class; a running class test has both; an ended class test keeps m_class,
// for its record, with m_on cleared. Clicks, refusals and history moves feed m_counter and the
// class session's log, and a step that completes the section finishes the test. Kept results are
// tied to a copy of the construction and given out only while the document's equals it. The
// questions default to No, and anything but Yes leaves the test running.
bool askYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tovmar kocky"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
} // namespace

TestSession::TestSession(Document& document, Tutor& tutor, TextSink& text, QWidget* window)
    : m_document(document), m_tutor(tutor), m_text(text), m_window(window) {
    // Started once and not reset between tests; the counter and the class session get its
    // readings, not times counted from a test's start.
    m_clock.start();
    m_document.setUnsavedRecordQuery([this] { return m_class && m_class->hasUnsavedRecord(); });
    m_tutor.marking().setMarkRefusedHandler([this] { markRefused(); });
}

TestSession::~TestSession() {
    // Both callbacks capture this, and the document and the tutor are not owned, so they must not
    // be left holding them.
    m_document.setUnsavedRecordQuery({});
    m_tutor.marking().setMarkRefusedHandler({});
}

TestResult TestSession::currentResult() const {
    const Construction& construction = m_document.construction();
    TestResult result = m_counter.result(m_clock.elapsed(), userStepCount(construction));
    // Drawn before the test and not by the student, so a complete picture does not pass for the student's.
    result.solverSteps = solverStepCount(construction);
    return result;
}

// A class test gives none, running or ended: what it saves goes through classRecord(). A kept
// result is withheld once the construction changes and given again if it comes back to an equal
// one.
std::optional<TestResult> TestSession::result() const {
    if (m_class)
        return std::nullopt;
    if (m_on)
        return currentResult();
    if (m_keptResult && m_document.construction() == m_keptConstruction)
        return m_keptResult;
    return std::nullopt;
}

QJsonObject TestSession::classRecord() const {
    if (m_class)
        return m_class->record(m_document.construction());
    if (!m_keptClassRecord.isEmpty() && m_document.construction() == m_keptConstruction)
        return m_keptClassRecord;
    return {};
}

// More than a query: while a test is on, it also tells the counter that the task is set, so it has
// to be called after changes of the construction. With no test nothing is limited; a running class
// test bars new work and the teacher's commands besides help; an ended one frees those but locks
// the tools, undo and redo.
TestSession::Limits TestSession::stageChanged() {
    Limits limits;
    const bool classRunning = m_class && m_class->isRunning();
    limits.teacher = !classRunning;
    limits.newWork = !classRunning;
    if (m_class && !classRunning) { // ended: the record stays the construction's
        limits.building = false;
        limits.undo = false;
        limits.redo = false;
    }
    if (!m_on)
        return limits;
    limits.help = false;
    if (m_tutor.hasThreePoints())
        m_counter.taskSet(m_clock.elapsed());
    // The replay would tell the solver's steps of an earlier "Poraď" or "Urob celý" again.
    if (solverStepCount(m_document.construction()) > 0)
        limits.replay = false;
    if (redoShowsSolverSteps())
        limits.redo = false;
    return limits;
}

bool TestSession::redoShowsSolverSteps() const {
    const QUndoStack& stack = *m_document.undoStack();
    if (!stack.canRedo())
        return false;
    // The stack's index is the number of commands in force, so it is also the position of the next
    // redo: with five commands and two undone it is 3, and command(3) is the fourth. A command of
    // another type fails the cast and counts as harmless to redo.
    const auto* next = dynamic_cast<const ConstructionCommand*>(stack.command(stack.index()));
    return next && solverStepCount(next->after().construction) > solverStepCount(m_document.construction());
}

void TestSession::enter() {
    // Because of this reset, startClassTest() may hand over its session only after calling
    // enter().
    m_class.reset(); // a test of one's own over an ended class test's construction
    m_on = true;
    m_counter.restart();
    emit toggled(true);
    showMessage(m_text, tr("Test sa začal: „Poraď“ a „Urob celý“ sú vypnuté."),
                tr("Počíta sa čas, kroky a odmietnuté a vrátené označenia."));
}

bool TestSession::askToLeave() {
    // An ended class test has nothing left to ask, so this returns true at once.
    if (m_class) // a class test ends only early, and is recorded so
        return mayLeaveClassTest();
    if (!askYesNo(m_window, tr("Ukončiť test? „Poraď“ a „Urob celý“ budú znova zapnuté a nedokončený "
                               "test sa do súboru nezapíše.")))
        return false;
    leave();
    return true;
}

// The kept result is not touched, so a finished test can still be saved after its mode is left.
void TestSession::leave() {
    m_on = false;
    m_counter.restart();
    emit toggled(false);
}

bool TestSession::mayLeaveClassTest() {
    if (!m_class || !m_class->isRunning())
        return true;
    if (!askYesNo(m_window, tr("Ukončiť test? Vo výsledku bude zapísané, že bol ukončený predčasne, a "
                               "dokončiť sa už nebude dať.")))
        return false;
    endClassTestEarly();
    return true;
}

// Needs a running m_class, which mayLeaveClassTest() has checked. The session is kept so that its
// record can be saved, and m_on is cleared before the signals so that their receivers find the
// test off.
void TestSession::endClassTestEarly() {
    m_class->endEarly();
    m_on = false;
    emit endedEarly();
    emit toggled(false);
    showMessage(m_text, tr("Test je ukončený predčasne."), tr("Uložte výsledok príkazom Súbor → Uložiť."));
}

// m_on stays as it is: a test of one's own goes on with the new task, counted from zero.
void TestSession::restart() {
    m_counter.restart();
    m_class.reset();
}

// Call it once the opened construction is in the document, since that is what gets copied as the
// owner of the result. An empty result or record replaces an earlier one.
void TestSession::keep(const std::optional<TestResult>& result, const QJsonObject& classRecord) {
    m_keptResult = result;
    m_keptClassRecord = classRecord;
    m_keptConstruction = m_document.construction();
    if (result)
        showMessage(m_text, testSummary(*result));
}

bool TestSession::startClassTest(const QString& path,
                                 const std::function<void(const Construction&)>& showTask) {
    QString why;
    // The file and the name are settled before anything changes, so a refusal or a cancel leaves
    // the work and the current test alone.
    std::optional<ClassTest> test = readClassTestFile(path, &why);
    if (!test) {
        reportError(fileNotOpenedText(path, why));
        return false;
    }
    const QFileInfo file(path);
    const std::optional<QString> student = askStudentName(m_window, file.completeBaseName());
    if (!student)
        return false;
    auto session = std::make_unique<ClassSession>(std::move(*test), file.absoluteFilePath(), *student,
                                                  [this] { return m_clock.elapsed(); });
    showTask(session->task().task);
    enter();
    m_class = std::move(session);
    // Sent a second time on purpose: at the signal from enter() m_class was still null, and a
    // receiver asking classSession() would have taken this for a test of one's own.
    emit toggled(true);
    showMessage(m_text, tr("Test „%1“ sa začal. Meno: %2.").arg(file.completeBaseName(), m_class->student()),
                tr("„Poraď“, „Urob celý“, nová úloha, iné teleso a otváranie súborov sú vypnuté. Test "
                   "ukončíte v ponuke Súbor → Test, výsledok uložíte príkazom Súbor → Uložiť."));
    return true;
}

void TestSession::saved() {
    if (m_class)
        m_class->markSaved();
}

// The change is logged before the check for completion, so the step that completes the section is
// in the log when the class test is closed. A click that left the construction equal is not
// logged.
void TestSession::afterToolClick(const Construction& before, bool recorded) {
    if (m_class && !(m_document.construction() == before))
        m_class->logChange(before, m_document.construction());
    if (recorded)
        finishIfComplete();
}

void TestSession::markRefused() {
    if (m_on)
        m_counter.markRefused();
    if (m_class)
        m_class->logRefusal();
}

void TestSession::historyMoved(int index) {
    const int previous = m_historyIndex;
    // Kept up to date with no test on as well, or the first undo in a test would be compared with
    // an old index.
    m_historyIndex = index;
    // Only a move back by one counts: from 5 to 4, the command just undone is command(4). A redo
    // or a longer jump does not match.
    if (!m_on || index != previous - 1)
        return;
    const auto* undone = dynamic_cast<const ConstructionCommand*>(m_document.undoStack()->command(index));
    if (undone && takesBackMark(undone->after().construction, undone->before().construction))
        m_counter.markUndone();
}

void TestSession::undoTriggered() {
    if (m_class)
        m_class->logUndo();
}

void TestSession::redoTriggered() {
    if (m_class)
        m_class->logRedo();
}

void TestSession::finishIfComplete() {
    // The isComplete() check keeps the time and steps of the first completion when the student
    // goes on drawing after it.
    if (!m_on || m_counter.isComplete() || !m_tutor.hasThreePoints() || !m_tutor.sectionComplete())
        return;
    if (m_class) {
        finishClassTest();
        return;
    }
    m_counter.complete(m_clock.elapsed(), userStepCount(m_document.construction()));
    // It stays with this construction also after the test mode is left.
    m_keptResult = currentResult();
    m_keptConstruction = m_document.construction();
    showMessage(m_text, testSummary(*m_keptResult));
}

void TestSession::finishClassTest() {
    m_class->complete();
    m_on = false;
    emit toggled(false);
    // The totals shown come from replaying the log, not from m_counter; if it cannot be replayed,
    // the summary is made from default totals.
    const std::optional<ClassTestReplay> replay = m_class->log().replay();
    QStringList lines = classTestSummary(replay ? replay->totals : ClassTestTotals{});
    lines << tr("Uložte výsledok príkazom Súbor → Uložiť.");
    showMessage(m_text, lines);
}
