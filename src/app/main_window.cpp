// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life and wiring: the parts are made at start(), each control's signal reaches a few of
// their calls, and what is enabled follows the construction.
#include "app/main_window.h"

#include "app/class_session.h"
#include "app/control_panel.h"
#include "app/document.h"
#include "app/document_files.h"
#include "app/drawing_choice.h"
#include "app/focus_return.h"
#include "app/input_modes.h"
#include "app/language_menu.h"
#include "app/main_menus.h"
#include "app/solid_choice.h"
#include "app/solid_controls.h"
#include "app/task_flow.h"
#include "app/test_session.h"
#include "app/tovmar_file.h"
#include "app/window_placement.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"
#include "settings/settings.h"
#include "tutor/tutor.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>

namespace {
// Client area at the window's default size; the panel keeps its distance from the right edge.
constexpr int kClientWidth = 782;
constexpr int kClientHeight = 469;
constexpr int kMinClientWidth = 492;
constexpr int kMinClientHeight = 465;
constexpr int kPanelGap = 15;   // between the picture and the panel
constexpr int kRightMargin = 9; // right of the panel

} // namespace

MainWindow::MainWindow(RandomSource* random, MainWindowOptions options)
    : m_random(random), m_options(std::move(options)),
      m_preferences(std::make_unique<Preferences>(
          m_options.preferencesFile.isEmpty() ? Preferences::defaultFileName() : m_options.preferencesFile)) {
    m_language = new LanguageMenu(*m_preferences, m_options.language, this);
    m_document = new Document(this);
    m_files = new DocumentFiles(
        *m_document, *m_preferences, this,
        [this] {
            // A class test's record replaces the single student's totals.
            return TovmarDocument{{},
                                  m_scene->view().viewState(),
                                  m_test->classSession() ? std::nullopt : m_test->result(),
                                  m_test->classRecord()};
        },
        [this] {
            return m_test && m_test->classSession() ? m_test->classSession()->proposedFilePath() : QString();
        });

    auto* client = new QWidget(this);
    setCentralWidget(client);
    m_picture = new PictureWidget(client);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_panel = new ControlPanel(client);
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, kRightMargin, 0);
    row->setSpacing(kPanelGap);
    row->addWidget(m_picture, 1);
    row->addWidget(m_panel, 0, Qt::AlignTop);
    setTabOrder(m_picture, m_panel->firstButton());
    m_menus = new MainMenus(*this, *m_document, *m_preferences, *m_language, *m_panel,
                            m_options.view.value_or(m_preferences->viewKind()));
    new FocusReturn(this);
    connect(m_document, &Document::titleChanged, this, [this] { m_document->showTitle(this); });
    m_document->showTitle(this);

    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(kMinClientWidth, kMinClientHeight + menuHeight);
    move(192, 103);
    resize(kClientWidth, kClientHeight + menuHeight);
    // The picture has its size before the scene is made for it, shown or not.
    layout()->activate();
    row->activate();
    if (m_options.startAtOnce)
        start();
}

MainWindow::~MainWindow() {
    if (m_started)
        finish();
}

void MainWindow::start() {
    m_started = true;
    m_settings = std::make_unique<Settings>(m_options.settingsFile);
    m_instructionWindow =
        std::make_unique<InstructionWindow>(this, m_options.textFolder, languageCode(m_language->language()));
    placeSideBySide(this, m_instructionWindow.get());
    m_instructionWindow->show();
    m_instructionWindow->showText(SituationText::EnterPoints);
    m_document->construction() = Construction(solidOf(startShape(m_options, *m_preferences)));
    // The model's parts, made once; each new task or file is a new construction for them.
    Construction* construction = &m_document->construction();
    m_tutor = std::make_unique<Tutor>(construction);
    m_tutor->setTextSink(m_instructionWindow.get());
    m_tutor->generator().setRandom(m_random);
    m_tutor->generator().setTaskKinds(m_settings.get());
    m_scene =
        std::make_unique<Scene>(m_picture, m_panel->toolToggles(), m_instructionWindow.get(), construction);
    m_scene->setViewKind(m_menus->viewKind());
    m_scene->tools().setShowApparentCrossings(m_preferences->showApparentCrossings());
    m_scene->setDrawingOptions(drawingOptions(*m_preferences));
    m_scene->setSectionCompleteQuery(
        [this] { return m_tutor->hasThreePoints() && m_tutor->sectionComplete(); });
    m_modes = std::make_unique<InputModes>(*m_scene, *m_tutor, *m_document, *m_picture, *m_instructionWindow);
    m_test = std::make_unique<TestSession>(*m_document, *m_tutor, *m_instructionWindow, this);
    const WindowParts parts{*this,       *m_preferences,       *m_random, *m_document, *m_files, *m_picture,
                            *m_settings, *m_instructionWindow, *m_tutor,  *m_scene,    *m_modes, *m_test};
    m_flow = std::make_unique<TaskFlow>(parts);
    m_menus->attach(parts, *m_flow);
    connectModel();
    connectPanel();
    m_flow->followConstruction(true);
    if (m_settings->autoTaskOn())
        m_flow->generateTask();
    if (m_options.testMode)
        m_test->enter();
    updateStage();
}

// The parts that drive the construction release first; the settings are written.
void MainWindow::finish() {
    m_settings->saveReportingErrors();
    m_menus->detach();
    m_flow.reset();
    m_test.reset();
    m_modes.reset();
    m_scene.reset();
    m_tutor.reset();
    m_instructionWindow.reset();
    m_settings.reset();
    m_started = false;
}

bool MainWindow::openFile(const QString& path) {
    return m_started && m_flow->openFile(path);
}

// Every connection has the modes as its context: it ends with them at finish().
void MainWindow::connectModel() {
    InputModes* modes = m_modes.get();
    m_tutor->setCompletionHandler([this] {
        m_scene->tools().cancel(false);
        m_panel->setBuildingEnabled(false, false);
    });
    connect(m_picture, &PictureWidget::resized, modes, [this] { m_scene->resizeView(); });
    connect(modes, &InputModes::keyStopsEnded, this,
            [this](int direction) { focusNextPrevChild(direction > 0); });
    const auto taskSet = [this] {
        m_panel->setBuildingEnabled(true, !m_test->isOn());
        m_panel->setTaskEnabled(false);
        m_instructionWindow->showText(SituationText::TaskSet);
    };
    connect(modes, &InputModes::taskEntered, this, taskSet);
    connect(m_flow.get(), &TaskFlow::taskSet, modes, taskSet);
    connect(m_flow.get(), &TaskFlow::taskNotSet, modes, [this] { m_panel->setTaskEnabled(true); });
    connect(m_flow.get(), &TaskFlow::solidChanged, modes, [this] { showSolidNames(); });
    connect(m_flow.get(), &TaskFlow::stageChanged, modes, [this] { updateStage(); });
    connect(modes, &InputModes::toolClicked, m_test.get(), &TestSession::afterToolClick);
    connect(modes, &InputModes::replayToggled, this, [this] { updateStage(); });
    connect(m_test.get(), &TestSession::toggled, this, [this](bool on) {
        m_menus->action("testModeAction")->setChecked(on);
        updateStage();
    });
    connect(m_test.get(), &TestSession::endedEarly, this, [this] { m_scene->tools().cancel(true); });
    connect(m_document, &Document::actionEnded, modes, [this] { updateStage(); });
    connect(m_document, &Document::aboutToRestore, modes, [this] {
        m_scene->tools().cancel(false);
        m_scene->emphasize({});
    });
    connect(m_document, &Document::restored, modes,
            [this](bool solidChanged, const std::optional<ViewState>& view) {
                m_flow->followConstruction(solidChanged, view);
            });
    QUndoStack* history = m_document->undoStack();
    connect(history, &QUndoStack::indexChanged, m_test.get(), &TestSession::historyMoved);
    // After the stack's own connection, which enables the redo action whenever it can redo.
    connect(history, &QUndoStack::canRedoChanged, modes, [this] { updateStage(); });
    connect(m_menus->action("undoAction"), &QAction::triggered, m_test.get(), &TestSession::undoTriggered);
    connect(m_menus->action("redoAction"), &QAction::triggered, m_test.get(), &TestSession::redoTriggered);
    connect(m_panel, &ControlPanel::retranslated, modes, [this] { updateStage(); });
    connect(m_language, &LanguageMenu::languageChanged, modes,
            [this](Language language) { m_instructionWindow->setLanguage(languageCode(language)); });
    connect(m_files, &DocumentFiles::saved, m_test.get(), &TestSession::saved);
}

void MainWindow::connectPanel() {
    InputModes* modes = m_modes.get();
    TaskFlow* flow = m_flow.get();
    connect(m_panel, &ControlPanel::rotationStarted, modes,
            [this](Axis axis, int direction) { m_scene->view().startRotation(axis, direction); });
    connect(m_panel, &ControlPanel::rotationStopped, modes, [this] { m_scene->view().stopRotation(); });
    connect(m_panel, &ControlPanel::zoomStarted, modes,
            [this](int direction) { m_scene->view().startZoom(direction); });
    connect(m_panel, &ControlPanel::zoomStopped, modes, [this] { m_scene->view().stopZoom(); });
    connect(m_panel, &ControlPanel::normClicked, modes, [this] {
        m_scene->view().centerOrigin();
        m_scene->view().resetAxes();
        m_scene->redraw();
    });
    connect(m_panel, &ControlPanel::toolTriggered, modes, &InputModes::toolTriggered);
    connect(m_panel, &ControlPanel::adviceClicked, flow, [flow] { flow->solve(true); });
    connect(m_panel, &ControlPanel::solveAllClicked, flow, [flow] { flow->solve(false); });
    connect(m_panel, &ControlPanel::taskClicked, flow, &TaskFlow::setTask);
    connect(m_panel, &ControlPanel::newTaskClicked, flow, [flow] { flow->startNewTask(std::nullopt); });
}

// The instruction window belongs to this window and must not keep the program running without it; the
// settings are written when the window is released after the event loop ends.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_started && (!m_test->mayLeaveClassTest() || !m_files->maybeSave())) {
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

// A help key reaches the window only when its button is off (the section is done, the test is on): the step
// did nothing, so nothing stays emphasized as if it had.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (m_modes && m_panel->isHelpKey(QKeySequence(event->keyCombination())))
        m_modes->clearAdviceEmphasis();
    QMainWindow::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    // The language is set once before the menus exist.
    if (event->type() == QEvent::LanguageChange && m_menus) {
        m_menus->retranslate();
        showSolidNames();
        m_document->showTitle(this);
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::showSolidNames() {
    showSolid(m_document->construction(), m_menus->solidItems(), *m_panel, m_instructionWindow.get());
}

void MainWindow::updateStage() {
    const QUndoStack* history = m_document->undoStack();
    const MenuStage stage{m_modes->mode() == InputModes::Mode::Replay, m_tutor->hasThreePoints(),
                          m_test->stageChanged(), history->canUndo(), history->canRedo()};
    const TestSession::Limits& limits = stage.limits;
    m_panel->setBuildingEnabled(
        stage.taskSet && !m_tutor->sectionComplete() && !stage.replaying && limits.building, limits.help);
    m_panel->setTaskEnabled(!stage.taskSet && !stage.replaying && limits.newWork);
    m_panel->newTaskAction()->setEnabled(mayStartNewWork(stage));
    m_menus->setStage(stage);
    // The situation texts do not send the student to the help that a test has switched off.
    m_instructionWindow->hideLinesNaming(m_test->isOn() ? m_panel->helpCaptions() : QStringList());
}
