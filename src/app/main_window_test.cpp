// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's test mode: the solver's help is off, and the counts of the student's test are kept, shown
// when the section is complete and saved with the file.
#include "app/main_window.h"

#include "app/class_session.h"
#include "app/construction_command.h"
#include "instructions/instruction_window.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QToolButton>
#include <QMessageBox>

void MainWindow::connectTestMode() {
    m_testClock.start();
    connectClassTest();
    connect(m_document->undoStack(), &QUndoStack::indexChanged, this,
            [this](int index) { onHistoryMoved(index); });
    // After the stack's own connection, which enables the redo action whenever it can redo.
    connect(m_document->undoStack(), &QUndoStack::canRedoChanged, this, [this] { applyTestLimits(); });
}

TestResult MainWindow::currentTestResult() const {
    TestResult result = m_test.result(m_testClock.elapsed(), userStepCount(m_document->construction()));
    // Drawn before the test and not by the student, so a complete picture does not pass for the student's.
    result.solverSteps = solverStepCount(m_document->construction());
    return result;
}

std::optional<TestResult> MainWindow::testResult() const {
    if (m_classSession)
        return std::nullopt;
    if (m_testMode)
        return currentTestResult();
    if (m_keptTestResult && m_document->construction() == m_keptTestConstruction)
        return m_keptTestResult;
    return std::nullopt;
}

void MainWindow::onTestTriggered(bool on) {
    if (on) {
        // The test's result goes into the file that the work so far would otherwise be saved in.
        if (maybeSave())
            enterTestMode();
        else
            m_testAction->setChecked(false);
        return;
    }
    if (m_classSession) { // a class test ends only early, and is recorded so
        if (!mayLeaveClassTest())
            m_testAction->setChecked(true);
        return;
    }
    if (!askLeaveTest()) {
        m_testAction->setChecked(true);
        return;
    }
    leaveTestMode();
}

void MainWindow::enterTestMode() {
    if (isReplaying())
        endReplay();        // it may be showing the solver's steps
    m_classSession.reset(); // a test of one's own over an ended class test's construction
    m_testMode = true;
    m_testAction->setChecked(true);
    m_test.restart();
    updateStage();
    hideHelpInTexts();
    message(tr("Test sa začal: „Poraď“ a „Urob celý“ sú vypnuté."),
            tr("Počíta sa čas, kroky a odmietnuté a vrátené označenia."));
}

bool MainWindow::askLeaveTest() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tovmar kocky"),
                    tr("Ukončiť test? „Poraď“ a „Urob celý“ budú znova zapnuté a nedokončený "
                       "test sa do súboru nezapíše."),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::leaveTestMode() {
    m_testMode = false;
    m_testAction->setChecked(false);
    m_test.restart();
    updateStage();
    hideHelpInTexts();
}

void MainWindow::hideHelpInTexts() {
    if (!m_instructionWindow)
        return;
    m_instructionWindow->hideLinesNaming(
        m_testMode ? QStringList{m_adviceButton->text(), m_solveAllButton->text()} : QStringList());
}

void MainWindow::restartTest() {
    m_test.restart();
    m_classSession.reset();
}

void MainWindow::applyTestLimits() {
    applyClassTestLimits();
    if (!m_testMode)
        return;
    if (m_tutor && m_tutor->hasThreePoints())
        m_test.taskSet(m_testClock.elapsed());
    // The replay would tell the solver's steps of an earlier "Poraď" or "Urob celý" again.
    if (solverStepCount(m_document->construction()) > 0)
        m_replayAction->setEnabled(false);
    if (redoShowsSolverSteps())
        m_redoAction->setEnabled(false);
}

bool MainWindow::redoShowsSolverSteps() const {
    if (!m_document->undoStack()->canRedo())
        return false;
    const auto* next = dynamic_cast<const ConstructionCommand*>(
        m_document->undoStack()->command(m_document->undoStack()->index()));
    return next && solverStepCount(next->after().construction) > solverStepCount(m_document->construction());
}

void MainWindow::onHistoryMoved(int index) {
    const int previous = m_historyIndex;
    m_historyIndex = index;
    if (!m_testMode || index != previous - 1)
        return;
    const auto* undone = dynamic_cast<const ConstructionCommand*>(m_document->undoStack()->command(index));
    if (undone && takesBackMark(undone->after().construction, undone->before().construction))
        m_test.markUndone();
}

void MainWindow::finishTestIfComplete() {
    if (!m_testMode || m_test.isComplete() || !m_tutor || !m_tutor->hasThreePoints() ||
        !m_tutor->sectionComplete())
        return;
    if (m_classSession) {
        finishClassTest();
        return;
    }
    const int steps = userStepCount(m_document->construction());
    m_test.complete(m_testClock.elapsed(), steps);
    // It stays with this construction also after the test mode is left.
    m_keptTestResult = currentTestResult();
    m_keptTestConstruction = m_document->construction();
    showTestSummary(*m_keptTestResult);
}

void MainWindow::showTestSummary(const TestResult& result) {
    if (!m_instructionWindow)
        return;
    for (const QString& line : testSummary(result))
        m_instructionWindow->addMessage(line);
    m_instructionWindow->endMessage();
}
