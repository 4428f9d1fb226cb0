// SPDX-License-Identifier: GPL-3.0-or-later
// What a worksheet is made from: the solids, the number of tasks, their kinds, the seed and the answer key.
// The same options give the same sheet.
#pragma once

#include "geometry/solid_shape.h"
#include "tutor/task_kind.h"

#include <cstdint>
#include <vector>

inline constexpr int kMaxWorksheetTasks = 24;
// The seed is shown and typed by the user: a whole number a spin box holds.
inline constexpr uint32_t kMaxWorksheetSeed = 2147483647;

struct WorksheetOptions {
    std::vector<SolidKind> solids{SolidKind()}; // in the order of solidKinds(); the cube at first
    int taskCount = 12;                         // 1..kMaxWorksheetTasks
    uint8_t kinds = kAllTaskKinds;              // taskKindBit each
    uint32_t seed = 1;
    bool answerKey = true;
    friend bool operator==(const WorksheetOptions&, const WorksheetOptions&) = default;
};
