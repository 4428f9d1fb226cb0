// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menu_items.h"

#include "app/class_test_dialog.h"
#include "app/document.h"
#include "app/document_files.h"
#include "app/drawing_choice.h"
#include "app/input_modes.h"
#include "app/main_menus.h"
#include "app/picture_export.h"
#include "app/task_flow.h"
#include "app/user_message.h"
#include "app/worksheet_dialog.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>

namespace {
// The school's drawing, as a student copies it into a notebook; each switch also changes export and print.
struct DrawingSwitch {
    // The Slovak source text, only marked for translation by QT_TRANSLATE_NOOP; it is not yet
    // translated here.
    const char* text;
    const char* name;
    // Gives the row its state at first, while set below stores each later change; the two must
    // belong to the same preference.
    bool (Preferences::*get)() const;
    void (Preferences::*set)(bool);
};
// viewMenuRows() appends one row for each entry, in this order, so a new switch needs only an
// entry here.
constexpr DrawingSwitch kDrawingSwitches[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Popisy vrcholov a bodov"), "showNamesAction", &Preferences::showNames,
     &Preferences::setShowNames},
    {QT_TRANSLATE_NOOP("MainWindow", "Neviditeľné hrany čiarkovane"), "dashHiddenLinesAction",
     &Preferences::dashHiddenLines, &Preferences::setDashHiddenLines},
    {QT_TRANSLATE_NOOP("MainWindow", "Vyplniť rez"), "fillSectionAction", &Preferences::fillSection,
     &Preferences::setFillSection},
};

// A false from maybeSave() skips the file dialog and leaves the path empty, just as a dialog
// without a choice does; either way the current construction stays.
void openItem(const MenuReach& r, bool) {
    if (const QString path = r.parts.files.maybeSave() ? r.parts.files.askOpenPath() : QString();
        !path.isEmpty())
        r.flow.openFile(path);
}

void exportItem(const MenuReach& r, bool) {
    const WindowParts& p = r.parts;
    const QString path = exportPictureWithDialog(&p.window, p.scene, p.tutor,
                                                 p.files.startFolder(Preferences::FolderKind::Export));
    p.preferences.rememberFile(Preferences::FolderKind::Export, path);
}

// Starts in the folder kind that the picture export uses, not the one of the constructions.
void worksheetItem(const MenuReach& r, bool) {
    const WindowParts& p = r.parts;
    makeWorksheetWithDialog(&p.window, p.preferences, p.random,
                            p.files.startFolder(Preferences::FolderKind::Export));
}

// The test for a class, written where the teacher chooses; the teacher is told how the students get it.
void classTestItem(const MenuReach& r, bool) {
    const WindowParts& p = r.parts;
    const QString path = makeClassTestWithDialog(&p.window, p.preferences, p.random,
                                                 p.files.startFolder(Preferences::FolderKind::Construction));
    // Without a path there is no file to tell about: no folder is remembered and no message shown.
    if (path.isEmpty())
        return;
    p.preferences.rememberFile(Preferences::FolderKind::Construction, path);
    showMessage(
        p.text,
        QCoreApplication::translate("MainWindow", "Test pre triedu je uložený v súbore „%1“.")
            .arg(QDir::toNativeSeparators(path)),
        QCoreApplication::translate(
            "MainWindow", "Žiaci ho otvoria príkazom Súbor → Otvoriť… a výsledok uložia vedľa neho."));
}

// The student's test: on at once, off only after a question.
void testModeItem(const MenuReach& r, bool on) {
    // Each direction asks its own question: on asks maybeSave(), since entering a test affects the
    // current work, and off asks askToLeave(). A yes ends at the return inside; a no falls through
    // to the last line.
    const WindowParts& p = r.parts;
    if (on ? p.files.maybeSave() : p.test.askToLeave()) {
        if (on) {
            p.modes.endReplay(); // it may be showing the solver's steps
            p.test.enter();
        }
        return;
    }
    // A checkable action has already flipped when its handler runs, so a refused change is undone
    // with !on: refused on gives unchecked, refused off gives checked. setChecked() emits toggled
    // but not triggered.
    r.menus.action("testModeAction")->setChecked(!on);
}

// Off by default: telling a real crossing from an apparent one is what the student is to work out.
void apparentCrossingsItem(const MenuReach& r, bool on) {
    // The preference keeps the choice for later and the scene's tools apply it now. The tooltip is
    // read from the tools last, after they have the new value.
    const WindowParts& p = r.parts;
    p.preferences.setShowApparentCrossings(on);
    p.scene.tools().setShowApparentCrossings(on);
    p.picture.setToolTip(p.scene.tools().previewToolTip());
}

// The options dialog over the instruction window's text of the options.
void optionsItem(const MenuReach& r, bool) {
    const WindowParts& p = r.parts;
    // Taken before the options' text replaces it, so that the last line can put back what the user
    // was reading.
    const SituationText remembered = p.text.currentText();
    p.text.showText(SituationText::Options);
    {
        // The block destroys the dialog before the earlier text returns.
        OptionsDialog dialog(&p.window);
        // A default-constructed SolidKind counts as the cube in this comparison.
        dialog.setOnCube(p.document.construction().solidKind() == SolidKind());
        dialog.loadSettings(p.settings);
        // Only an accepted dialog writes to the settings; closing it otherwise leaves them as they
        // were loaded.
        if (dialog.exec() == QDialog::Accepted)
            dialog.storeSettings(p.settings);
    }
    p.text.showText(remembered);
}

// The two view items name no preference getter, so their rows carry no remembered state, unlike
// the switches after them.
std::vector<MenuRow> viewMenuRows() {
    // The default view that NORM returns to: the school's oblique projection or the program's turned one.
    std::vector<MenuRow> rows{
        {{kViewMenu, QT_TRANSLATE_NOOP("MainWindow", "Školský pohľad"), "schoolViewAction", {}, true},
         [](const MenuReach& r, bool) { r.menus.setViewKind(ViewKind::School); }},
        {{kViewMenu, QT_TRANSLATE_NOOP("MainWindow", "Otočený pohľad"), "turnedViewAction", {}, true},
         [](const MenuReach& r, bool) { r.menus.setViewKind(ViewKind::Turned); }},
        {{kViewMenu, nullptr}},
        {{kViewMenu,
          QT_TRANSLATE_NOOP("MainWindow", "Ukazovať zdanlivé priesečníky"),
          "showApparentCrossingsAction",
          {},
          true},
         apparentCrossingsItem,
         &Preferences::showApparentCrossings},
        {{kViewMenu, nullptr}},
    };
    // The handler captures s by value, so it doesn't depend on the loop's reference once the rows
    // are returned.
    for (const DrawingSwitch& s : kDrawingSwitches)
        rows.push_back({{kViewMenu, s.text, s.name, {}, true},
                        [s](const MenuReach& r, bool on) {
                            (r.parts.preferences.*s.set)(on);
                            // The options are built anew from all the preferences, so the setter
                            // above has to run first; otherwise the scene would get the old value.
                            r.parts.scene.setDrawingOptions(drawingOptions(r.parts.preferences));
                            r.parts.scene.redraw();
                        },
                        s.get});
    return rows;
}

bool whileReplaying(const MenuStage& s) {
    return s.replaying;
}
bool forTeacher(const MenuStage& s) {
    return s.limits.teacher;
}
// Each name must match an object name in the row tables exactly, as the rule finds its item by
// that string. An item without a rule, such as "saveAction", isn't governed by this table.
// cancelToolAction and replayEndAction share Esc, and their conditions are opposites, so at most
// one is enabled; Qt treats a key shared by two enabled shortcuts as ambiguous and triggers
// neither.
constexpr StageRule kStageRules[] = {
    {"openAction", mayStartNewWork},
    {"replayAction", [](const MenuStage& s) { return s.taskSet && s.limits.replay; }},
    {"cancelToolAction", [](const MenuStage& s) { return !s.replaying; }},
    // As "Poraď": off in a test.
    {"hintAction",
     [](const MenuStage& s) { return s.taskSet && !s.replaying && s.limits.help && s.limits.building; }},
    {"undoAction", [](const MenuStage& s) { return !s.replaying && s.canUndo && s.limits.undo; }},
    {"redoAction", [](const MenuStage& s) { return !s.replaying && s.canRedo && s.limits.redo; }},
    {"worksheetAction", forTeacher},
    {"classTestAction", forTeacher},
    {"classResultsAction", forTeacher},
    // The replay's keys, on the whole window while it runs.
    {"replayForwardAction", whileReplaying},
    {"replayBackAction", whileReplaying},
    {"replayFirstAction", whileReplaying},
    {"replayLastAction", whileReplaying},
    {"replayEndAction", whileReplaying},
};

// A replay key's handler: the step it goes to from the one shown.
MenuHandler replayKey(int (*step)(const MenuReach& r, int shown)) {
    // The step function gets the step now shown and returns the one to show; without a replay
    // nothing happens. The result is passed on unclamped: with 5 steps, Right at step 5 asks for
    // 6, and Left at step 0 asks for -1.
    return [step](const MenuReach& r, bool) {
        if (const std::optional<int> shown = r.parts.modes.replayStep())
            r.parts.modes.showReplayStep(step(r, *shown));
    };
}
} // namespace

// A running replay rules this out whatever the limits say. The rule of "openAction" uses this same
// function, so the item and other callers agree.
bool mayStartNewWork(const MenuStage& stage) {
    return !stage.replaying && stage.limits.newWork;
}

// The span points into a constexpr array of static storage, so it stays valid for the whole run.
std::span<const StageRule> stageRules() {
    return kStageRules;
}

std::vector<MenuRow> menuRows() {
    using Reach = const MenuReach&;
    // Handlers that need no more than one call are written in place; the longer ones are the
    // functions above.
    std::vector<MenuRow> rows{
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Otvoriť…"), "openAction", QKeySequence::Open},
         openItem},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Uložiť"), "saveAction", QKeySequence::Save},
         [](Reach r, bool) { r.parts.files.save(); }},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Uložiť ako…"), "saveAsAction",
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [](Reach r, bool) { r.parts.files.saveWithDialog(); }},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Uložiť len zadanie…"), "saveTaskAction"},
         [](Reach r, bool) { r.parts.files.saveTaskWithDialog(); }},
        {{kFileMenu, nullptr}},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Exportovať obrázok…"), "exportAction",
          QKeySequence(Qt::CTRL | Qt::Key_E)},
         exportItem},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Tlačiť…"), "printAction",
          QKeySequence(Qt::CTRL | Qt::Key_P)},
         [](Reach r, bool) { printWithDialog(&r.parts.window, r.parts.scene, r.parts.tutor); }},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Pracovný list…"), "worksheetAction"}, worksheetItem},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Test pre triedu…"), "classTestAction"}, classTestItem},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Výsledky triedy…"), "classResultsAction"},
         [](Reach r, bool) { r.flow.showClassResults(); }},
        {{kFileMenu, nullptr}},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Prehrať postup"), "replayAction",
          QKeySequence(Qt::Key_F5)},
         [](Reach r, bool) { r.parts.modes.toggleReplay(); }},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Test"), "testModeAction", {}, true}, testModeItem},
        {{kFileMenu, nullptr}},
        {{kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "Koniec"), "quitAction",
          QKeySequence(Qt::CTRL | Qt::Key_Q)},
         [](Reach r, bool) { r.parts.window.close(); }},
    };
    // The temporary vector lives until the loop ends, so its rows can be moved out instead of
    // copying their handlers.
    for (MenuRow& row : viewMenuRows())
        rows.push_back(std::move(row));
    // The null menu name marks an item that sits on the bar itself. It is added last, after the
    // view's rows.
    rows.push_back({{nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Možnosti"), "optionsAction"}, optionsItem});
    return rows;
}

// The hint's handler checks nothing itself. Its stage rule requires a set task, no replay, and
// limits that allow both help and building.
std::vector<MenuRow> editMenuRows() {
    return {
        {{kEditMenu, nullptr}},
        {{kEditMenu, QT_TRANSLATE_NOOP("MainWindow", "Nápoveda"), "hintAction",
          QKeySequence(Qt::CTRL | Qt::Key_I)},
         [](const MenuReach& r, bool) { r.flow.hint(); }},
    };
}

// While the replay runs, its keys (arrows, PgUp, PgDn, Home, End, Esc) are its own.
std::vector<KeyRow> keyRows() {
    using Reach = const MenuReach&;
    // The rows marked false are exactly the five replay keys, the ones kStageRules enables while a
    // replay runs. Home goes to step 0, the given points alone, and End to the number of steps, so
    // a construction of 5 steps has 6 states, 0 to 5.
    return {
        // Esc, but not during the replay: its Esc ends it.
        {{"cancelToolAction", {Qt::Key_Escape}, true}, [](Reach r, bool) { r.parts.modes.escape(); }},
        // Menus open from the keyboard as on other desktops: F10 opens the first one.
        {{"menuBarAction", {Qt::Key_F10}, true},
         [](Reach r, bool) {
             QMenuBar* bar = r.parts.window.menuBar();
             // value(0) gives a null action when the bar is empty, where at(0) would be out of
             // range.
             bar->setActiveAction(bar->actions().value(0));
         }},
        {{"replayForwardAction", {Qt::Key_Right, Qt::Key_Space, Qt::Key_PageDown}, false},
         replayKey([](Reach, int shown) { return shown + 1; })},
        {{"replayBackAction", {Qt::Key_Left, Qt::Key_PageUp}, false},
         replayKey([](Reach, int shown) { return shown - 1; })},
        {{"replayFirstAction", {Qt::Key_Home}, false}, replayKey([](Reach, int) { return 0; })},
        {{"replayLastAction", {Qt::Key_End}, false},
         replayKey([](Reach r, int) { return int(r.parts.document.construction().steps().size()); })},
        {{"replayEndAction", {Qt::Key_Escape}, false},
         [](Reach r, bool) {
             // Does nothing unless a replay is on, the same guard as in replayKey().
             if (r.parts.modes.replayStep())
                 r.parts.modes.endReplay();
         }},
        // From the instruction window too.
        {{"generalHelpAction", {Qt::Key_F1}, true}, [](Reach r, bool) { r.parts.text.showGeneral(); }},
    };
}
