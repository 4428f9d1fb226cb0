// Error box for errors that escape event handlers.
#include "platform/error_handler.h"

#include <QMessageBox>
#include <exception>

namespace {
void ShowErrorBox(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Tovmar"), text);
}

TErrorReporter& Reporter() {
    static TErrorReporter reporter = ShowErrorBox;
    return reporter;
}
} // namespace

void ReportError(const QString& text) {
    if (Reporter())
        Reporter()(text);
}

TErrorReporter SetErrorReporter(TErrorReporter reporter) {
    TErrorReporter old = std::move(Reporter());
    Reporter() = std::move(reporter);
    return old;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown error"));
    }
    return false;
}
