// SPDX-License-Identifier: GPL-3.0-or-later
// Files the tests write before the program reads them.
#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to path, replacing what was there; a failure fails the running test.
void writeFile(const QString& path, const QByteArray& bytes);
