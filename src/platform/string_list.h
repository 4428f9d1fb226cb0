// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-text files (Windows-1250, or UTF-8 when the bytes show it) read as lists of lines.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// One entry per line (CRLF, LF or CR ends a line); an empty file gives an empty list.
// Throws FileOpenError(path) when the file cannot be opened.
QStringList loadStringList(const QString& path);

// UTF-8 when the bytes begin with its byte-order mark (dropped) or are valid UTF-8 with at least one
// multi-byte sequence; anything else is Windows-1250.
QString decodeText(QByteArrayView bytes);

// Decodes Windows-1250 with the platform's codec when it has one, else with decodeWindows1250ByTable.
QString decodeWindows1250(QByteArrayView bytes);
// Our own table; bytes the code page leaves undefined become U+FFFD.
QString decodeWindows1250ByTable(QByteArrayView bytes);
