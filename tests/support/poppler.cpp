// SPDX-License-Identifier: GPL-3.0-or-later
#include "poppler.h"

#include <QProcess>
#include <QtGlobal>

// Runs the tool for at most a minute and hands back its output; a failed start, a timeout, a crash
// or a non-zero exit gives a warning with stderr and an empty result.
QByteArray popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(QLatin1Char(' '))),
                 qPrintable(process.errorString() + QString::fromLocal8Bit(process.readAllStandardError())));
        return {};
    }
    return process.readAllStandardOutput();
}
