// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of task a test enables, without a settings file.
#pragma once

#include "tutor/task_kind.h"

class EnabledKinds : public TaskKindChoice {
  public:
    explicit EnabledKinds(TaskKind kind) : m_bits(taskKindBit(kind)) {}
    uint8_t taskKinds() const override { return m_bits; }

  private:
    uint8_t m_bits;
};
