// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menus.h"

#include "app/control_panel.h"
#include "app/document.h"
#include "app/input_modes.h"
#include "app/language_menu.h"
#include "app/view_keys.h"
#include "platform/hold_button.h"
#include "scene/scene.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

// Builds the menu bar and the window's keys once, in the constructor, then only enables, checks or
// relabels them. Row items and solids look at m_reach at the moment they are triggered, so they
// exist from the start but act only between attach() and detach(); undo and redo go straight to
// the undo stack instead. Items are found again by name through m_table, which also renews the
// captions when the language changes. The owner pushes the stage of the work in through
// setStage(), and the construction order matters because later steps look up items made by earlier
// ones.
MainMenus::MainMenus(QMainWindow& window, Document& document, Preferences& preferences,
                     LanguageMenu& languages, const ControlPanel& panel, ViewKind viewKind)
    : QObject(&window), m_preferences(preferences), m_table(new MenuTable(window.menuBar(), "MainWindow")),
      m_viewKind(viewKind) {
    // The returned menus are dropped: asking for them here, before any row is added, settles their
    // order on the bar.
    for (const char* title : {kFileMenu, kEditMenu, kViewMenu, kSolidMenu, kLanguageMenu})
        m_table->menu(title);
    addRows(menuRows());
    // Looks up the two view items by name, so the rows that make them must already be in the
    // table.
    showViewKind();
    addHistoryItems(document.undoStack());
    addRows(editMenuRows());
    addSolidItems();
    languages.fill(m_table->menu(kLanguageMenu));
    for (const KeyRow& row : keyRows()) {
        m_table->addKeys(&window, {row.key});
        connectRow(row.key.name, row.triggered);
    }
    // From the instruction window too, where the help and the hints are read.
    for (const char* name : {"generalHelpAction", "hintAction"})
        action(name)->setShortcutContext(Qt::ApplicationShortcut);
    addViewKeys(window, panel);
}

MainMenus::~MainMenus() = default;

void MainMenus::attach(const WindowParts& parts, TaskFlow& flow) {
    // A second attach() replaces the earlier reach, so the window can start again after it has
    // finished.
    m_reach.emplace(MenuReach{parts, flow, *this});
}

void MainMenus::detach() {
    // Has to happen before the flow and the scene are released, as MainWindow::finish() does; an
    // item triggered later then finds no reach and does nothing.
    m_reach.reset();
}

QAction* MainMenus::action(const char* name) const {
    return m_table->action(name);
}

void MainMenus::addRows(const std::vector<MenuRow>& rows) {
    for (const MenuRow& row : rows) {
        m_table->add({row.item});
        if (!row.item.text)
            continue;
        connectRow(row.item.name, row.triggered);
        // setChecked() does not emit triggered, so restoring the remembered state does not run the
        // handler connected just above.
        if (row.remembered)
            action(row.item.name)->setChecked((m_preferences.*row.remembered)());
    }
}

void MainMenus::connectRow(const char* name, const MenuHandler& triggered) {
    // The handler is captured by value because the table of rows may be gone by the time the item
    // is used.
    connect(action(name), &QAction::triggered, this, [this, triggered](bool on) {
        if (m_reach)
            triggered(*m_reach, on);
    });
}

void MainMenus::setViewKind(ViewKind kind) {
    m_preferences.setViewKind(kind);
    m_viewKind = kind;
    showViewKind();
    // Without a scene the choice is still remembered and checked; MainWindow::start() passes
    // viewKind() to the scene it makes.
    if (!m_reach)
        return;
    Scene& scene = m_reach->parts.scene;
    scene.setViewKind(kind);
    scene.fitViewToSolid();
    scene.redraw();
}

void MainMenus::showViewKind() {
    // Both marks are set from m_viewKind, so setting the kind already chosen also restores its
    // mark: School gives true here and false on the next line.
    action("schoolViewAction")->setChecked(m_viewKind == ViewKind::School);
    action("turnedViewAction")->setChecked(m_viewKind == ViewKind::Turned);
}

void MainMenus::setStage(const MenuStage& stage) {
    // Disabling the group disables all the solids in one call.
    m_solidItems->setEnabled(mayStartNewWork(stage));
    for (const StageRule& rule : stageRules())
        action(rule.name)->setEnabled(rule.enabled(stage));
}

void MainMenus::retranslate() {
    m_table->retranslate();
}

// The menu names the step: "Späť: priamka" (the step's name in the language it was made in).
void MainMenus::addHistoryItems(QUndoStack* history) {
    // These actions follow the stack's own ability to undo and redo and call it directly, so they
    // do not depend on m_reach.
    QAction* undo = history->createUndoAction(this);
    QAction* redo = history->createRedoAction(this);
    undo->setObjectName(QStringLiteral("undoAction"));
    redo->setObjectName(QStringLiteral("redoAction"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Set after the stack's own text, on each change of the step and of the language.
    const auto captions = [undo, redo, history] {
        const auto caption = [](const QString& prefix, const QString& step) {
            // With nothing to undo the step is empty and the item reads "Späť:", with no trailing
            // space.
            return step.isEmpty() ? prefix : prefix + QLatin1Char(' ') + step;
        };
        undo->setText(caption(QCoreApplication::translate("MainWindow", "Späť:"), history->undoText()));
        redo->setText(caption(QCoreApplication::translate("MainWindow", "Znova:"), history->redoText()));
    };
    m_table->addExisting(kEditMenu, {undo, redo}, captions);
    // Qt calls slots in the order they were connected. The actions connected themselves to the
    // stack when they were created, so this caption comes second and replaces theirs.
    connect(history, &QUndoStack::undoTextChanged, m_table, captions);
    connect(history, &QUndoStack::redoTextChanged, m_table, captions);
}

// Choosing a solid starts a new task on it; the checked item is the construction's solid, and a file's own
// solid is of none of them. The items that ask for the dimensions say so.
void MainMenus::addSolidItems() {
    QMenu* solids = m_table->menu(kSolidMenu);
    m_solidItems = new QActionGroup(solids);
    // Plain exclusivity would not let the last checked item be cleared, which a solid outside this
    // list needs.
    m_solidItems->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (SolidKind kind : solidKinds()) {
        // The text is empty here because the caption function below supplies it, in the language
        // of the moment.
        QAction* action = solids->addAction(QString());
        action->setObjectName(QStringLiteral("solid_%1").arg(QLatin1String(kind->name)));
        action->setCheckable(true);
        m_solidItems->addAction(action);
        connect(action, &QAction::triggered, this, [this, kind] {
            if (m_reach)
                m_reach->flow.startNewTask(kind);
        });
        m_table->addExisting(kSolidMenu, {action}, [action, kind] {
            action->setText(kind->dimensionsAsked ? kind.menuText() + QChar(0x2026) : kind.menuText());
        });
    }
}

// The keys held on the window turn and zoom as holding the panel's buttons does; Home is NORM. The replay
// owns some of them while it runs.
void MainMenus::addViewKeys(QMainWindow& window, const ControlPanel& panel) {
    // The condition is evaluated later, not now: nothing is attached while the constructor runs.
    // Without a reach it gives true, in a replay false.
    m_viewKeys = new ViewKeys(
        &window, [this] { return !m_reach || m_reach->parts.modes.mode() != InputModes::Mode::Replay; });
    using Turn = ControlPanel::Turn;
    // The buttons are taken from the panel here, so the panel must be complete before the menus
    // are made.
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
        m_viewKeys->addHold(key, button);
    m_viewKeys->addClick(Qt::Key_Home, panel.normButton());
}
