// SPDX-License-Identifier: GPL-3.0-or-later
// The Slovak instruction texts were written for the cube: how they speak of another solid.
#pragma once

#include <QString>
#include <QStringList>

struct SolidWording {
    QString newTaskButton;     // the new-task button's caption ("Nový ihlan")
    bool parallelFaces = true; // whether the solid has parallel faces, for the tasks solved by parallels
};

// The lines as they read on a solid other than the cube: "telesa" where they say "kocky", the solid's own
// button where they name "Nová kocka", and a note where parallel faces are spoken of on a solid without them.
QStringList wordedForSolid(const QStringList& lines, const SolidWording& wording);
