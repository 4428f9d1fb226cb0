// SPDX-License-Identifier: GPL-3.0-or-later
// "Súbor → Pracovný list…": the tasks, the answer key and the PDF of a worksheet.
#pragma once

#include <QString>

class Preferences;
class QWidget;
class RandomSource;

// The menu's item: the dialog with the choices made last and a new seed, then the sheet written, a failure
// shown with its reason. Returns the file written, or an empty string.
QString makeWorksheetWithDialog(QWidget* parent, Preferences& preferences, RandomSource& random,
                                const QString& folder);
