// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus, made from a table, and its keys: each item reaches one part of the window.
#include "app/main_window.h"

#include "app/class_test_dialog.h"
#include "app/control_panel.h"
#include "app/document.h"
#include "app/document_files.h"
#include "app/drawing_choice.h"
#include "app/input_modes.h"
#include "app/language_menu.h"
#include "app/menu_table.h"
#include "app/picture_export.h"
#include "app/task_flow.h"
#include "app/test_session.h"
#include "app/user_message.h"
#include "app/view_keys.h"
#include "app/worksheet_dialog.h"
#include "instructions/instruction_window.h"
#include "platform/hold_button.h"
#include "scene/scene.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace {
const char* const kFileMenu = QT_TRANSLATE_NOOP("MainWindow", "&Súbor");
const char* const kEditMenu = QT_TRANSLATE_NOOP("MainWindow", "Ú&pravy");
const char* const kViewMenu = QT_TRANSLATE_NOOP("MainWindow", "&Zobrazenie");

// The school's drawing, as a student copies it into a notebook; each switch also changes export and print.
struct DrawingSwitch {
    const char* text;
    const char* name;
    bool (Preferences::*get)() const;
    void (Preferences::*set)(bool);
};
constexpr DrawingSwitch kDrawingSwitches[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Popisy vrcholov a bodov"), "showNamesAction", &Preferences::showNames,
     &Preferences::setShowNames},
    {QT_TRANSLATE_NOOP("MainWindow", "Neviditeľné hrany čiarkovane"), "dashHiddenLinesAction",
     &Preferences::dashHiddenLines, &Preferences::setDashHiddenLines},
    {QT_TRANSLATE_NOOP("MainWindow", "Vyplniť rez"), "fillSectionAction", &Preferences::fillSection,
     &Preferences::setFillSection},
};
// Choosing a solid starts a new task on it; the checked item is the construction's solid, and a file's own
// solid is of none of them. The items that ask for the dimensions say so.
QActionGroup* addSolidItems(MenuTable& menus, const char* title,
                            const std::function<void(SolidKind)>& chosen) {
    QMenu* solids = menus.menu(title);
    auto* group = new QActionGroup(solids);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (SolidKind kind : solidKinds()) {
        QAction* action = solids->addAction(QString());
        action->setObjectName(QStringLiteral("solid_%1").arg(QLatin1String(kind->name)));
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, action, [chosen, kind] { chosen(kind); });
        menus.addExisting(title, {action}, [action, kind] {
            action->setText(kind->dimensionsAsked ? kind.menuText() + QChar(0x2026) : kind.menuText());
        });
    }
    return group;
}
// The menu names the step: "Späť: priamka" (the step's name in the language it was made in).
void addHistoryItems(MenuTable& menus, const char* title, QUndoStack* history, QObject* owner) {
    QAction* undo = history->createUndoAction(owner);
    QAction* redo = history->createRedoAction(owner);
    undo->setObjectName(QStringLiteral("undoAction"));
    redo->setObjectName(QStringLiteral("redoAction"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Set after the stack's own text, on each change of the step and of the language.
    const auto undoCaptions = [undo, redo, history] {
        const auto caption = [](const QString& prefix, const QString& step) {
            return step.isEmpty() ? prefix : prefix + QLatin1Char(' ') + step;
        };
        undo->setText(caption(MainWindow::tr("Späť:"), history->undoText()));
        redo->setText(caption(MainWindow::tr("Znova:"), history->redoText()));
    };
    menus.addExisting(title, {undo, redo}, undoCaptions);
    QObject::connect(history, &QUndoStack::undoTextChanged, &menus, undoCaptions);
    QObject::connect(history, &QUndoStack::redoTextChanged, &menus, undoCaptions);
}

// The options dialog over the instruction window's text of the options.
void showOptions(QWidget* parent, InstructionWindow& text, Settings& settings, bool onCube) {
    const SituationText remembered = text.currentText();
    text.showText(SituationText::Options);
    {
        OptionsDialog dialog(parent);
        dialog.setOnCube(onCube);
        dialog.loadSettings(settings);
        if (dialog.exec() == QDialog::Accepted)
            dialog.storeSettings(settings);
    }
    text.showText(remembered);
}

// The test for a class, written where the teacher chooses; the teacher is told how the students get it.
void writeClassTest(QWidget* parent, Preferences& preferences, RandomSource& random, const QString& folder,
                    TextSink& text) {
    const QString path = makeClassTestWithDialog(parent, preferences, random, folder);
    if (path.isEmpty())
        return;
    preferences.rememberFile(Preferences::FolderKind::Construction, path);
    showMessage(
        text, MainWindow::tr("Test pre triedu je uložený v súbore „%1“.").arg(QDir::toNativeSeparators(path)),
        MainWindow::tr("Žiaci ho otvoria príkazom Súbor → Otvoriť… a výsledok uložia vedľa neho."));
}

// The keys held on the window turn and zoom as holding the panel's buttons does; Home is NORM.
void bindViewKeys(ViewKeys& keys, const ControlPanel& panel) {
    using Turn = ControlPanel::Turn;
    const std::pair<int, HoldButton*> holds[] = {
        {Qt::Key_Up, panel.rotateButton(Axis::X, Turn::Anticlockwise)},
        {Qt::Key_Down, panel.rotateButton(Axis::X, Turn::Clockwise)},
        {Qt::Key_PageUp, panel.rotateButton(Axis::Y, Turn::Anticlockwise)},
        {Qt::Key_PageDown, panel.rotateButton(Axis::Y, Turn::Clockwise)},
        {Qt::Key_Left, panel.rotateButton(Axis::Z, Turn::Anticlockwise)},
        {Qt::Key_Right, panel.rotateButton(Axis::Z, Turn::Clockwise)},
        {Qt::Key_Plus, panel.zoomButton(1)},
        {Qt::Key_Equal, panel.zoomButton(1)}, // "+" unshifted on many layouts
        {Qt::Key_Minus, panel.zoomButton(-1)},
    };
    for (const auto& [key, button] : holds)
        keys.addHold(key, button);
    keys.addClick(Qt::Key_Home, panel.normButton());
}
} // namespace

void MainWindow::createMenus() {
    m_menus = new MenuTable(menuBar(), "MainWindow");
    const auto export_ = [this](bool) {
        const QString path = exportPictureWithDialog(this, *m_scene, *m_tutor,
                                                     m_files->startFolder(Preferences::FolderKind::Export));
        m_preferences->rememberFile(Preferences::FolderKind::Export, path);
    };
    const auto worksheet = [this](bool) {
        makeWorksheetWithDialog(this, *m_preferences, *m_random,
                                m_files->startFolder(Preferences::FolderKind::Export));
    };
    const auto classTest = [this](bool) {
        writeClassTest(this, *m_preferences, *m_random,
                       m_files->startFolder(Preferences::FolderKind::Construction), *m_instructionWindow);
    };
    // The student's test: on at once, off only after a question.
    const auto test = [this](bool on) {
        if (on ? m_files->maybeSave() : m_test->askToLeave()) {
            if (on) {
                m_modes->endReplay(); // it may be showing the solver's steps
                m_test->enter();
            }
            return;
        }
        m_menus->action("testModeAction")->setChecked(!on);
    };
    m_menus->add({
        {kFileMenu, QT_TR_NOOP("Otvoriť…"), "openAction", QKeySequence::Open,
         [this](bool) {
             if (const QString path = m_files->maybeSave() ? m_files->askOpenPath() : QString();
                 !path.isEmpty())
                 openFile(path);
         }},
        {kFileMenu, QT_TR_NOOP("Uložiť"), "saveAction", QKeySequence::Save,
         [this](bool) { m_files->save(); }},
        {kFileMenu, QT_TR_NOOP("Uložiť ako…"), "saveAsAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [this](bool) { m_files->saveWithDialog(); }},
        {kFileMenu, QT_TR_NOOP("Uložiť len zadanie…"), "saveTaskAction", QKeySequence(),
         [this](bool) { m_files->saveTaskWithDialog(); }},
        {kFileMenu, nullptr},
        {kFileMenu, QT_TR_NOOP("Exportovať obrázok…"), "exportAction", QKeySequence(Qt::CTRL | Qt::Key_E),
         export_},
        {kFileMenu, QT_TR_NOOP("Tlačiť…"), "printAction", QKeySequence(Qt::CTRL | Qt::Key_P),
         [this](bool) { printWithDialog(this, *m_scene, *m_tutor); }},
        {kFileMenu, QT_TR_NOOP("Pracovný list…"), "worksheetAction", {}, worksheet},
        {kFileMenu, QT_TR_NOOP("Test pre triedu…"), "classTestAction", {}, classTest},
        {kFileMenu, QT_TR_NOOP("Výsledky triedy…"), "classResultsAction", QKeySequence(),
         [this](bool) { m_flow->showClassResults(); }},
        {kFileMenu, nullptr},
        {kFileMenu, QT_TR_NOOP("Prehrať postup"), "replayAction", QKeySequence(Qt::Key_F5),
         [this](bool) { m_modes->toggleReplay(); }},
        {kFileMenu, QT_TR_NOOP("Test"), "testModeAction", {}, test, true},
        {kFileMenu, nullptr},
        {kFileMenu, QT_TR_NOOP("Koniec"), "quitAction", QKeySequence(Qt::CTRL | Qt::Key_Q),
         [this](bool) { close(); }},
    });
    createEditAndViewMenus();
}

void MainWindow::createEditAndViewMenus() {
    addHistoryItems(*m_menus, kEditMenu, m_document->undoStack(), this);

    // The default view that NORM returns to: the school's oblique projection or the program's turned one.
    // Off by default: telling a real crossing from an apparent one is what the student is to work out.
    std::vector<MenuItem> view{
        {kViewMenu,
         QT_TR_NOOP("Školský pohľad"),
         "schoolViewAction",
         {},
         [this](bool) { setViewKind(ViewKind::School); },
         true},
        {kViewMenu,
         QT_TR_NOOP("Otočený pohľad"),
         "turnedViewAction",
         {},
         [this](bool) { setViewKind(ViewKind::Turned); },
         true},
        {kViewMenu, nullptr},
        {kViewMenu,
         QT_TR_NOOP("Ukazovať zdanlivé priesečníky"),
         "showApparentCrossingsAction",
         {},
         [this](bool on) {
             m_preferences->setShowApparentCrossings(on);
             m_scene->tools().setShowApparentCrossings(on);
             m_picture->setToolTip(m_scene->tools().previewToolTip());
         },
         true},
        {kViewMenu, nullptr},
    };
    for (const DrawingSwitch& s : kDrawingSwitches)
        view.push_back({kViewMenu,
                        s.text,
                        s.name,
                        {},
                        [this, s](bool on) {
                            (m_preferences.get()->*s.set)(on);
                            m_scene->setDrawingOptions(drawingOptions(*m_preferences));
                            m_scene->redraw();
                        },
                        true});
    m_menus->add(view);
    m_menus->action("schoolViewAction")->setData(int(ViewKind::School));
    m_menus->action("turnedViewAction")->setData(int(ViewKind::Turned));
    for (const char* name : {"schoolViewAction", "turnedViewAction"})
        m_menus->action(name)->setChecked(m_menus->action(name)->data().toInt() == int(m_viewKind));
    m_menus->action("showApparentCrossingsAction")->setChecked(m_preferences->showApparentCrossings());
    for (const DrawingSwitch& s : kDrawingSwitches)
        m_menus->action(s.name)->setChecked((m_preferences.get()->*s.get)());
    m_solidGroup =
        addSolidItems(*m_menus, kSolidMenu, [this](SolidKind kind) { m_flow->startNewTask(kind); });
    m_language->fill(m_menus->menu(QT_TR_NOOP("&Jazyk")));
    m_menus->add({{nullptr, QT_TR_NOOP("&Možnosti"), "optionsAction", {}, [this](bool) {
                       showOptions(this, *m_instructionWindow, *m_settings,
                                   m_document->construction().solidKind() == SolidKind());
                   }}});
}

// The keys of the view (held like its buttons), of the active tool, of the menus, of the help and of the
// replay; the buttons' own keys are set with their hints. While the replay runs, its keys (arrows, PgUp,
// PgDn, Home, End, Esc) are its own.
void MainWindow::createKeys() {
    m_viewKeys =
        new ViewKeys(this, [this] { return !m_modes || m_modes->mode() != InputModes::Mode::Replay; });
    bindViewKeys(*m_viewKeys, *m_panel);

    const auto replaying = [this] { return m_modes && m_modes->replayStep(); };
    const auto replayKey = [this, replaying](auto step) {
        return [this, replaying, step](bool) {
            if (replaying())
                m_modes->showReplayStep(step(*m_modes->replayStep()));
        };
    };
    m_menus->addKeys(this,
                     {
                         // Esc, but not during the replay: its Esc ends it.
                         {"cancelToolAction", {Qt::Key_Escape}, [this](bool) { m_modes->escape(); }, true},
                         // Menus open from the keyboard as on other desktops: F10 opens the first one.
                         {"menuBarAction",
                          {Qt::Key_F10},
                          [this](bool) { menuBar()->setActiveAction(menuBar()->actions().value(0)); },
                          true},
                         {"replayForwardAction",
                          {Qt::Key_Right, Qt::Key_Space, Qt::Key_PageDown},
                          replayKey([](int step) { return step + 1; }),
                          false},
                         {"replayBackAction",
                          {Qt::Key_Left, Qt::Key_PageUp},
                          replayKey([](int step) { return step - 1; }),
                          false},
                         {"replayFirstAction", {Qt::Key_Home}, replayKey([](int) { return 0; }), false},
                         {"replayLastAction",
                          {Qt::Key_End},
                          replayKey([this](int) { return int(m_document->construction().steps().size()); }),
                          false},
                         {"replayEndAction",
                          {Qt::Key_Escape},
                          [this, replaying](bool) {
                              if (replaying())
                                  m_modes->endReplay();
                          },
                          false},
                     });
    // From the instruction window too.
    QAction* help = m_menus->addKeys(this, {{"generalHelpAction",
                                             {Qt::Key_F1},
                                             [this](bool) {
                                                 if (m_instructionWindow)
                                                     m_instructionWindow->showGeneral();
                                             },
                                             true}});
    help->setShortcutContext(Qt::ApplicationShortcut);
}
