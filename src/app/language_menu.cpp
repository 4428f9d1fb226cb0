// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language_menu.h"

#include "settings/preferences.h"

#include <QActionGroup>
#include <QMenu>

// Settles the language at start and offers the others as checkable menu items. The start goes by
// the language asked for, then the stored code, then the environment; only one asked for is stored
// at that point. Picking an item stores its code, and if the language changes, loads the
// catalogues, moves the check mark and emits languageChanged(). fill() has to come before such a
// change, which reads the action group it creates.
LanguageMenu::LanguageMenu(Preferences& preferences, std::optional<Language> asked, QObject* parent)
    : QObject(parent), m_preferences(preferences) {
    if (asked)
        m_preferences.setLanguageCode(languageCode(*asked));
    m_switch.setLanguage(
        asked.value_or(languageFromLocaleName(m_preferences.languageCode())
                           .value_or(languageFromEnvironment(QProcessEnvironment::systemEnvironment()))));
}

LanguageMenu::~LanguageMenu() = default;

void LanguageMenu::fill(QMenu* menu) {
    menu->setObjectName(QStringLiteral("languageMenu"));
    m_group = new QActionGroup(menu);
    // Each language by its own name, so that a user lost in another one finds theirs.
    for (const LanguageInfo& info : kLanguages) {
        QAction* action = menu->addAction(QString::fromUtf8(info.nativeName));
        action->setObjectName(QStringLiteral("language_%1").arg(QLatin1String(info.code)));
        action->setCheckable(true);
        action->setChecked(info.language == language());
        m_group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = info.language] { setLanguage(language); });
    }
}

void LanguageMenu::setLanguage(Language language) {
    m_preferences.setLanguageCode(languageCode(language));
    // Picking the language already on still stores it, so one taken from the environment becomes
    // the remembered choice.
    if (language == m_switch.language())
        return;
    m_switch.setLanguage(language);
    // Index i means the same language in both lists, because fill() added the actions in the order
    // of kLanguages.
    for (int i = 0; i < int(kLanguages.size()); ++i)
        m_group->actions().at(i)->setChecked(kLanguages[size_t(i)].language == language);
    emit languageChanged(language);
}
