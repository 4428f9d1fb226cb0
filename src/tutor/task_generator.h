// SPDX-License-Identifier: GPL-3.0-or-later
// Random tasks of the four kinds on any convex solid, each needing its own technique of construction.
#pragma once

#include "construction/construction.h"
#include "tutor/solid_tables.h"
#include "tutor/task_kind.h"

#include <array>
#include <cstdint>
#include <vector>

class RandomSource;

class TaskGenerator {
  public:
    // The construction's solid is the task's; both must outlive the generator.
    TaskGenerator(Construction* construction, const ConstructionTables& tables)
        : m_construction(construction), m_tables(tables) {}

    // Each may be left unset: without a random source no task is drawn; without a choice every kind is.
    void setRandom(RandomSource* random) { m_random = random; }
    void setTaskKinds(const TaskKindChoice* kinds) { m_taskKinds = kinds; }

    // A random task of a kind enabled in the settings and possible on the solid; false when there is none.
    bool generateTask();
    // A task of this kind for a worksheet: each given point at the midpoint, a third or a quarter of its
    // edge, and the solution still needs the kind's technique. False when the solid cannot have such a task.
    bool generateNiceTask(TaskKind kind);
    // The kinds of task the solid can have (taskKindBit each).
    uint8_t availableTaskKinds() const;

  private:
    const SolidTables& tables() const { return m_tables.tables(); }
    std::vector<std::array<int, 3>> skewTriples() const;
    std::array<int, 3> candidateEdges(TaskKind kind) const;
    // nice: the given points at nice ratios of their edges, else anywhere on them.
    bool generateSolidTask(TaskKind kind, bool nice);

    Construction* m_construction;
    const ConstructionTables& m_tables;
    RandomSource* m_random = nullptr;
    const TaskKindChoice* m_taskKinds = nullptr;
};
