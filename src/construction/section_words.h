// SPDX-License-Identifier: GPL-3.0-or-later
// A solved section as a key states it: its shape with its vertices in order round it ("Rez: päťuholník
// KLMNO.") and where each vertex that the solution found lies ("N je stred hrany CG.", "|BO| : |OF| = 2
// : 1.").
#pragma once

#include "construction/construction.h"

#include <QString>
#include <QStringList>
#include <vector>

// The section points in order round the section, each corner once (a point inside a side is left out); empty
// while the sides do not close round every section point.
std::vector<int> sectionCorners(const Construction& construction);

// "Rez: päťuholník KLMNO.", or nothing for a section that is not closed.
QString sectionShapeLine(const Construction& construction);

// Where each section point that is not given lies, in the order found.
QStringList foundPointPlaces(const Construction& construction);
