// SPDX-License-Identifier: GPL-3.0-or-later
// A file that breaks the layer rule on purpose: the layer check must name it.
#include "geometry/vector.h"
#include "app/main_window.h"
