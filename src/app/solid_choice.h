// SPDX-License-Identifier: GPL-3.0-or-later
// Which solid a new construction is on: the program's cube shared by every default construction, or a solid
// made of its shape; and the one a run starts on.
#pragma once

#include "app/main_window.h"
#include "construction/construction.h"

#include <memory>

inline std::shared_ptr<const Solid> solidOf(const SolidShape& shape) {
    return shape == SolidShape{} ? Construction().sharedSolid()
                                 : std::make_shared<const Solid>(Solid::make(shape));
}

// --solid, else the one chosen last.
inline SolidShape startShape(const MainWindowOptions& options, const Preferences& preferences) {
    if (!options.solid)
        return preferences.solid();
    if ((*options.solid)->dimensionsAsked)
        return {*options.solid, preferences.askedDimensions(*options.solid)};
    return SolidShape::defaultOf(*options.solid);
}
