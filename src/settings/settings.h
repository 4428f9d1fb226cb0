// The persistent options: enabled task kinds and the automatic task, in a two-byte file.
#pragma once

#include <QString>
#include <cstdint>

class TSettings {
public:
    static constexpr uint8_t kAllKinds = 15;

    // Reads the file; a missing, unreadable or short file gives the defaults.
    explicit TSettings(QString fileName = QStringLiteral("Tovmar.ini"));
    // Writes the file; a failure is reported through ReportError and the program goes on.
    ~TSettings();
    TSettings(const TSettings&) = delete;
    TSettings& operator=(const TSettings&) = delete;

    bool KindEnabled(int k) const { return (TaskKinds >> k) & 1; }
    bool AutoTaskOn() const { return AutoTask != 0; }

    // Writes the file anew; throws EFCreateError when it cannot be created.
    void Save() const;

    uint8_t TaskKinds = kAllKinds; // bit k: task kind k enabled
    uint8_t AutoTask = 0;          // any value but 0 means on
    QString FileName;
};
