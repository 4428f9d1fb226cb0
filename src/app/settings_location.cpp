// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file Tovmar.ini is read and written.
#include "app/settings_location.h"

#include "instructions/text_files.h"

#include <QFileInfo>

namespace {
const QString kSettingsFileName = QStringLiteral("Tovmar.ini");

// All of them: a lone help.txt is too common a name to mark a folder as the program's.
bool holdsAllTexts(const QDir& folder) {
    if (!QFileInfo(folder.filePath(generalTextFile())).isFile())
        return false;
    for (int n = 0; n < kSituationTextCount; ++n)
        if (!QFileInfo(folder.filePath(situationTextFile(n))).isFile())
            return false;
    return true;
}
} // namespace

QString settingsFilePath(const QDir& startFolder, const QString& configFolder) {
    const QString beside = startFolder.absoluteFilePath(kSettingsFileName);
    if (configFolder.isEmpty() || QFileInfo::exists(beside) || holdsAllTexts(startFolder))
        return beside;
    return QDir(configFolder).absoluteFilePath(kSettingsFileName);
}
