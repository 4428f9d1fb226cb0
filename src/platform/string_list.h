// Plain-text files in the Windows-1250 code page read as lists of lines.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// One entry per line (CRLF, LF or CR ends a line); an empty file gives an empty list.
// Throws EFOpenError(path) when the file cannot be opened.
QStringList LoadStringList(const QString& path);

// Decodes Windows-1250 with the platform's codec when it has one, else with DecodeWindows1250ByTable.
QString DecodeWindows1250(QByteArrayView bytes);
// Our own table; bytes the code page leaves undefined become U+FFFD.
QString DecodeWindows1250ByTable(QByteArrayView bytes);
