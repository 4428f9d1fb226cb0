// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's class test: the teacher's test and results, the student's test from its name to its
// saved record, and what the window refuses while the test runs.
#include "app/main_window.h"

#include "app/class_session.h"
#include "app/class_test_dialog.h"
#include "app/name_dialog.h"
#include "app/results_dialog.h"
#include "app/results_table.h"
#include "app/tovmar_file.h"
#include "instructions/instruction_window.h"
#include "platform/error_handler.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolButton>

// Carries a class test through the window: the teacher makes the test file and reads the results,
// the student starts, works, ends and saves. m_classSession holds the state: null without a test,
// running during it, and kept after the end so that the record can still be saved with its
// construction. startClassTest() sets it, undo, redo, changes and refusals are logged to it, and
// finishClassTest() or endClassTestEarly() closes it. The connections made here check the session
// at each trigger, so they serve whichever session is current.
void MainWindow::connectClassTest() {
    connect(m_undoAction, &QAction::triggered, this, [this] {
        if (m_classSession)
            m_classSession->logUndo();
    });
    connect(m_redoAction, &QAction::triggered, this, [this] {
        if (m_classSession)
            m_classSession->logRedo();
    });
}

void MainWindow::onClassTestTriggered() {
    const QString path = makeClassTestWithDialog(this, *m_preferences, *m_random,
                                                 startFolder(Preferences::FolderKind::Construction));
    if (path.isEmpty())
        return;
    m_preferences->rememberFile(Preferences::FolderKind::Construction, path);
    message(tr("Test pre triedu je uložený v súbore „%1“.").arg(QDir::toNativeSeparators(path)),
            tr("Žiaci ho otvoria príkazom Súbor → Otvoriť… a výsledok uložia vedľa neho."));
}

void MainWindow::onClassResultsTriggered() {
    // The dialog is made at first use and then kept, so its signal is connected only once.
    if (!m_resultsDialog) {
        m_resultsDialog = new ResultsDialog(
            *m_preferences, [this](Preferences::FolderKind kind) { return startFolder(kind); }, this);
        connect(m_resultsDialog, &ResultsDialog::openRequested, this, [this](const QString& path) {
            // The dialog is shown without blocking the window, so it can ask for a file while a
            // student's test is running; opening it would replace the student's work.
            if (m_classSession && m_classSession->isRunning())
                return;
            // The order matters: unsaved work is offered for saving first, and a refused file
            // starts no replay. toggleReplay() would stop a replay already on, hence the last
            // condition.
            if (maybeSave() && openFile(path) && !isReplaying())
                toggleReplay();
        });
    }
    // Cancelling the folder choice still brings forward a dialog that is already open; only a
    // hidden one stays hidden.
    if (!m_resultsDialog->chooseFolder() && !m_resultsDialog->isVisible())
        return;
    m_resultsDialog->show();
    m_resultsDialog->raise();
    m_resultsDialog->activateWindow();
}

// False also covers a file that cannot be read or parsed, and the reason is dropped, so a caller
// that needs it must read the file again.
bool MainWindow::isClassTestFile(const QString& path) {
    QString ignored;
    const std::optional<QByteArray> bytes = readTovmarFileBytes(path, &ignored);
    const std::optional<QJsonObject> root = bytes ? tovmarRoot(*bytes, &ignored) : std::nullopt;
    return root && isClassTestDocument(*root);
}

bool MainWindow::startClassTest(const QString& path) {
    QString why;
    std::optional<ClassTest> test = readClassTestFile(path, &why);
    // Until the file is read and the name is given, the window is unchanged, so either early
    // return leaves the work on screen. A bad file is reported; a cancelled name is not.
    if (!test) {
        reportError(tr("Súbor „%1“ sa nedá otvoriť: %2.").arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    const QFileInfo file(path);
    // completeBaseName() drops only the last suffix: "test.8a.json" is shown as "test.8a".
    const std::optional<QString> student = askStudentName(this, file.completeBaseName());
    if (!student)
        return false;
    // The test is moved into the session, so the task is read from the session from here on. The
    // session gets a function that reads the clock, not a fixed time.
    auto session = std::make_unique<ClassSession>(std::move(*test), file.absoluteFilePath(), *student,
                                                  [this] { return m_testClock.elapsed(); });
    showDocument(session->task().task, QString());
    enterTestMode();
    // Installed only after the document is shown and test mode entered, so nothing those two calls
    // set off is logged to the new session as the student's work.
    m_classSession = std::move(session);
    updateStage();
    message(tr("Test „%1“ sa začal. Meno: %2.").arg(file.completeBaseName(), m_classSession->student()),
            tr("„Poraď“, „Urob celý“, nová úloha, iné teleso a otváranie súborov sú vypnuté. Test ukončíte "
               "v ponuke Súbor → Test, výsledok uložíte príkazom Súbor → Uložiť."));
    return true;
}

void MainWindow::afterTestAction(const Construction& before, bool stepRecorded) {
    // An action that left the construction equal to what it was is not logged. The change is
    // logged before the check for completion, so the finishing step is in the log before the test
    // can close.
    if (m_classSession && !(m_document->construction() == before))
        m_classSession->logChange(before, m_document->construction());
    if (stepRecorded)
        finishTestIfComplete();
}

void MainWindow::onMarkRefused() {
    // The two counts are separate: a refusal in a class test goes to the test's own totals while
    // test mode is on, and also to the session's log.
    if (m_testMode)
        m_test.markRefused();
    if (m_classSession)
        m_classSession->logRefusal();
}

// Apart from the first three actions this only switches things off, so it has to run after the
// usual enabled states are set. After the end, building, undo and redo are off, which keeps the
// construction the one the record describes.
void MainWindow::applyClassTestLimits() {
    const bool running = m_classSession && m_classSession->isRunning();
    for (QAction* action : {m_worksheetAction, m_classTestAction, m_classResultsAction})
        action->setEnabled(!running);
    if (running) {
        for (QAction* action : {m_newTaskAction, m_openAction})
            action->setEnabled(false);
        m_solidGroup->setEnabled(false);
        m_taskButton->setEnabled(false);
    } else if (m_classSession) { // ended: the record stays the construction's
        setBuildingEnabled(false);
        m_undoAction->setEnabled(false);
        m_redoAction->setEnabled(false);
    }
}

bool MainWindow::mayLeaveClassTest() {
    if (!m_classSession || !m_classSession->isRunning())
        return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tovmar kocky"),
                    tr("Ukončiť test? Vo výsledku bude zapísané, že bol ukončený predčasne, a dokončiť sa už "
                       "nebude dať."),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Enter therefore keeps the test running, and any answer but Yes refuses to leave.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return false;
    // The test ends here, before the caller goes on; if the caller then stays after all, the test
    // is still over.
    endClassTestEarly();
    return true;
}

void MainWindow::endClassTestEarly() {
    // Needs a session. It is closed but not released, because classRecordToSave() still takes the
    // record from it.
    m_classSession->endEarly();
    m_testMode = false;
    m_testAction->setChecked(false);
    if (m_scene)
        m_scene->cancelTool(true);
    updateStage();
    hideHelpInTexts();
    message(tr("Test je ukončený predčasne."), tr("Uložte výsledok príkazom Súbor → Uložiť."));
}

void MainWindow::finishClassTest() {
    m_classSession->complete();
    m_testMode = false;
    m_testAction->setChecked(false);
    updateStage();
    hideHelpInTexts();
    if (!m_instructionWindow)
        return;
    // The totals are worked out by replaying the log; if it cannot be replayed, the summary is
    // made from default totals.
    const std::optional<ClassTestReplay> replay = m_classSession->log().replay();
    for (const QString& line : classTestSummary(replay ? replay->totals : ClassTestTotals{}))
        m_instructionWindow->addMessage(line);
    m_instructionWindow->addMessage(tr("Uložte výsledok príkazom Súbor → Uložiť."));
    m_instructionWindow->endMessage();
}

QJsonObject MainWindow::classRecordToSave() const {
    if (m_classSession)
        return m_classSession->record(m_document->construction());
    // A kept record is saved again only while the construction equals the one it was kept with.
    // One changed step gives an empty object, and undoing that step brings the record back.
    if (!m_keptClassRecord.isEmpty() && m_document->construction() == m_keptTestConstruction)
        return m_keptClassRecord;
    return {};
}

void MainWindow::showClassResultSummary(const QString& path) {
    if (!m_instructionWindow)
        return;
    const ClassResults results = readClassResultsFiles({path});
    // Without a row there is no result to show: the reason comes from the rejected file if there
    // is one, otherwise from the general problem.
    if (results.rows.empty()) {
        if (results.rejected.empty())
            message(tr("Výsledok testu sa nedá overiť."), results.problem);
        else
            message(tr("Výsledok testu sa nedá overiť: %1.").arg(results.rejected.front().reason));
        return;
    }
    const ResultRow& row = results.rows.front();
    m_instructionWindow->addMessage(tr("%1 – test „%2“: %3.")
                                        .arg(resultText(row, ResultColumn::Name), results.test->title,
                                             resultText(row, ResultColumn::Task)));
    for (const QString& line : classTestSummary(row.result.totals))
        m_instructionWindow->addMessage(line);
    // The totals above are shown in either case; the texts of the faults are added below them.
    if (!row.result.trusted()) {
        m_instructionWindow->addMessage(editedOutsideText());
        for (ResultFault fault : row.result.faults)
            m_instructionWindow->addMessage(resultFaultText(fault));
    }
    m_instructionWindow->endMessage();
}
