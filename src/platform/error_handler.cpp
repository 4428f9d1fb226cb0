// SPDX-License-Identifier: GPL-3.0-or-later
// Error box for errors that escape event handlers.
#include "platform/error_handler.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

namespace {
void showErrorBox(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Tovmar kocky"), text);
}

// A function-local static is built on first use, so the reporter is ready even for a call made
// during static initialisation.
ErrorReporter& currentReporter() {
    static ErrorReporter reporter = showErrorBox;
    return reporter;
}
} // namespace

void reportError(const QString& text) {
    // An empty std::function throws when called, so with an empty reporter set the error is
    // dropped instead.
    if (currentReporter())
        currentReporter()(text);
}

ErrorReporter setErrorReporter(ErrorReporter reporter) {
    ErrorReporter old = std::move(currentReporter());
    currentReporter() = std::move(reporter);
    return old;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // Decoded as UTF-8 because FileError stores its text through toStdString(), which encodes
        // it that way.
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("Application", "Neznáma chyba"));
    }
    return false;
}
