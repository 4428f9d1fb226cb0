// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_table.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

// Builds menu bar entries and window shortcuts from tables, and keeps what is needed to caption
// them again. Each menu and table item is stored beside its untranslated source text, which
// retranslate looks up afresh. Those texts are kept as pointers, so they must outlive the table.
// Actions are also filed by object name for later lookup.
MenuTable::MenuTable(QMenuBar* bar, const char* context) : QObject(bar), m_bar(bar), m_context(context) {}

QMenu* MenuTable::menu(const char* title) {
    // Compares the characters, not the pointers, so equal titles from separate literals share one
    // menu.
    for (const auto& [source, menu] : m_menus)
        if (qstrcmp(source, title) == 0)
            return menu;
    QMenu* made = m_bar->addMenu(QCoreApplication::translate(m_context, title));
    m_menus.push_back({title, made});
    return made;
}

void MenuTable::add(const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (!item.text) {
            menu(item.menu)->addSeparator();
            continue;
        }
        // The caption starts empty because both kinds of action get it just below.
        QAction* action = item.menu ? menu(item.menu)->addAction(QString()) : m_bar->addAction(QString());
        action->setText(QCoreApplication::translate(m_context, item.text));
        action->setObjectName(QLatin1String(item.name));
        if (!item.key.isEmpty())
            action->setShortcut(item.key);
        action->setCheckable(item.checkable);
        m_captions.push_back({item.text, action});
        // A repeated name replaces the earlier action in the lookup, though both stay in the menu.
        m_actions[item.name] = action;
    }
}

void MenuTable::addExisting(const char* title, const std::vector<QAction*>& actions,
                            std::function<void()> captions) {
    for (QAction* action : actions) {
        menu(title)->addAction(action);
        m_actions[action->objectName().toStdString()] = action;
    }
    // Called before the move, after which captions can no longer be relied on.
    captions();
    m_ownCaptions.push_back(std::move(captions));
}

void MenuTable::addKeys(QWidget* window, const std::vector<KeyItem>& keys) {
    for (const KeyItem& key : keys) {
        auto* made = new QAction(window);
        made->setObjectName(QLatin1String(key.name));
        made->setShortcuts(key.keys);
        made->setEnabled(key.enabled);
        window->addAction(made);
        m_actions[key.name] = made;
    }
}

void MenuTable::retranslate() {
    for (const std::function<void()>& captions : m_ownCaptions)
        captions();
    for (const auto& [title, menu] : m_menus)
        menu->setTitle(QCoreApplication::translate(m_context, title));
    for (const auto& [text, action] : m_captions)
        action->setText(QCoreApplication::translate(m_context, text));
}
