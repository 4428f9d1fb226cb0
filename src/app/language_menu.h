// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: the "Jazyk" menu, each language by its own name, the catalogues it installs and the
// choice remembered.
#pragma once

#include "app/language.h"

#include <QObject>
#include <optional>

class Preferences;
class QActionGroup;
class QMenu;

class LanguageMenu : public QObject {
    Q_OBJECT
  public:
    // asked: --lang, remembered as the user's choice; else the one chosen last, else the environment's.
    LanguageMenu(Preferences& preferences, std::optional<Language> asked, QObject* parent);
    ~LanguageMenu() override;

    // The items, each checked while its language is on.
    void fill(QMenu* menu);
    Language language() const { return m_switch.language(); }
    // Every caption, hint and text changes at once; the choice is remembered.
    void setLanguage(Language language);

  signals:
    void languageChanged(Language language);

  private:
    Preferences& m_preferences;
    LanguageSwitch m_switch;
    QActionGroup* m_group = nullptr;
};
