// SPDX-License-Identifier: GPL-3.0-or-later
// "Súbor → Test pre triedu…": the teacher chooses the tasks of a class test and the file the students open.
#pragma once

#include <QString>

class Preferences;
class QWidget;
class RandomSource;

// The dialog with the worksheet's last choices and a new seed, then the test written, a failure shown with
// its reason. Returns the file written, or an empty string.
QString makeClassTestWithDialog(QWidget* parent, const Preferences& preferences, RandomSource& random,
                                const QString& folder);
