// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers: each wires one user action to the scene, the cube, the texts and the settings.
#include "app/main_window.h"

#include "app/class_session.h"
#include "app/construction_command.h"
#include "app/cuboid_dialog.h"
#include "app/focus_return.h"
#include "app/tovmar_file.h"
#include "app/window_placement.h"
#include "construction/given_clearance.h"
#include "construction/step_description.h"
#include "construction/step_words.h"
#include "scene/entry_key_stops.h"
#include "tutor/tutor.h"
#include "instructions/instruction_window.h"
#include "platform/error_handler.h"
#include "platform/file_error.h"
#include "platform/hold_button.h"
#include "platform/picture_widget.h"
#include "platform/action_toggle.h"
#include "scene/scene.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>

namespace {

const char* const kFileFilter = QT_TRANSLATE_NOOP("MainWindow", "Konštrukcie (*.tovmar)");

// The program's cube is the one every default construction shares.
std::shared_ptr<const Solid> solidOf(const SolidShape& shape) {
    return shape == SolidShape{} ? Construction().sharedSolid()
                                 : std::make_shared<const Solid>(Solid::make(shape));
}

// "„Stačí spojiť“, „Je nutné predlžovať hranu“": the kinds of the bits, named as the options dialog names
// them.
QString taskKindNames(uint8_t kinds) {
    QStringList names;
    for (TaskKind kind : kTaskKinds)
        if (kinds & taskKindBit(kind))
            names << MainWindow::tr("„%1“").arg(taskKindName(kind));
    return names.join(QStringLiteral(", "));
}
} // namespace

MainWindow::MainWindow(RandomSource* random, MainWindowOptions options)
    : m_random(random), m_options(std::move(options)),
      m_preferences(std::make_unique<Preferences>(
          m_options.preferencesFile.isEmpty() ? Preferences::defaultFileName() : m_options.preferencesFile)),
      m_language(std::make_unique<LanguageSwitch>()), m_document(new Document(this)) {
    // --lang is remembered as the user's choice.
    if (m_options.language)
        m_preferences->setLanguageCode(languageCode(*m_options.language));
    m_language->setLanguage(initialLanguage());
    m_viewKind = m_options.view.value_or(m_preferences->viewKind());
    createControls();
    connectTestMode();
    new FocusReturn(this);
    m_document->setUnsavedRecordQuery(
        [this] { return m_classSession && m_classSession->hasUnsavedRecord(); });
    connect(m_document, &Document::titleChanged, this, [this] { m_document->showTitle(this); });
    connect(m_document, &Document::actionEnded, this, &MainWindow::updateStage);
    connect(m_document, &Document::aboutToRestore, this, [this] {
        m_scene->cancelTool(false);
        m_scene->emphasizeLastStep(false);
    });
    connect(m_document, &Document::restored, this, &MainWindow::followConstruction);
    m_document->showTitle(this);
    if (m_options.startAtOnce)
        start();
}

Language MainWindow::initialLanguage() const {
    if (m_options.language)
        return *m_options.language;
    return languageFromLocaleName(m_preferences->languageCode())
        .value_or(languageFromEnvironment(QProcessEnvironment::systemEnvironment()));
}

void MainWindow::translated(std::function<void()> setCaptions) {
    setCaptions();
    m_captions.push_back(std::move(setCaptions));
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        for (const std::function<void()>& setCaptions : m_captions)
            setCaptions();
        if (m_newTaskAction)
            updateSolidControls();
        m_document->showTitle(this);
        hideHelpInTexts(); // the captions are in the new language now
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::setViewKind(ViewKind kind) {
    m_preferences->setViewKind(kind);
    m_viewKind = kind;
    for (QAction* action : m_viewKindGroup->actions())
        action->setChecked(action->data().toInt() == int(kind));
    if (!m_scene)
        return;
    m_scene->setViewKind(kind);
    m_scene->fitViewToSolid();
    m_scene->redraw();
}

void MainWindow::setLanguage(Language language) {
    m_preferences->setLanguageCode(languageCode(language));
    if (language == m_language->language())
        return;
    m_language->setLanguage(language);
    for (QAction* action : m_languageGroup->actions())
        action->setChecked(action->data().toInt() == int(language));
    if (m_instructionWindow)
        m_instructionWindow->setLanguage(languageCode(language));
}

MainWindow::~MainWindow() {
    // The document outlives the members its signals reach.
    m_document->disconnect(this);
    m_document->undoStack()->disconnect(this);
    if (m_started)
        finish();
}

// The instruction window belongs to this window and must not keep the program running without it; the
// settings are written when the window is released after the event loop ends.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!mayLeaveClassTest() || !maybeSave()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (m_instructionWindow)
        m_instructionWindow->hide();
    QCoreApplication::quit();
}

void MainWindow::start() {
    m_started = true;
    m_settings = std::make_unique<Settings>(m_options.settingsFile);
    m_tutor.reset();
    m_instructionWindow =
        std::make_unique<InstructionWindow>(this, m_options.textFolder, languageCode(m_language->language()));
    placeOnScreen();
    m_instructionWindow->show();
    showText(SituationText::EnterPoints);
    createSceneAndCube();
    m_scene->redraw();
    if (m_settings->autoTaskOn())
        generateTask();
    if (m_options.testMode)
        enterTestMode();
    updateStage();
}

void MainWindow::finish() {
    m_settings->saveReportingErrors();
    m_settings.reset();
    m_instructionWindow.reset();
    m_tutor.reset();
    m_scene.reset();
    m_started = false;
}

// Both windows whole on the screen and side by side. Before the window manager has framed a window its frame
// is unknown; a generous guess keeps both inside the screen.
void MainWindow::placeOnScreen() {
    constexpr QMargins kAssumedFrame{8, 32, 8, 8};
    const QScreen* where = screen();
    if (!where)
        return;
    const QMargins frame = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                  geometry().top() - frameGeometry().top(),
                                                  frameGeometry().right() - geometry().right(),
                                                  frameGeometry().bottom() - geometry().bottom())
                                       : kAssumedFrame;
    const WindowSizes sizes{size(), minimumSize(), m_instructionWindow->size(),
                            m_instructionWindow->minimumSize()};
    const WindowPlacement placement = placeWindows(where->availableGeometry(), frame, sizes);
    for (auto [window, client] :
         {std::pair<QWidget*, QRect>{this, placement.main}, {m_instructionWindow.get(), placement.text}}) {
        window->resize(client.size());
        window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
    }
}

// The first construction of a run, with its view.
void MainWindow::createSceneAndCube() {
    newScene(Construction(solidOf(startShape())));
}

SolidShape MainWindow::startShape() const {
    if (!m_options.solid)
        return m_preferences->solid();
    if ((*m_options.solid)->dimensionsAsked)
        return {*m_options.solid, m_preferences->askedDimensions(*m_options.solid)};
    return SolidShape::defaultOf(*m_options.solid);
}

void MainWindow::newScene(const Construction& construction) {
    m_document->construction() = construction;
    m_scene = std::make_unique<Scene>(
        m_picture,
        std::vector<Toggle*>{m_toolToggles[0].get(), m_toolToggles[1].get(), m_toolToggles[2].get()},
        m_instructionWindow.get(), &m_document->construction());
    m_tutor = std::make_unique<Tutor>(&m_document->construction());
    m_tutor->setTextSink(m_instructionWindow.get());
    m_tutor->generator().setRandom(m_random);
    m_tutor->generator().setTaskKinds(m_settings.get());
    m_tutor->setCompletionHandler([this] { disableTools(); });
    m_tutor->marking().setMarkRefusedHandler([this] { onMarkRefused(); });
    m_scene->setEdges(m_tutor->edgeEnds());
    m_scene->setViewKind(m_viewKind);
    m_scene->fitViewToSolid();
    m_scene->setShowApparentCrossings(m_preferences->showApparentCrossings());
    m_scene->setDrawingOptions(drawingOptions());
    m_scene->setSectionCompleteQuery(
        [this] { return m_tutor && m_tutor->hasThreePoints() && m_tutor->sectionComplete(); });
    updateSolidControls();
}

void MainWindow::updateSolidControls() {
    const SolidKind kind = m_document->construction().solidKind();
    for (const auto& [item, action] : m_solidActions)
        action->setChecked(item == kind);
    setNewTaskCaption(kind.newTaskText(), tr("Zmazať všetko okrem %1 (%2)")
                                              .arg(kind.genitive(), m_newTaskAction->shortcut().toString(
                                                                        QKeySequence::NativeText)));
    if (m_instructionWindow)
        m_instructionWindow->setSolidWording(
            kind == SolidKind()
                ? std::nullopt
                : std::optional(SolidWording{QString::fromUtf8(kind->words.newTask),
                                             !m_document->construction().solid().parallelFaces().empty()}));
}

void MainWindow::followConstruction(bool solidChanged) {
    if (solidChanged) {
        // The scene drew the other solid's edges in a view fitted to it.
        m_scene->setEdges(m_tutor->edgeEnds());
        m_scene->fitViewToSolid();
        updateSolidControls();
    }
    updateStage();
    if (m_instructionWindow)
        m_instructionWindow->dismissFinishedMessage();
    const bool set = m_tutor->hasThreePoints();
    showText(!set                         ? SituationText::EnterPoints
             : m_tutor->sectionComplete() ? SituationText::Complete
                                          : SituationText::TaskSet);
    m_scene->redraw();
}

// The enabled state of every button follows from the construction (and from a running replay).
void MainWindow::updateStage() {
    const bool replaying = isReplaying();
    const bool set = m_tutor && m_tutor->hasThreePoints();
    const bool building = set && !m_tutor->sectionComplete() && !replaying;
    setBuildingEnabled(building);
    m_taskButton->setEnabled(!set && !replaying);
    m_newTaskAction->setEnabled(!replaying);
    m_solidGroup->setEnabled(!replaying);
    m_openAction->setEnabled(!replaying);
    m_replayAction->setEnabled(set);
    m_cancelToolAction->setEnabled(!replaying);
    m_undoAction->setEnabled(!replaying && m_document->undoStack()->canUndo());
    m_redoAction->setEnabled(!replaying && m_document->undoStack()->canRedo());
    applyTestLimits();
}

// A resize during start(), before the scene exists, has nothing to reach.
void MainWindow::pictureResized() {
    if (m_started && m_scene)
        m_scene->resizeView();
}

void MainWindow::showText(SituationText text) {
    if (m_instructionWindow)
        m_instructionWindow->showText(text);
}

void MainWindow::message(const QString& line1, const QString& line2) {
    if (!m_instructionWindow)
        return;
    m_instructionWindow->addMessage(line1);
    if (!line2.isEmpty())
        m_instructionWindow->addMessage(line2);
    m_instructionWindow->endMessage();
}

void MainWindow::disableTools() {
    if (m_scene)
        m_scene->cancelTool(false);
    setBuildingEnabled(false);
}

void MainWindow::enableTaskControls() {
    setBuildingEnabled(true);
    m_taskButton->setEnabled(false);
    showText(SituationText::TaskSet);
}

void MainWindow::pictureClicked(Qt::MouseButton button, int x, int y) {
    if (!m_scene)
        return;
    if (button == Qt::RightButton) {
        m_scene->panTo(x, y);
        return;
    }
    if (button == Qt::LeftButton)
        clearAdviceEmphasis();
    if (button != Qt::LeftButton || !m_tutor)
        return;
    if (isReplaying())
        return;
    // A finished message (a refusal, an explanation) spoke of the previous click: this one brings its own
    // text.
    if (m_instructionWindow)
        m_instructionWindow->dismissFinishedMessage();
    const Construction before = m_document->construction();
    if (m_tutor->hasThreePoints()) {
        const std::optional<UserStep> step = m_scene->toolClick(x, y);
        if (step)
            m_document->construction().recordStep(step->kind, step->explanation);
        m_document->pushChange(before, step ? step->name : tr("označenie"));
        afterTestAction(before, step.has_value());
        return;
    }
    // A click that places nothing is told why by the entry.
    if (m_tutor->entry().placePoint({double(x), double(y)}, m_scene->projection()))
        m_scene->redraw();
    m_document->pushChange(before, tr("bod"));
    if (m_tutor->view().pointsCollinear())
        message(tr("Tri body na priamke neurčujú rovinu!"), tr("Nejaký alebo všetky musíte zrušiť"));
    if (m_tutor->hasThreePoints())
        enableTaskControls();
}

// What the last "Poraď" added stays emphasized until the next action; turning the view is none.
void MainWindow::clearAdviceEmphasis() {
    if (!m_scene || !m_scene->lastStepEmphasized())
        return;
    m_scene->emphasizeLastStep(false);
    m_scene->redraw();
}

void MainWindow::pictureMoved(int x, int y) {
    if (!m_scene || !m_tutor)
        return;
    Pick pick;
    if (x >= 0 && !isReplaying())
        pick = m_tutor->hasThreePoints()
                   ? m_scene->pickAt(x, y)
                   : m_tutor->entry().entryPick({double(x), double(y)}, m_scene->projection());
    m_scene->showPreview(pick);
    m_picture->setToolTip(m_scene->previewToolTip());
}

bool MainWindow::stepKeyStop(int direction) {
    if (!m_scene || !m_tutor || isReplaying())
        return false;
    const int width = m_picture->width();
    const int height = m_picture->height();
    const std::vector<KeyStop> stops = m_tutor->hasThreePoints()
                                           ? toolKeyStops(*m_scene, width, height)
                                           : entryKeyStops(*m_tutor, m_scene->projection(), width, height);
    const std::optional<KeyStop> next = nextKeyStop(stops, m_keyStop, direction);
    if (!next)
        return false;
    m_keyStop = next;
    pictureMoved(next->x, next->y);
    return true;
}

void MainWindow::pickKeyStop() {
    if (!m_scene || !m_keyStop || m_scene->preview() != m_keyStop->pick)
        return;
    const KeyStop stop = *m_keyStop;
    pictureClicked(Qt::LeftButton, stop.x, stop.y);
    pictureMoved(stop.x, stop.y); // what picking there again would do, as after a click
}

void MainWindow::startRotation(Axis axis, int direction) {
    if (m_scene)
        m_scene->startRotation(axis, direction);
}

void MainWindow::stopRotation() {
    if (m_scene)
        m_scene->stopRotation();
}

void MainWindow::startZoom(int direction) {
    if (m_scene)
        m_scene->startZoom(direction);
}

void MainWindow::stopZoom() {
    if (m_scene)
        m_scene->stopZoom();
}

void MainWindow::onNormClicked() {
    if (!m_scene)
        return;
    m_scene->centerOrigin();
    m_scene->resetAxes();
    m_scene->redraw();
}

void MainWindow::onToolTriggered(int tool, bool on) {
    if (!m_scene)
        return;
    clearAdviceEmphasis();
    if (!on) {
        m_scene->cancelTool(true);
        m_scene->redraw();
        return;
    }
    switch (tool) {
    case 0:
        m_scene->beginLineTool();
        return;
    case 1:
        m_scene->beginParallelTool();
        return;
    default:
        m_scene->beginMarkTool(&m_tutor->marking());
        return;
    }
}

void MainWindow::setBuildingEnabled(bool enabled) {
    for (QAction* tool : m_toolActions)
        tool->setEnabled(enabled);
    m_adviceButton->setEnabled(enabled && !m_testMode);
    m_solveAllButton->setEnabled(enabled && !m_testMode);
}

// A help key reaches the window only when its button is off (the section is done, the test is on): the step
// did nothing, so nothing stays emphasized as if it had.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    if (pressed == m_adviceButton->shortcut() || pressed == m_solveAllButton->shortcut())
        clearAdviceEmphasis();
    QMainWindow::keyPressEvent(event);
}

void MainWindow::onAdviceClicked() {
    if (!m_tutor || m_testMode)
        return;
    clearAdviceEmphasis();
    const Construction before = m_document->construction();
    m_tutor->setAdviceMode(true);
    if (m_tutor->solveStep() && !(m_document->construction() == before)) {
        m_scene->cancelTool(true);
        m_scene->emphasizeLastStep(true); // what the explanation speaks of
        m_scene->redraw();
    }
    m_document->pushChange(before, tr("Poraď"));
}

void MainWindow::onSolveAllClicked() {
    if (!m_tutor || m_testMode)
        return;
    clearAdviceEmphasis();
    const Construction before = m_document->construction();
    m_tutor->setAdviceMode(false);
    bool first = true;
    while (m_tutor->solveStep())
        if (first) {
            m_scene->cancelTool(true);
            first = false;
        }
    m_scene->redraw();
    m_document->pushChange(before, tr("Urob celý"));
}

void MainWindow::onNewCubeClicked() {
    if (maybeSave())
        startNewTask(m_document->construction().sharedSolid());
}

void MainWindow::onSolidChosen(SolidKind kind) {
    if (!maybeSave()) {
        updateSolidControls(); // the item of the solid on screen is checked again
        return;
    }
    SolidShape shape = SolidShape::defaultOf(kind);
    if (kind->dimensionsAsked) {
        const std::optional<SolidShape> cuboid = askCuboid(this, kind, m_preferences->askedDimensions(kind));
        if (!cuboid) {
            updateSolidControls(); // the item of the solid on screen is checked again
            return;
        }
        shape = *cuboid;
    }
    m_preferences->setSolid(shape);
    startNewTask(solidOf(shape));
}

void MainWindow::startNewTask(std::shared_ptr<const Solid> solid) {
    const Construction before = m_document->construction();
    if (m_scene)
        m_scene->cancelTool(true);
    setBuildingEnabled(false);
    m_taskButton->setEnabled(true);
    // A message about the old cube would read as if it spoke of the new one.
    if (m_instructionWindow)
        m_instructionWindow->dismissFinishedMessage();
    showText(SituationText::EnterPoints);
    m_tutor.reset();
    m_scene.reset();
    newScene(Construction(std::move(solid)));
    restartTest();
    m_scene->redraw();
    if (m_settings && m_settings->autoTaskOn())
        generateTask();
    const QString fileBefore = filePath();
    m_document->forgetFile();
    m_document->pushNewTask(before, fileBefore, construction().solidKind().newTaskText());
}

void MainWindow::onTaskClicked() {
    if (!m_tutor || !maybeSave())
        return;
    clearAdviceEmphasis();
    const Construction before = m_document->construction();
    const QString fileBefore = filePath();
    if (generateTask()) {
        m_document->forgetFile();
        restartTest();
    }
    m_document->pushNewTask(before, fileBefore, tr("Zadanie"));
}

bool MainWindow::generateTask() {
    if (m_instructionWindow)
        m_instructionWindow->dismissFinishedMessage();
    bool made = m_tutor->generator().generateTask();
    // A task whose point sits beside an edge it is not on reads wrong in the picture: drawn again.
    for (int draw = 1; made && draw < kClearTaskDraws &&
                       !givenPointsClear(m_document->construction(), m_scene->projection());
         ++draw) {
        m_document->construction().removeAllGivenPoints();
        made = m_tutor->generator().generateTask();
    }
    if (!made) {
        // Points entered by hand may have been removed even though no task was set.
        m_scene->redraw();
        m_taskButton->setEnabled(true);
        const uint8_t enabled = m_settings ? m_settings->taskKinds() & kAllTaskKinds : kAllTaskKinds;
        if (enabled == 0)
            message(tr("Všetky možnosti zadania sú vypnuté"),
                    tr("Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia"));
        else if ((enabled & m_tutor->generator().availableTaskKinds()) == 0)
            message(tr("Toto teleso nemá žiadnu zo zapnutých možností zadania"),
                    tr("Má len: %1. Zadajte body ručne, alebo zmeňte nastavenia")
                        .arg(taskKindNames(m_tutor->generator().availableTaskKinds())));
        else // every draw of candidates failed, which the kinds of these solids make most unlikely
            message(tr("Úlohu sa nepodarilo zadať"), tr("Skúste „Zadanie“ znova, alebo zadajte body ručne"));
        return false;
    }
    m_scene->redraw();
    enableTaskControls();
    return true;
}

void MainWindow::onOptionsTriggered() {
    if (!m_instructionWindow || !m_settings)
        return;
    const SituationText remembered = m_instructionWindow->currentText();
    showText(SituationText::Options);
    {
        OptionsDialog dialog(this);
        dialog.setOnCube(m_document->construction().solidKind() == SolidKind());
        dialog.loadSettings(*m_settings);
        if (dialog.exec() == QDialog::Accepted)
            dialog.storeSettings(*m_settings);
    }
    showText(remembered);
}

bool MainWindow::maybeSave() {
    if (!isModified())
        return true;
    switch (m_document->askToSave(this, m_classSession != nullptr)) {
    case Document::SaveAnswer::Save:
        return filePath().isEmpty() ? saveWithDialog() : saveFile(filePath());
    case Document::SaveAnswer::Discard:
        return true;
    case Document::SaveAnswer::Cancel:
        return false;
    }
    return false;
}

QString MainWindow::startFolder(Preferences::FolderKind kind) const {
    const QString last = m_preferences->lastFolder(kind);
    if (!last.isEmpty())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool MainWindow::openFile(const QString& path) {
    if (!m_started)
        return false;
    if (isClassTestFile(path))
        return startClassTest(path);
    QString why;
    const std::optional<TovmarDocument> document = readTovmarFile(path, &why);
    if (!document) {
        reportError(tr("Súbor „%1“ sa nedá otvoriť: %2.").arg(QDir::toNativeSeparators(path), why));
        return false;
    }
    showDocument(document->construction, QFileInfo(path).absoluteFilePath(), document->view);
    m_keptTestResult = document->test;
    m_keptClassRecord = document->classResult;
    if (document->test)
        showTestSummary(*document->test);
    if (!document->classResult.isEmpty())
        showClassResultSummary(path);
    return true;
}

void MainWindow::showDocument(const Construction& construction, const QString& filePath,
                              const std::optional<ViewState>& view) {
    if (isReplaying())
        endReplay();
    if (m_scene)
        m_scene->cancelTool(false);
    m_tutor.reset();
    m_scene.reset();
    newScene(construction);
    restartTest();
    if (view)
        m_scene->setViewState(*view);
    m_document->replace(m_document->construction(), filePath);
    m_scene->cancelTool(false);
    m_scene->emphasizeLastStep(false);
    followConstruction(false);
    m_keptTestResult.reset();
    m_keptClassRecord = {};
    m_keptTestConstruction = m_document->construction();
}

bool MainWindow::saveFile(const QString& path) {
    QString why;
    const std::optional<ViewState> view = m_scene ? std::optional(m_scene->viewState()) : std::nullopt;
    // A class test's record replaces the single student's totals.
    if (!writeTovmarFile(path,
                         {m_document->construction(), view, m_classSession ? std::nullopt : testResult(),
                          classRecordToSave()},
                         &why)) {
        reportError(fileNotSavedText(path, why));
        return false;
    }
    if (m_classSession)
        m_classSession->markSaved();
    m_document->markSaved(path);
    return true;
}

bool MainWindow::saveTaskFile(const QString& path) {
    QString why;
    if (!writeTovmarFile(path, {taskOnly(m_document->construction()), std::nullopt}, &why)) {
        reportError(fileNotSavedText(path, why));
        return false;
    }
    return true;
}

namespace {
// The file name the user chose, with the program's extension when it has none.
QString withExtension(QString path) {
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".tovmar");
    return path;
}
} // namespace

void MainWindow::onOpenTriggered() {
    if (!maybeSave())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Otvoriť konštrukciu"), startFolder(Preferences::FolderKind::Construction), tr(kFileFilter));
    if (path.isEmpty())
        return;
    m_preferences->rememberFile(Preferences::FolderKind::Construction, path);
    openFile(path);
}

void MainWindow::onSaveTriggered() {
    if (filePath().isEmpty())
        saveWithDialog();
    else
        saveFile(filePath());
}

void MainWindow::onSaveAsTriggered() {
    saveWithDialog();
}

bool MainWindow::saveWithDialog() {
    const QString start = !filePath().isEmpty() ? filePath()
                          : m_classSession      ? m_classSession->proposedFilePath()
                                                : startFolder(Preferences::FolderKind::Construction);
    const QString path =
        withExtension(QFileDialog::getSaveFileName(this, tr("Uložiť konštrukciu"), start, tr(kFileFilter)));
    if (path.isEmpty())
        return false;
    m_preferences->rememberFile(Preferences::FolderKind::Construction, path);
    return saveFile(path);
}

void MainWindow::onSaveTaskTriggered() {
    const QString path = withExtension(QFileDialog::getSaveFileName(
        this, tr("Uložiť len zadanie"), startFolder(Preferences::FolderKind::Task), tr(kFileFilter)));
    if (path.isEmpty())
        return;
    m_preferences->rememberFile(Preferences::FolderKind::Task, path);
    saveTaskFile(path);
}

void MainWindow::toggleReplay() {
    if (isReplaying()) {
        endReplay();
        return;
    }
    if (!m_tutor || !m_tutor->hasThreePoints())
        return;
    m_scene->cancelTool(false);
    m_scene->emphasizeLastStep(false);
    m_replayStep = 0;
    for (QAction* key : m_replayKeys)
        key->setEnabled(true);
    m_picture->setFocus(); // Space must not press a focused button
    updateStage();
    showReplayStep(0);
}

void MainWindow::showReplayStep(int step) {
    if (!isReplaying())
        return;
    const int last = int(m_document->construction().steps().size());
    step = std::clamp(step, 0, last);
    m_replayStep = step;
    m_scene->setReplayStep(step);
    m_scene->redraw();
    const QString said =
        step == 0 ? tr("Zadané body roviny.") : stepWords(m_document->construction(), step - 1);
    m_instructionWindow->showNote({tr("Prehrávanie postupu: krok %1 z %2").arg(step).arg(last), QString(),
                                   said, QString(),
                                   tr("Šípky, medzerník, PgUp a PgDn, Home a End: ďalší a predošlý "
                                      "krok. Esc alebo F5: koniec prehrávania.")});
}

void MainWindow::endReplay() {
    if (!isReplaying())
        return;
    m_replayStep.reset();
    for (QAction* key : m_replayKeys)
        key->setEnabled(false);
    m_scene->setReplayStep(std::nullopt);
    m_scene->redraw();
    m_instructionWindow->endNote();
    updateStage();
}

void MainWindow::openMenuBar() {
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty())
        menuBar()->setActiveAction(menus.constFirst());
}

void MainWindow::onEscape() {
    if (m_instructionWindow && m_instructionWindow->hasFinishedMessage()) {
        m_instructionWindow->dismissFinishedMessage();
        return;
    }
    if (!m_scene || m_scene->toolMode() == Scene::ToolMode::None)
        return;
    m_scene->cancelTool(true);
    m_scene->redraw();
}

DrawingOptions MainWindow::drawingOptions() const {
    return {m_preferences->showNames(), m_preferences->dashHiddenLines(), m_preferences->fillSection()};
}
