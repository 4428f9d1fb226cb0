// SPDX-License-Identifier: GPL-3.0-or-later
// A catalogue that wraps every text of the given contexts in brackets: a caption that a widget did not set
// again after a language change keeps its plain Slovak and stands out.
#pragma once

#include <QByteArrayList>
#include <QCoreApplication>
#include <QTranslator>

class MarkingTranslator : public QTranslator {
  public:
    explicit MarkingTranslator(QByteArrayList contexts) : m_contexts(std::move(contexts)) {}
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    // Installs it and delivers the language change that QApplication posts to the windows.
    void install() {
        QCoreApplication::installTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void remove() {
        QCoreApplication::removeTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    static QString marked(const QString& text) { return QLatin1Char('[') + text + QLatin1Char(']'); }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return m_contexts.contains(QByteArray(context)) ? marked(QString::fromUtf8(sourceText)) : QString();
    }
    bool isEmpty() const override { return false; }

  private:
    QByteArrayList m_contexts;
};
