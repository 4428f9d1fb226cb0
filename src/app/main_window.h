// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the picture and the panel, the menus, and the wiring of each to the document, the input
// modes, the test session, the task flow, the scene, the tutor, the instruction window and the settings.
#pragma once

#include "app/language.h"
#include "construction/construction.h"
#include "geometry/default_view.h"
#include "settings/preferences.h"

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

class ControlPanel;
class Document;
class DocumentFiles;
class InputModes;
class InstructionWindow;
class LanguageMenu;
class MainMenus;
class PictureWidget;
class RandomSource;
class Scene;
class Settings;
class TaskFlow;
class TestSession;
class Tutor;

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

    // The language switch: every caption, hint and the instruction texts change at once.
    LanguageMenu& languages() const { return *m_language; }
    // Creates the settings, the instruction window, the scene, the tutor, the modes, the test session and the
    // task flow, draws, and sets an automatic task; finish() writes the settings and releases them again.
    void start();
    void finish();

    Document& document() const { return *m_document; }
    DocumentFiles& files() const { return *m_files; }
    // What the window drives; null before start() and after finish().
    Scene* scene() const { return m_scene.get(); }
    Tutor* tutor() const { return m_tutor.get(); }
    InputModes* modes() const { return m_modes.get(); }
    TestSession* test() const { return m_test.get(); }
    InstructionWindow* instructionWindow() const { return m_instructionWindow.get(); }
    const Settings* settings() const { return m_settings.get(); }

    // Opens a saved construction or a class test in place of the one on screen (asking nothing); a refused
    // file is reported to the user, names the file and the reason, and leaves the work on screen as it was.
    bool openFile(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // What the model's parts hear from the picture, the panel and each other.
    void connectPanel();
    void connectModel();
    // The enabled state of every button follows from the construction, the replay and the test.
    void updateStage();
    // The menu's item, the new-task button and the instruction texts name the construction's solid.
    void showSolidNames();

    RandomSource* m_random;
    MainWindowOptions m_options;

    bool m_started = false;
    // Released in the reverse order: the flow, the modes and the session before the scene and the tutor they
    // drive.
    std::unique_ptr<Preferences> m_preferences;
    LanguageMenu* m_language = nullptr; // after the preferences, which it reads
    Document* m_document = nullptr;
    DocumentFiles* m_files = nullptr;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<InstructionWindow> m_instructionWindow;
    std::unique_ptr<Tutor> m_tutor;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<InputModes> m_modes;
    std::unique_ptr<TestSession> m_test;
    std::unique_ptr<TaskFlow> m_flow;

    // Controls, owned by the window (Qt parent).
    PictureWidget* m_picture = nullptr;
    ControlPanel* m_panel = nullptr;
    MainMenus* m_menus = nullptr;
};
