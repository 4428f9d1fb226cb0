// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's tasks and files: a new task or solid, the generated task, the solver's help, an opened
// file or class test, the class's results and the options.
#include "app/main_window.h"

#include "app/class_result_summary.h"
#include "app/control_panel.h"
#include "app/cuboid_dialog.h"
#include "app/document.h"
#include "app/solid_controls.h"
#include "app/document_files.h"
#include "app/input_modes.h"
#include "app/menu_table.h"
#include "app/results_dialog.h"
#include "app/solid_choice.h"
#include "app/test_session.h"
#include "app/tovmar_file.h"
#include "app/user_message.h"
#include "construction/given_clearance.h"
#include "instructions/instruction_window.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "scene/scene.h"
#include "settings/settings.h"
#include "tutor/tutor.h"

#include <QFileInfo>

namespace {
// "„Stačí spojiť“, „Je nutné predlžovať hranu“": the kinds of the bits, named as the options dialog names
// them.
QString taskKindNames(uint8_t kinds) {
    QStringList names;
    for (TaskKind kind : kTaskKinds)
        if (kinds & taskKindBit(kind))
            names << MainWindow::tr("„%1“").arg(taskKindName(kind));
    return names.join(QStringLiteral(", "));
}

// Why no task was set: every kind off, none of those on fits the solid, or (most unlikely) every draw failed.
void explainNoTask(TextSink& text, uint8_t enabled, uint8_t available) {
    if (enabled == 0)
        showMessage(text, MainWindow::tr("Všetky možnosti zadania sú vypnuté"),
                    MainWindow::tr("Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia"));
    else if ((enabled & available) == 0)
        showMessage(text, MainWindow::tr("Toto teleso nemá žiadnu zo zapnutých možností zadania"),
                    MainWindow::tr("Má len: %1. Zadajte body ručne, alebo zmeňte nastavenia")
                        .arg(taskKindNames(available)));
    else
        showMessage(text, MainWindow::tr("Úlohu sa nepodarilo zadať"),
                    MainWindow::tr("Skúste „Zadanie“ znova, alebo zadajte body ručne"));
}
} // namespace

bool MainWindow::openFile(const QString& path) {
    if (!m_started)
        return false;
    if (isClassTestFile(path))
        return m_test->startClassTest(path,
                                      [this](const Construction& task) { showDocument(task, QString()); });
    QString why;
    const std::optional<TovmarDocument> document = readTovmarFile(path, &why);
    if (!document) {
        reportError(fileNotOpenedText(path, why));
        return false;
    }
    showDocument(document->construction, QFileInfo(path).absoluteFilePath(), document->view);
    m_test->keep(document->test, document->classResult);
    if (!document->classResult.isEmpty())
        showClassResultSummary(*m_instructionWindow, path);
    return true;
}

void MainWindow::showDocument(const Construction& construction, const QString& filePath,
                              const std::optional<ViewState>& view) {
    m_modes->endReplay();
    m_scene->tools().cancel(false);
    m_scene->emphasizeLastStep(false);
    m_document->replace(construction, filePath);
    m_test->restart();
    m_scene->setEdges(m_tutor->edgeEnds());
    m_scene->fitViewToSolid();
    if (view)
        m_scene->view().setViewState(*view);
    showSolid(m_document->construction(), *m_solidGroup, *m_panel, m_instructionWindow.get());
    followConstruction(false);
    m_test->keep(std::nullopt, {});
}

void MainWindow::startNewTask(std::optional<SolidKind> chosen) {
    std::shared_ptr<const Solid> solid = m_document->construction().sharedSolid();
    if (chosen) {
        std::optional<SolidShape> shape;
        if (m_files->maybeSave())
            shape = (*chosen)->dimensionsAsked
                        ? askCuboid(this, *chosen, m_preferences->askedDimensions(*chosen))
                        : SolidShape::defaultOf(*chosen);
        if (!shape) { // the item of the solid on screen is checked again
            showSolid(m_document->construction(), *m_solidGroup, *m_panel, m_instructionWindow.get());
            return;
        }
        m_preferences->setSolid(*shape);
        solid = solidOf(*shape);
    }
    const Construction before = m_document->construction();
    m_scene->tools().cancel(true);
    // A message about the old solid would read as if it spoke of the new one.
    m_instructionWindow->dismissFinishedMessage();
    m_document->construction() = Construction(std::move(solid));
    m_test->restart();
    followConstruction(true);
    if (m_settings->autoTaskOn())
        generateTask();
    const QString fileBefore = m_document->filePath();
    m_document->forgetFile();
    m_document->pushNewTask(before, fileBefore, m_document->construction().solidKind().newTaskText());
}

bool MainWindow::generateTask() {
    m_instructionWindow->dismissFinishedMessage();
    Construction& construction = m_document->construction();
    bool made = m_tutor->generator().generateTask();
    // A task whose point sits beside an edge it is not on reads wrong in the picture: drawn again.
    for (int draw = 1;
         made && draw < kClearTaskDraws && !givenPointsClear(construction, m_scene->view().projection());
         ++draw) {
        construction.removeAllGivenPoints();
        made = m_tutor->generator().generateTask();
    }
    // Points entered by hand may have been removed even though no task was set.
    m_scene->redraw();
    if (!made) {
        m_panel->setTaskEnabled(true);
        explainNoTask(*m_instructionWindow, m_settings->taskKinds() & kAllTaskKinds,
                      m_tutor->generator().availableTaskKinds());
        return false;
    }
    m_panel->setBuildingEnabled(true, !m_test->isOn());
    m_panel->setTaskEnabled(false);
    m_instructionWindow->showText(SituationText::TaskSet);
    return true;
}

void MainWindow::onSolve(bool advice) {
    if (m_test->isOn())
        return;
    m_modes->clearAdviceEmphasis();
    const Construction before = m_document->construction();
    m_tutor->setAdviceMode(advice);
    if (advice) {
        if (m_tutor->solveStep() && !(m_document->construction() == before)) {
            m_scene->tools().cancel(true);
            m_scene->emphasizeLastStep(true); // what the explanation speaks of
            m_scene->redraw();
        }
    } else {
        if (m_tutor->solveStep()) {
            m_scene->tools().cancel(true);
            while (m_tutor->solveStep()) {
            }
        }
        m_scene->redraw();
    }
    m_document->pushChange(before, advice ? tr("Poraď") : tr("Urob celý"));
}

void MainWindow::showClassResults() {
    if (!m_resultsDialog) {
        m_resultsDialog = new ResultsDialog(
            *m_preferences, [this](Preferences::FolderKind kind) { return m_files->startFolder(kind); },
            this);
        connect(m_resultsDialog, &ResultsDialog::openRequested, this, [this](const QString& path) {
            if (m_test->classSession() && m_test->classSession()->isRunning())
                return;
            if (m_files->maybeSave() && openFile(path) && !m_modes->replayStep())
                m_modes->toggleReplay();
        });
    }
    if (!m_resultsDialog->chooseFolder() && !m_resultsDialog->isVisible())
        return;
    m_resultsDialog->show();
    m_resultsDialog->raise();
    m_resultsDialog->activateWindow();
}
