// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a construction's section points as the picture shows them, and what a recorded step did in
// words that use the names: "Nakreslené: priamka KL, bod rezu N na hrane CG, strana rezu MN v stene BCGF."
#pragma once

#include "construction/construction.h"

#include <QString>
#include <QStringList>

// Section point i: the given points K, L, M (or P, Q, R), a point at a vertex by the vertex, the others the
// next free capitals in the order found, shared with the auxiliary points.
QStringList sectionPointNames(const Construction& construction);
// The auxiliary points' names: the next free capitals, taken in the order of the steps, a step's auxiliary
// points before the section points it found.
QStringList auxiliaryPointNames(const Construction& construction);

// The step's rule: its kind's words, where they speak of given or auxiliary points with the points' names.
QString stepRuleWords(const Construction& construction, int step);
// The step's rule (ending with a full stop) and then what it drew, named.
QString stepWords(const Construction& construction, int step);
