// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Qt 6 asks for the standard buttons' texts (Cancel, Save, Yes …) under the platform theme's name; Debian's
// catalogues of Qt 6.4 have them only under QDialogButtonBox, where Qt 5 asked, so they stayed English.
class ButtonTextTranslator : public QTranslator {
  public:
    explicit ButtonTextTranslator(const QTranslator* catalogue) : m_catalogue(catalogue) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0 && qstrcmp(context, "QGnomeTheme") != 0)
            return {};
        const QString own = m_catalogue->translate(context, sourceText, disambiguation, n);
        return own.isEmpty() ? m_catalogue->translate("QDialogButtonBox", sourceText, disambiguation, n)
                             : own;
    }
    bool isEmpty() const override { return false; }

  private:
    const QTranslator* m_catalogue;
};
} // namespace

QString languageCode(Language language) {
    for (const LanguageInfo& info : kLanguages)
        if (info.language == language)
            return QLatin1String(info.code);
    return QStringLiteral("sk");
}

std::optional<Language> languageFromCode(QStringView code) {
    for (const LanguageInfo& info : kLanguages)
        if (code == QLatin1String(info.code))
            return info.language;
    return std::nullopt;
}

std::optional<Language> languageFromLocaleName(QStringView name) {
    // The language is what comes before the territory, the encoding and the modifier.
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter())
        ++end;
    const QStringView code = name.left(end);
    for (const LanguageInfo& info : kLanguages)
        if (code.compare(QLatin1String(info.code), Qt::CaseInsensitive) == 0)
            return info.language;
    return std::nullopt;
}

Language languageFromEnvironment(const QProcessEnvironment& environment) {
    for (const QString& name : environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':')))
        if (const std::optional<Language> language = languageFromLocaleName(name))
            return *language;
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const QString name = environment.value(QLatin1String(variable));
        if (name.isEmpty())
            continue;
        // The first variable set decides, as it does for the C library.
        return languageFromLocaleName(name).value_or(Language::Slovak);
    }
    return Language::Slovak;
}

LanguageSwitch::LanguageSwitch() = default;

LanguageSwitch::~LanguageSwitch() {
    removeTranslators();
}

void LanguageSwitch::removeTranslators() {
    for (std::unique_ptr<QTranslator>* translator : {&m_buttons, &m_qt, &m_own})
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
}

bool LanguageSwitch::setLanguage(Language language) {
    removeTranslators();
    m_language = language;
    const QString code = languageCode(language);
    // Qt's own texts: in Qt 6 qt_xx only lists Qt's catalogues, qtbase_xx among them; it stands in for a Qt
    // that has no qtbase_xx. English needs none.
    if (language != Language::English) {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, folder) ||
            qt->load(QStringLiteral("qt_") + code, folder)) {
            m_qt = std::move(qt);
            m_buttons = std::unique_ptr<QTranslator>(new ButtonTextTranslator(m_qt.get()));
            QCoreApplication::installTranslator(m_qt.get());
            QCoreApplication::installTranslator(m_buttons.get());
        }
    }
    // Ours, installed last so asked first. Slovak is the source language: its catalogue holds only the plural
    // forms.
    auto own = std::make_unique<QTranslator>();
    const bool loaded = own->load(QStringLiteral(":/i18n/tovmar_") + code);
    if (loaded) {
        m_own = std::move(own);
        QCoreApplication::installTranslator(m_own.get());
    }
    // The windows retranslate now, not when the event loop next runs: what is read next is in the new
    // language.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return loaded;
}
