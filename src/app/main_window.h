// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: picture area, the right-hand panel of buttons, the menu, and the routing of every action
// to the scene, the cube, the instruction window and the settings.
#pragma once

#include "app/document.h"
#include "app/language.h"
#include "construction/construction.h"
#include "construction/test_counter.h"
#include "scene/key_stops.h"
#include "scene/school_drawing.h"
#include "scene/view_state.h"
#include "settings/preferences.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ClassSession;
class ClientArea;
class Tutor;
class HoldButton;
class InstructionWindow;
class PictureWidget;
class QAction;
class QFrame;
class QPushButton;
class QToolButton;
class RandomSource;
class ResultsDialog;
class Scene;
class Settings;
class ActionToggle;
class QActionGroup;
class ViewKeys;
enum class SituationText;
enum class Axis;

struct MainWindowOptions {
    QString settingsFile = QStringLiteral("Tovmar.ini");
    QString textFolder;      // empty: the current folder, then the program's own folders
    QString preferencesFile; // empty: Preferences::defaultFileName()
    bool startAtOnce = true; // tests may call start() themselves
    // --solid: this run starts on it instead of the solid chosen last, which stays remembered.
    std::optional<SolidKind> solid;
    // --view: this run's default view instead of the one chosen last, which stays remembered.
    std::optional<ViewKind> view;
    // --test: the run starts in test mode.
    bool testMode = false;
    // --lang: this run's language, remembered as the user's choice; else the one chosen last, else the
    // environment's.
    std::optional<Language> language;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // random: the program's generator, kept by reference.
    explicit MainWindow(RandomSource* random, MainWindowOptions options = {});
    ~MainWindow() override;

    // Creates the settings, the instruction window, the scene and the cube, draws, and sets an automatic
    // task; finish() releases them again (writing the settings).
    // Switches every caption, hint and the instruction texts at once and remembers the choice.
    void setLanguage(Language language);
    Language language() const { return m_language->language(); }

    void start();
    void finish();

    // The default view that NORM and a new solid give, remembered as the user's choice; the picture shows it
    // at once.
    void setViewKind(ViewKind kind);
    ViewKind viewKind() const { return m_viewKind; }

    // What the window drives; null before start() and after finish().
    Scene* scene() const { return m_scene.get(); }
    Tutor* cube() const { return m_tutor.get(); }
    InstructionWindow* instructionWindow() const { return m_instructionWindow.get(); }
    const Settings* settings() const { return m_settings.get(); }
    const Construction& construction() const { return m_document->construction(); }
    QUndoStack* undoStack() { return m_document->undoStack(); }

    // Opens a saved construction in place of the one on screen (asking nothing); a refused file is reported
    // to the user, names the file and the reason, and leaves the work on screen as it was.
    bool openFile(const QString& path);
    // The whole construction and the view; the file becomes the one the construction belongs to.
    bool saveFile(const QString& path);
    // Only the three given points, for a class; the construction on screen stays as it was.
    bool saveTaskFile(const QString& path);
    // The file the construction belongs to; empty for a new task, which is saved under a name asked for.
    QString filePath() const { return m_document->filePath(); }
    // Holds a step of the user's that is in no file: changed since it was opened or saved, or never saved.
    // The automatic task at start is not the user's work.
    // A new task that nobody has worked on yet is not modified either.
    bool isModified() const { return m_document->isModified(); }
    Preferences* preferences() const { return m_preferences.get(); }

    // The replay of the construction step by step (0: the given points alone).
    bool isReplaying() const { return m_replayStep.has_value(); }
    std::optional<int> replayStep() const { return m_replayStep; }

    // The student's test: "Poraď" and "Urob celý" are off, refused and undone marks are counted.
    bool isTestMode() const { return m_testMode; }
    // What a save would write: the running test's result (so far), or that of a finished test or of the
    // opened file while the construction is still the one it was counted on.
    std::optional<TestResult> testResult() const;
    // The student's class test, running or ended, while its construction is on screen; null otherwise.
    const ClassSession* classSession() const { return m_classSession.get(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createControls();
    void createMenus();
    void createKeys();
    // After an undo, a redo or an opened file: the buttons, the text and the picture follow the construction.
    void followConstruction(bool solidChanged);
    void updateStage();
    // The school's drawing as the "Zobrazenie" menu sets it.
    DrawingOptions drawingOptions() const;
    // Asks whether to save a modified construction; false when the user cancels.
    bool maybeSave();
    // The save dialog; false when the user cancels it or the file cannot be written.
    bool saveWithDialog();
    // Where a file dialog of this kind starts: the folder last used, else the user's documents.
    QString startFolder(Preferences::FolderKind kind) const;
    // Menus open from the keyboard as on other desktops: F10 opens the first one.
    void openMenuBar();
    // Esc: a finished message is closed first, as its "Zrušiť" does, then the active tool.
    void onEscape();
    void newScene(const Construction& construction);
    // A construction of its own in place of the one on screen: no history, the file it belongs to (or none).
    void showDocument(const Construction& construction, const QString& filePath,
                      const std::optional<ViewState>& view = std::nullopt);
    void onOpenTriggered();
    void onSaveTriggered();
    void onSaveAsTriggered();
    void onSaveTaskTriggered();
    void toggleReplay();
    void showReplayStep(int step);
    void endReplay();
    void layoutPanel(int clientWidth, int clientHeight);
    // Sets captions now and again whenever the language changes.
    void translated(std::function<void()> setCaptions);
    void changeEvent(QEvent* event) override;
    Language initialLanguage() const;
    void placeOnScreen();
    void createSceneAndCube();
    void enableTaskControls();
    void disableTools();
    void showText(SituationText text);
    void message(const QString& line1, const QString& line2 = QString());

    void pictureClicked(Qt::MouseButton button, int x, int y);
    // Shows what a left click at (x, y) would pick; (-1, -1): the pointer left the picture.
    void pictureMoved(int x, int y);
    // Tab and Shift+Tab on the picture: the next or previous place that a click would pick now, previewed;
    // false when there is none.
    bool stepKeyStop(int direction);
    // Enter or Space on the picture: a click at the place the keys stepped to, while its preview shows.
    void pickKeyStop();
    void clearAdviceEmphasis();
    void pictureResized();
    void startRotation(Axis axis, int direction);
    void stopRotation();
    void startZoom(int direction);
    void stopZoom();
    void onNormClicked();
    // A tool's button pressed or released by the user (tool: index in m_toolActions).
    void onToolTriggered(int tool, bool on);
    // The buttons that construct (the three tools, "Poraď", "Urob celý").
    void setBuildingEnabled(bool enabled);
    void onAdviceClicked();
    void onSolveAllClicked();
    void onNewCubeClicked();
    // A new task on this solid, one undoable step named after the solid.
    void startNewTask(std::shared_ptr<const Solid> solid);
    // The menu's "Teleso": the cuboid asks for its lengths first.
    void onSolidChosen(SolidKind kind);
    // The menu's item and the new-task button follow the construction's solid.
    void updateSolidControls();
    void setNewTaskCaption(const QString& caption, const QString& hint);
    // The solid a run starts on: --solid, else the one chosen last.
    SolidShape startShape() const;
    void onTaskClicked();
    // False when no task kind is enabled.
    bool generateTask();
    void onOptionsTriggered();

    // Test mode (main_window_test.cpp).
    void connectTestMode();
    // "Súbor → Test": on enters at once, off asks first and stays on when the user says no.
    void onTestTriggered(bool on);
    void enterTestMode();
    bool askLeaveTest();
    void leaveTestMode();
    // The situation texts do not send the student to the help that the test has switched off.
    void hideHelpInTexts();
    // A new task or file: the counts start again.
    void restartTest();
    // What test mode changes of updateStage(): the replay and the redo that would show the solver's steps are
    // off, and the clock starts once the task is set.
    void applyTestLimits();
    bool redoShowsSolverSteps() const;
    // The undo stack moved to index: an undo that took back a marked point is counted.
    void onHistoryMoved(int index);
    // After a click that completed the section: the result is final and shown.
    void finishTestIfComplete();
    void showTestSummary(const TestResult& result);
    // The test's result now, with the solver's steps that were in the construction when it began.
    TestResult currentTestResult() const;

    // The class test (main_window_class_test.cpp).
    void connectClassTest();
    // The teacher: "Test pre triedu…" writes a test, "Výsledky triedy…" shows a class's results.
    void onClassTestTriggered();
    void onClassResultsTriggered();
    static bool isClassTestFile(const QString& path);
    // The student opens a test: the name is asked, the test mode starts with the student's task. False when
    // the file is refused or the student cancels.
    bool startClassTest(const QString& path);
    // After a click on the picture that the tutor may have changed the construction by.
    void afterTestAction(const Construction& before, bool stepRecorded);
    void onMarkRefused();
    // What a class test changes of updateStage(): while it runs no new task, solid, file, worksheet or other
    // test; once it has ended the construction stays as it was recorded.
    void applyClassTestLimits();
    // Before the window closes: a running class test may end only early, on the student's word.
    bool mayLeaveClassTest();
    void endClassTestEarly();
    void finishClassTest();
    // The record a save writes: the session's, or an opened result's while the construction is unchanged.
    QJsonObject classRecordToSave() const;
    // What an opened result file is worth, checked against its test in the file's folder.
    void showClassResultSummary(const QString& path);

    RandomSource* m_random;
    MainWindowOptions m_options;
    bool m_started = false;

    // The program's model, released by finish() in this order after the settings and the instruction window.
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<LanguageSwitch> m_language; // after the preferences, which it reads
    std::vector<std::function<void()>> m_captions;
    QActionGroup* m_languageGroup = nullptr;
    QActionGroup* m_viewKindGroup = nullptr;
    ViewKind m_viewKind = ViewKind::School;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<InstructionWindow> m_instructionWindow;
    Document* m_document; // the construction, its file and its history
    std::unique_ptr<Tutor> m_tutor;
    std::unique_ptr<Scene> m_scene;

    // Controls, owned by the window (Qt parent).
    ClientArea* m_client = nullptr;
    PictureWidget* m_picture = nullptr;
    HoldButton* m_rotateButtons[3][2] = {}; // axis x, y, z; anticlockwise, clockwise
    HoldButton* m_zoomInButton = nullptr;
    HoldButton* m_zoomOutButton = nullptr;
    QPushButton* m_normButton = nullptr;
    QFrame* m_toolDivider = nullptr;
    QFrame* m_solverDivider = nullptr;
    QFrame* m_taskDivider = nullptr;
    QToolButton* m_lineToolButton = nullptr;
    QToolButton* m_parallelToolButton = nullptr;
    QToolButton* m_markToolButton = nullptr;
    // Line, parallel, mark: checkable, exclusive, all may be up; the scene's tools raise them through the
    // toggles when a tool ends.
    std::array<QAction*, 3> m_toolActions{};
    std::vector<std::unique_ptr<ActionToggle>> m_toolToggles;
    QToolButton* m_adviceButton = nullptr;
    QToolButton* m_solveAllButton = nullptr;
    QToolButton* m_newCubeButton = nullptr;
    QAction* m_newTaskAction = nullptr; // the new-task button's action: its caption names the solid
    std::vector<std::pair<SolidKind, QAction*>>
        m_solidActions; // the menu's items, in the order of solidKinds()
    QActionGroup* m_solidGroup = nullptr;
    QToolButton* m_taskButton = nullptr;
    QAction* m_optionsAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_replayAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_showApparentCrossingsAction = nullptr;
    std::vector<QAction*> m_replayKeys;    // active only during the replay
    QAction* m_cancelToolAction = nullptr; // Esc, but not during the replay: its Esc ends it
    ViewKeys* m_viewKeys = nullptr;
    std::optional<KeyStop> m_keyStop; // where the keys stepped last: the next step goes on from there

    std::optional<int> m_replayStep;

    QAction* m_testAction = nullptr;
    bool m_testMode = false;
    TestCounter m_test;
    QElapsedTimer m_testClock; // milliseconds for the counter, from the window's creation
    int m_historyIndex = 0;    // the undo stack's index before its last move
    // A finished test's result, or an opened file's, and the construction it belongs to.
    std::optional<TestResult> m_keptTestResult;
    Construction m_keptTestConstruction;
    // An opened file's class test record, belonging to m_keptTestConstruction.
    QJsonObject m_keptClassRecord;
    std::unique_ptr<ClassSession> m_classSession;
    ResultsDialog* m_resultsDialog = nullptr; // made at its first use, owned by the window
    QAction* m_worksheetAction = nullptr;
    QAction* m_classTestAction = nullptr;
    QAction* m_classResultsAction = nullptr;
};
