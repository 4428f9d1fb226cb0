// SPDX-License-Identifier: GPL-3.0-or-later
// The application's general error handler: an error escaping an event handler is shown and the program goes
// on.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

// Shows an error to the user (an error box by default). Tests replace the reporter.
void reportError(const QString& text);
using ErrorReporter = std::function<void(const QString&)>;
// Returns the previous reporter.
ErrorReporter setErrorReporter(ErrorReporter reporter);

class Application : public QApplication {
  public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};
