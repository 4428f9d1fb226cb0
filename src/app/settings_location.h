// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file Tovmar.ini is read and written.
#pragma once

#include <QDir>
#include <QString>

// In startFolder when it already holds Tovmar.ini or all eleven instruction texts (the build folder, a copied
// folder, a classroom set-up), so such a folder keeps its own settings; otherwise in configFolder (the user's
// configuration folder, made when the file is written), never in whatever folder the program happened to be
// started in. An empty configFolder (no known location) leaves the file in startFolder.
QString settingsFilePath(const QDir& startFolder, const QString& configFolder);
