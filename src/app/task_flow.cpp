// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/task_flow.h"

#include "app/class_result_summary.h"
#include "app/class_session.h"
#include "app/cuboid_dialog.h"
#include "app/document.h"
#include "app/document_files.h"
#include "app/hint_words.h"
#include "app/input_modes.h"
#include "app/results_dialog.h"
#include "app/solid_choice.h"
#include "app/test_session.h"
#include "app/tovmar_file.h"
#include "app/user_message.h"
#include "construction/given_clearance.h"
#include "construction/step_words.h"
#include "instructions/instruction_window.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "settings/options_dialog.h"
#include "scene/scene.h"
#include "settings/settings.h"
#include "tutor/tutor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>

namespace {
// "„Stačí spojiť“, „Je nutné predlžovať hranu“": the kinds of the bits, named as the options dialog names
// them.
QString taskKindNames(uint8_t kinds) {
    QStringList names;
    for (TaskKind kind : kTaskKinds)
        if (kinds & taskKindBit(kind))
            names << QCoreApplication::translate("MainWindow", "„%1“").arg(taskKindName(kind));
    return names.join(QStringLiteral(", "));
}

// Why no task was set: every kind off, none of those on fits the solid, or (most unlikely) every draw failed.
void explainNoTask(TextSink& text, uint8_t enabled, uint8_t available) {
    // Tested first, because with nothing enabled the mask below is 0 too and would blame the solid
    // for what the settings did.
    if (enabled == 0)
        showMessage(text, QCoreApplication::translate("MainWindow", "Všetky možnosti zadania sú vypnuté"),
                    QCoreApplication::translate(
                        "MainWindow", "Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia"));
    else if ((enabled & available) == 0)
        showMessage(text,
                    QCoreApplication::translate("MainWindow",
                                                "Toto teleso nemá žiadnu zo zapnutých možností zadania"),
                    QCoreApplication::translate("MainWindow",
                                                "Má len: %1. Zadajte body ručne, alebo zmeňte nastavenia")
                        .arg(taskKindNames(available)));
    else
        showMessage(
            text, QCoreApplication::translate("MainWindow", "Úlohu sa nepodarilo zadať"),
            QCoreApplication::translate("MainWindow", "Skúste „Zadanie“ znova, alebo zadajte body ručne"));
}
} // namespace

TaskFlow::TaskFlow(const WindowParts& parts, QObject* parent) : QObject(parent), m_parts(parts) {}

// Defined here, where results_dialog.h has made ResultsDialog a complete type, as deleting the
// dialog requires.
TaskFlow::~TaskFlow() = default;

bool TaskFlow::openFile(const QString& path) {
    // A class test shows its task through the callback with an empty path, so the test's file does
    // not become the document's file.
    if (isClassTestFile(path))
        return m_parts.test.startClassTest(
            path, [this](const Construction& task) { showDocument(task, QString()); });
    QString why;
    const std::optional<TovmarDocument> document = readTovmarFile(path, &why);
    // Nothing has been touched yet: a file that can't be read leaves the construction on screen as
    // it was.
    if (!document) {
        reportError(fileNotOpenedText(path, why));
        return false;
    }
    showDocument(document->construction, QFileInfo(path).absoluteFilePath(), document->view);
    // Must follow showDocument, which ends by clearing the kept test and class result; in the
    // other order the file's own would be lost.
    m_parts.test.keep(document->test, document->classResult);
    if (!document->classResult.isEmpty())
        showClassResultSummary(m_parts.text, path);
    return true;
}

void TaskFlow::showDocument(const Construction& construction, const QString& filePath,
                            const std::optional<ViewState>& view) {
    // The replay, the unfinished tool and the emphasis belong to the old construction, so they end
    // before it is replaced.
    m_parts.modes.endReplay();
    m_parts.scene.tools().cancel(false);
    m_parts.scene.emphasize({});
    m_parts.document.replace(construction, filePath);
    m_parts.test.restart();
    followConstruction(true, view);
    m_parts.test.keep(std::nullopt, {});
}

void TaskFlow::followConstruction(bool otherSolid, const std::optional<ViewState>& view) {
    Scene& scene = m_parts.scene;
    // Edges and fit are renewed only for another solid; otherwise the user's view stays as it is.
    if (otherSolid) {
        scene.setEdges(m_parts.tutor.edgeEnds());
        scene.fitViewToSolid();
    }
    // After the fit, which would otherwise override the view that came with the file.
    if (view)
        scene.view().setViewState(*view);
    if (otherSolid)
        emit solidChanged();
    emit stageChanged();
    m_parts.text.dismissFinishedMessage();
    // Without three points the text asks for them, whatever else is drawn; only with them does it
    // matter whether the section is complete.
    const bool set = m_parts.tutor.hasThreePoints();
    m_parts.text.showText(!set                              ? SituationText::EnterPoints
                          : m_parts.tutor.sectionComplete() ? SituationText::Complete
                                                            : SituationText::TaskSet);
    scene.redraw();
}

void TaskFlow::startNewTask(std::optional<SolidKind> chosen) {
    Document& document = m_parts.document;
    std::shared_ptr<const Solid> solid = document.construction().sharedSolid();
    // Only without a chosen solid can a refusal simply return here. With one, the menu's check
    // mark has already moved, so the refusal goes through the empty shape below, which puts it
    // back.
    if (!chosen && !m_parts.files.maybeSave())
        return;
    if (chosen) {
        // Stays empty both when saving is cancelled and when the dimensions dialog is, so both end
        // the same way, with nothing changed.
        std::optional<SolidShape> shape;
        if (m_parts.files.maybeSave())
            shape = (*chosen)->dimensionsAsked
                        ? askCuboid(&m_parts.window, *chosen, m_parts.preferences.askedDimensions(*chosen))
                        : SolidShape::defaultOf(*chosen);
        if (!shape) { // the item of the solid on screen is checked again
            emit solidChanged();
            return;
        }
        // Remembered only once the shape is settled, so a cancelled dialog doesn't change the
        // solid for the next start.
        m_parts.preferences.setSolid(*shape);
        solid = solidOf(*shape);
    }
    // The construction is replaced in place below, so undo needs this copy and the view taken now.
    const Construction before = document.construction();
    const ViewState viewBefore = m_parts.scene.view().viewState();
    m_parts.scene.tools().cancel(true);
    // A message about the old solid would read as if it spoke of the new one.
    m_parts.text.dismissFinishedMessage();
    document.construction() = Construction(std::move(solid));
    m_parts.test.restart();
    followConstruction(true);
    // Before pushNewTask, so the new solid and its automatic task are undone together as one step.
    if (m_parts.settings.autoTaskOn())
        generateTask();
    // Read before forgetFile clears it, so that undo can bring back the file's path along with its
    // construction.
    const QString fileBefore = document.filePath();
    document.forgetFile();
    document.pushNewTask(before, fileBefore, document.construction().solidKind().newTaskText(),
                         Document::ViewChange{viewBefore, m_parts.scene.view().viewState()});
}

void TaskFlow::setTask() {
    if (!m_parts.files.maybeSave())
        return;
    m_parts.modes.clearAdviceEmphasis();
    Document& document = m_parts.document;
    const Construction before = document.construction();
    const QString fileBefore = document.filePath();
    // The construction leaves its file and the test restarts only if a task was really set.
    if (generateTask()) {
        document.forgetFile();
        m_parts.test.restart();
    }
    // Recorded after a failure too, since generateTask may have removed points entered by hand and
    // undo must be able to return them.
    document.pushNewTask(before, fileBefore, QCoreApplication::translate("MainWindow", "Zadanie"));
}

bool TaskFlow::generateTask() {
    m_parts.text.dismissFinishedMessage();
    Construction& construction = m_parts.document.construction();
    TaskGenerator& generator = m_parts.tutor.generator();
    // This draw counts as the first: if kClearTaskDraws were 5, at most 4 more would follow. The
    // last one is accepted even when a point is still not clear, and a redraw that fails ends the
    // loop with no task.
    bool made = generator.generateTask();
    // A task whose point sits beside an edge it is not on reads wrong in the picture: drawn again.
    for (int draw = 1;
         made && draw < kClearTaskDraws && !givenPointsClear(construction, m_parts.scene.view().projection());
         ++draw) {
        construction.removeAllGivenPoints();
        made = generator.generateTask();
    }
    // Points entered by hand may have been removed even though no task was set.
    m_parts.scene.redraw();
    if (!made) {
        emit taskNotSet();
        explainNoTask(m_parts.text, m_parts.settings.taskKinds() & kAllTaskKinds,
                      generator.availableTaskKinds());
        return false;
    }
    emit taskSet();
    return true;
}

void TaskFlow::solve(bool advice) {
    // Neither advice nor the whole solution is given during a test; hint() refuses by the same
    // check.
    if (m_parts.test.isOn())
        return;
    m_parts.modes.clearAdviceEmphasis();
    Document& document = m_parts.document;
    Scene& scene = m_parts.scene;
    Tutor& tutor = m_parts.tutor;
    const Construction before = document.construction();
    const ViewState viewBefore = scene.view().viewState();
    tutor.setAdviceMode(advice);
    if (advice) {
        // A step may succeed without changing the construction; then there is no new last step to
        // emphasize or to zoom out to.
        if (tutor.solveStep() && !(document.construction() == before)) {
            scene.tools().cancel(true);
            scene.emphasize({.lastStep = true, .edges = {}}); // what the explanation speaks of
            const int last = int(document.construction().steps().size()) - 1;
            // The range is the first step and the one past the last: with 9 steps, last is 8 and
            // {8, 9} means the newest alone.
            const QStringList away = scene.zoomOutToShow({last, last + 1});
            if (!away.isEmpty()) {
                // The step's words again, as the message replaces the one that told them.
                m_parts.text.addMessage(stepWords(document.construction(), last));
                m_parts.text.addMessage(zoomedOutWords(away));
                m_parts.text.endMessage();
            }
            scene.redraw();
        }
    } else {
        // The first step is taken on its own, so a tool in use is cancelled only when there was
        // something to solve.
        if (tutor.solveStep()) {
            scene.tools().cancel(true);
            // The call in the condition does the work; the loop ends when the tutor has no further
            // step.
            while (tutor.solveStep()) {
            }
            // The steps added by this solution: from 5 before to 9 now, the range {5, 9} covers
            // steps 5 to 8.
            const QStringList away = scene.zoomOutToShow(
                {int(before.steps().size()), int(document.construction().steps().size())});
            if (!away.isEmpty()) {
                m_parts.text.addMessage(zoomedOutWords(away));
                m_parts.text.endMessage();
            }
        }
        scene.redraw();
    }
    // The copy from before the first step makes the whole solution a single undo step, with the
    // view changed by zooming out.
    document.pushChange(before,
                        advice ? QCoreApplication::translate("MainWindow", "Poraď")
                               : QCoreApplication::translate("MainWindow", "Urob celý"),
                        Document::ViewChange{viewBefore, scene.view().viewState()});
}

void TaskFlow::hint() {
    if (m_parts.test.isOn())
        return;
    const Construction& construction = m_parts.document.construction();
    // The depth counts hints for one state of the construction; after a change the next step may
    // be another, so the hints start again.
    if (construction.revision() != m_hintRevision)
        m_hintDepth = 0;
    const std::optional<StepHint> next = m_parts.tutor.nextStepHint();
    // Repeated calls on an unchanged construction go from where to look (depth 1) to the rule
    // (depth 2), and the third does the step. With no hint to give, the step is tried at once.
    if (!next || m_hintDepth == 2) {
        m_hintDepth = 0;
        solve(true);
        return;
    }
    ++m_hintDepth;
    m_hintRevision = construction.revision();
    m_parts.modes.clearAdviceEmphasis();
    const Solid& solid = construction.solid();
    std::vector<int> edges;
    // A face of -1 means the step is tied to no face; the edges then stay empty and none are
    // emphasized.
    if (next->face != -1)
        edges = solid.faceEdges(next->face);
    m_parts.scene.emphasize({.lastStep = false, .edges = std::move(edges)});
    m_parts.scene.redraw();
    if (m_hintDepth == 1) {
        m_parts.text.addMessage(whereToLook(solid, next->face));
    } else {
        m_parts.text.addMessage(ruleWords(next->step));
        // Why it applies here: what the step starts from in that face.
        if (next->face != -1) {
            const QStringList all = sectionPointNames(construction);
            QStringList names;
            // value() gives an empty name for an index outside the list, where at() would stop the
            // program.
            for (int i : next->pointsOnFace)
                names << all.value(i);
            m_parts.text.addMessage(pointsOnFaceWords(solid, next->face, names));
        }
        if (const QString with = lineWithWords(solid, *next, sectionPointNames(construction));
            !with.isEmpty())
            m_parts.text.addMessage(with);
    }
    m_parts.text.endMessage();
}

void TaskFlow::showClassResults() {
    // Made at the first request and then kept, so the results of the last folder are still there
    // when it is asked for again.
    if (!m_resultsDialog) {
        m_resultsDialog = std::make_unique<ResultsDialog>(
            m_parts.preferences,
            [files = &m_parts.files](Preferences::FolderKind kind) { return files->startFolder(kind); },
            &m_parts.window);
        connect(m_resultsDialog.get(), &ResultsDialog::openRequested, this, [this](const QString& path) {
            // While a class test is running, a row's request is ignored, as opening the file would
            // replace the student's construction.
            const ClassSession* session = m_parts.test.classSession();
            if (session && session->isRunning())
                return;
            // The order matters: unsaved work is asked about first, then the file is opened, and
            // only a file that did open starts the replay. toggleReplay would stop a replay
            // already on, hence the last check.
            if (m_parts.files.maybeSave() && openFile(path) && !m_parts.modes.replayStep())
                m_parts.modes.toggleReplay();
        });
    }
    // Cancelling the choice shows no empty window, but a window already open is still brought to
    // the front with the results it has.
    if (!m_resultsDialog->chooseFolder() && !m_resultsDialog->isVisible())
        return;
    m_resultsDialog->show();
    m_resultsDialog->raise();
    m_resultsDialog->activateWindow();
}
