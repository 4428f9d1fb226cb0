// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a construction's section points as the picture shows them, and what a recorded step did in
// words that use the names: "Nakreslené: priamka KL, bod rezu N na hrane CG, strana rezu MN v stene BCGF."
#pragma once

#include "construction/construction.h"

#include <QString>
#include <QStringList>

// Section point i: the given points K, L, M (or P, Q, R), a point at a vertex by the vertex, the others the
// next free capitals in the order found.
QStringList sectionPointNames(const Construction& construction);

// The step's rule (its recorded words, ending with a full stop) and then what it drew, named.
QString stepWords(const Construction& construction, int step);
