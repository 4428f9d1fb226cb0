// SPDX-License-Identifier: GPL-3.0-or-later
// Poppler's tools read a PDF back as its reader gets it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A poppler tool's standard output; a tool that fails fails the test (poppler-utils is in the Makefile's
// packages).
QByteArray popplerOutput(const QString& tool, const QStringList& arguments);
