// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus and keys as tables: each item's caption, object name and key, what it calls, and
// when it is enabled. The captions are translated in the context "MainWindow".
#pragma once

#include "app/menu_table.h"
#include "app/test_session.h"
#include "app/window_parts.h"
#include "settings/preferences.h"

#include <QtGlobal>
#include <functional>
#include <span>
#include <vector>

class MainMenus;
class TaskFlow;

// The menus on the bar, in their order.
inline constexpr const char* kFileMenu = QT_TRANSLATE_NOOP("MainWindow", "&Súbor");
inline constexpr const char* kEditMenu = QT_TRANSLATE_NOOP("MainWindow", "Ú&pravy");
inline constexpr const char* kViewMenu = QT_TRANSLATE_NOOP("MainWindow", "&Zobrazenie");
inline constexpr const char* kSolidMenu = QT_TRANSLATE_NOOP("MainWindow", "&Teleso");
inline constexpr const char* kLanguageMenu = QT_TRANSLATE_NOOP("MainWindow", "&Jazyk");

// What an item's handler reaches.
struct MenuReach {
    WindowParts parts;
    TaskFlow& flow;
    MainMenus& menus;
};
using MenuHandler = std::function<void(const MenuReach& reach, bool on)>;

struct MenuRow {
    MenuItem item;
    MenuHandler triggered = {};
    // A checkable item's state at first, as the preferences remember it.
    bool (Preferences::*remembered)() const = nullptr;
};

struct KeyRow {
    KeyItem key;
    MenuHandler triggered;
};

// What the enabled items follow: the replay, the task, what a test keeps off, the history.
struct MenuStage {
    bool replaying = false;
    bool taskSet = false;
    TestSession::Limits limits;
    bool canUndo = false;
    bool canRedo = false;
};

// An item (by its object name) enabled exactly when enabled says.
struct StageRule {
    const char* name;
    bool (*enabled)(const MenuStage& stage);
};

// A new task, a solid or a file may replace the construction.
bool mayStartNewWork(const MenuStage& stage);

// The items of the menus "Súbor" and "Zobrazenie", and "Možnosti" on the bar itself.
std::vector<MenuRow> menuRows();
// The items of "Úpravy" after the history's: "Nápoveda".
std::vector<MenuRow> editMenuRows();
// The window's keys in no menu: Esc, F10, F1 and the replay's. The view's keys are the panel's buttons'.
std::vector<KeyRow> keyRows();
std::span<const StageRule> stageRules();
