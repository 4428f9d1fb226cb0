// SPDX-License-Identifier: GPL-3.0-or-later
// An option of the command line as its help lists it.
#pragma once

#include <QString>
#include <QStringList>

struct OptionText {
    QStringList names;
    QString description;
    QString valueName = {}; // for an option that takes a value
};
