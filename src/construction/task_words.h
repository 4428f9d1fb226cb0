// SPDX-License-Identifier: GPL-3.0-or-later
// A task in the words of a printed exercise: "Zostrojte rez kocky ABCDEFGH rovinou KLM." and where each given
// point lies: "K je stred hrany AE.", "|AK| : |KE| = 1 : 3.", "K = B.".
#pragma once

#include "construction/construction.h"

#include <QString>

// The solid in the genitive with its vertices: "kocky ABCDEFGH", "ihlana ABCDV".
QString solidWithVertices(const Solid& solid);

// The sentence that sets the task; the construction has its three given points.
QString taskSentence(const Construction& construction);

// Where given point i lies: a vertex, the midpoint of its edge, a ratio of small whole numbers measured from
// the edge's first vertex by name, or when no such ratio fits (a point entered by a click) the ratio with two
// decimals.
QString givenPointPlace(const Construction& construction, int i);

// The same for any section point i, called name.
QString pointPlace(const Construction& construction, int i, const QString& name);
