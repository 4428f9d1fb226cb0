// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the two-byte settings file at start and replaces it atomically when asked (at the end), making its
// folder if needed.
#include "settings/settings.h"

#include "platform/error_handler.h"
#include "platform/file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>

Settings::Settings(QString fileName) : m_fileName(std::move(fileName)) {
    // Anything unreadable or too short silently keeps the defaults.
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(2);
    if (bytes.size() < 2)
        return;
    m_taskKinds = static_cast<uint8_t>(bytes[0]);
    m_autoTask = static_cast<uint8_t>(bytes[1]);
}

void Settings::saveReportingErrors() const {
    try {
        save();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

void Settings::save() const {
    // The user's configuration folder may not exist yet. Written beside and renamed over the old file, so an
    // interrupted write leaves the old one whole.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw FileCreateError(m_fileName);
    const char bytes[2] = {static_cast<char>(m_taskKinds), static_cast<char>(m_autoTask)};
    if (file.write(bytes, 2) != 2 || !file.commit())
        throw FileCreateError(m_fileName);
}
