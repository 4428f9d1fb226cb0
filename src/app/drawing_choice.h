// SPDX-License-Identifier: GPL-3.0-or-later
// The school's drawing as the "Zobrazenie" menu sets it and the preferences remember it.
#pragma once

#include "scene/school_drawing.h"
#include "settings/preferences.h"

inline DrawingOptions drawingOptions(const Preferences& preferences) {
    return {preferences.showNames(), preferences.dashHiddenLines(), preferences.fillSection()};
}
