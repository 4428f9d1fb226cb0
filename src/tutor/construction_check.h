// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a construction read from outside (a file) could have been made on its solid: the given points on
// their edges, a plane they fix, every section point on that plane and on its edge.
#pragma once

#include "construction/construction.h"

#include <QString>

// Empty when the construction holds; otherwise the reason, in Slovak, for the user.
QString constructionFault(const Construction& construction);
