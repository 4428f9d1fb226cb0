// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the points that a construction's steps found show in the picture, and what the program says when it
// zoomed out to show them.
#pragma once

#include "construction/construction.h"
#include "geometry/projection.h"

#include <QStringList>

// Steps of a construction by their index, from first up to end (not included).
struct StepRange {
    int first = 0;
    int end = 0;
};

// The names of the points the steps found (auxiliary and section points) whose images lie closer than margin
// pixels to the picture's edge or beyond it (a margin of 0: beyond the edge, outside the picture).
QStringList stepPointsOutside(const Construction& construction, StepRange steps, const Projection& projection,
                              double margin);

// "Bod N leží mimo obrázka, preto som obrázok zmenšil." for the points named.
QString zoomedOutWords(const QStringList& names);
