// SPDX-License-Identifier: GPL-3.0-or-later
// What the program sets on its application object before the first window opens.
#include "app/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {
// Qt 6 asks for the standard buttons' texts (Cancel, Save, Yes …) under the platform theme's name; Debian's
// Slovak catalogue of Qt 6.4 has them only under QDialogButtonBox, where Qt 5 asked, so they stayed English.
class ButtonTextTranslator : public QTranslator {
  public:
    ButtonTextTranslator(const QTranslator* catalogue, QObject* parent)
        : QTranslator(parent), m_catalogue(catalogue) {}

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

bool installQtTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // In Qt 6 qt_sk only lists Qt's catalogues, qtbase_sk among them; it stands in for a Qt that has no
    // qtbase_sk.
    auto catalogue = std::make_unique<QTranslator>(app);
    if (!catalogue->load(QStringLiteral("qtbase_sk"), folder) &&
        !catalogue->load(QStringLiteral("qt_sk"), folder))
        return false;
    // Installed last, so asked first.
    QCoreApplication::installTranslator(catalogue.get());
    QCoreApplication::installTranslator(new ButtonTextTranslator(catalogue.release(), app));
    return true;
}

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("tovmar"));
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
    installQtTranslations();
}
