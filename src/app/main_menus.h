// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus and keys, made from the tables of main_menu_items.h: the bar's menus in their
// order, the history's items, the solids, the languages, the keys that turn the view; what is enabled at each
// stage of the work and the default view checked.
#pragma once

#include "app/main_menu_items.h"
#include "geometry/default_view.h"

#include <QObject>
#include <optional>

class ControlPanel;
class LanguageMenu;
class QAction;
class QActionGroup;
class QUndoStack;
class ViewKeys;

class MainMenus : public QObject {
    Q_OBJECT
  public:
    // The menus on window's bar and its keys; viewKind: the default view checked at first.
    MainMenus(QMainWindow& window, Document& document, Preferences& preferences, LanguageMenu& languages,
              const ControlPanel& panel, ViewKind viewKind);
    ~MainMenus() override;

    // The items reach the parts and the flow from now on until detach(); before and after, they do nothing.
    void attach(const WindowParts& parts, TaskFlow& flow);
    void detach();

    QAction* action(const char* name) const;
    // The "Teleso" menu's items; the checked one is the construction's solid.
    QActionGroup& solidItems() const { return *m_solidItems; }
    // The default view that NORM and a new solid give, remembered as the user's choice; the picture shows it
    // at once.
    ViewKind viewKind() const { return m_viewKind; }
    void setViewKind(ViewKind kind);
    void setStage(const MenuStage& stage);
    void retranslate();

  private:
    void addRows(const std::vector<MenuRow>& rows);
    void connectRow(const char* name, const MenuHandler& triggered);
    void showViewKind();
    void addHistoryItems(QUndoStack* history);
    void addSolidItems();
    void addViewKeys(QMainWindow& window, const ControlPanel& panel);

    Preferences& m_preferences;
    MenuTable* m_table;
    QActionGroup* m_solidItems = nullptr;
    ViewKeys* m_viewKeys = nullptr;
    ViewKind m_viewKind;
    std::optional<MenuReach> m_reach;
};
