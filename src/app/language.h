// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, which one the user's environment asks for, and the translators that make
// the application speak it.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>

class QTranslator;

enum class Language { Slovak, Czech, English };

struct LanguageInfo {
    Language language;
    const char* code;       // ISO 639-1, as in locale names, --lang and the translation files
    const char* nativeName; // the menu item, in the language itself
};

inline constexpr std::array<LanguageInfo, 3> kLanguages{{
    {Language::Slovak, "sk", "Slovenčina"},
    {Language::Czech, "cs", "Čeština"},
    {Language::English, "en", "English"},
}};

QString languageCode(Language language);
// "sk", "cs" or "en" exactly, as --lang takes them.
std::optional<Language> languageFromCode(QStringView code);
// "cs", "cs_CZ", "cs_CZ.UTF-8@euro" are Czech; nothing for another language or an empty name.
std::optional<Language> languageFromLocaleName(QStringView name);
// LANGUAGE (a list by colons, the first known one wins), then LC_ALL, then LANG, as gettext reads them;
// Slovak when none names a language of ours.
Language languageFromEnvironment(const QProcessEnvironment& environment);

// The program's own catalogue and Qt's for one language, installed on the application. Setting another
// language replaces them; every widget then gets a LanguageChange event and retranslates itself.
class LanguageSwitch {
  public:
    LanguageSwitch();
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    // Returns false when the program's catalogue of the language could not be loaded (its texts then stay
    // Slovak); Qt's own catalogue is optional.
    bool setLanguage(Language language);
    Language language() const { return m_language; }

  private:
    void removeTranslators();

    Language m_language = Language::Slovak;
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_buttons;
};
