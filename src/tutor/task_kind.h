// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of task the generator sets, and where the generator learns which of them are enabled.
#pragma once

#include <array>
#include <cstdint>

// Easiest first: in the order of the options' boxes and of the bits of the settings file.
enum class TaskKind {
    Join,       // three edges at one vertex: joining the points is enough
    Parallel,   // parallels in opposite faces are enough
    ExtendEdge, // an edge must be extended
    Skew,       // no two given points in one face
};
inline constexpr std::array<TaskKind, 4> kTaskKinds{TaskKind::Join, TaskKind::Parallel, TaskKind::ExtendEdge,
                                                    TaskKind::Skew};
constexpr uint8_t taskKindBit(TaskKind kind) {
    return uint8_t(1u << int(kind));
}
inline constexpr uint8_t kAllTaskKinds = 15;

// The enabled kinds, asked at each new task (the options may have changed since the last one).
class TaskKindChoice {
  public:
    virtual ~TaskKindChoice() = default;
    // A bit (taskKindBit) for each enabled kind.
    virtual uint8_t taskKinds() const = 0;
};
