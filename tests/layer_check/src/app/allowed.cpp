// SPDX-License-Identifier: GPL-3.0-or-later
// Includes from the layers above its own: the layer check must accept it.
#include "app/main_window.h"
#include "geometry/vector.h"
#include <QString>
