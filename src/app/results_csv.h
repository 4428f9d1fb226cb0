// SPDX-License-Identifier: GPL-3.0-or-later
// A class's results as CSV for a spreadsheet: UTF-8 with a byte-order mark and ";" between the fields, so
// that a Slovak or Czech Excel opens it right; the time in whole seconds, so that it sorts and sums.
#pragma once

#include "app/class_results.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// One line of fields: a field with ";", a quote, a line break or spaces at its ends is quoted, its quotes
// doubled; one that a spreadsheet would take for a formula (=, +, -, @ first) gets an apostrophe first. Ends
// with CR LF.
QByteArray csvLine(const QStringList& fields);
// The table's rows under its header, then, after an empty line, the files that are no results of the test
// with the reason.
QByteArray resultsCsv(const ClassResults& results);
// Written whole or not at all; the reason when it could not (Slovak, for the user), else empty.
QString writeResultsCsv(const QString& path, const ClassResults& results);
