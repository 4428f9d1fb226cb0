// SPDX-License-Identifier: GPL-3.0-or-later
// The persistent options: enabled task kinds and the automatic task, in a two-byte file.
#pragma once

#include "tutor/task_kind.h"

#include <QString>
#include <cstdint>

class Settings : public TaskKindChoice {
  public:
    static constexpr uint8_t kAllKinds = kAllTaskKinds;

    // Reads the file; a missing, unreadable or short file gives the defaults. Nothing is written until asked.
    explicit Settings(QString fileName = QStringLiteral("Tovmar.ini"));
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A bit (taskKindBit) for each enabled kind.
    uint8_t taskKinds() const override { return m_taskKinds; }
    bool kindEnabled(TaskKind kind) const { return (m_taskKinds & taskKindBit(kind)) != 0; }
    // The byte as read; any value but 0 means on.
    uint8_t autoTask() const { return m_autoTask; }
    bool autoTaskOn() const { return m_autoTask != 0; }
    void setTaskKinds(uint8_t kinds) { m_taskKinds = kinds; }
    void setAutoTask(bool on) { m_autoTask = on ? 1 : 0; }
    // Writes the file anew, making its folder first; throws FileCreateError when it cannot be created.
    void save() const;
    // The same at the program's end: a failure is reported through reportError and the program goes on.
    void saveReportingErrors() const;

  private:
    uint8_t m_taskKinds = kAllKinds;
    uint8_t m_autoTask = 0;
    QString m_fileName;
};
