// SPDX-License-Identifier: GPL-3.0-or-later
// Menus made from a table of their items: caption, object name and key, each caption translated in one
// context now and at every change of the language. What an item does is connected by the table's owner.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

struct MenuItem {
    const char* menu; // its menu's title (source text); null: an item on the bar itself
    const char* text; // source text; null: a separator
    const char* name = nullptr;
    QKeySequence key = {};
    bool checkable = false;
};

// A key of the window's own, in no menu.
struct KeyItem {
    const char* name;
    QList<QKeySequence> keys;
    bool enabled;
};

class MenuTable : public QObject {
  public:
    // context: the translation context of the titles and captions.
    MenuTable(QMenuBar* bar, const char* context);

    void add(const std::vector<MenuItem>& items);
    // Actions made elsewhere, whose captions are set now and at every change of the language by captions.
    void addExisting(const char* menu, const std::vector<QAction*>& actions, std::function<void()> captions);
    void addKeys(QWidget* window, const std::vector<KeyItem>& keys);
    // The menu of that title, made (at the bar's end) if there is none yet.
    QMenu* menu(const char* title);
    QAction* action(const char* name) const { return m_actions.at(name); }
    void retranslate();

  private:
    QMenuBar* m_bar;
    const char* m_context;
    std::vector<std::pair<const char*, QMenu*>> m_menus;
    std::vector<std::pair<const char*, QAction*>> m_captions;
    std::vector<std::function<void()>> m_ownCaptions;
    std::map<std::string, QAction*> m_actions;
};
