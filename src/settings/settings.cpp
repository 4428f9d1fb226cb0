// Reads the two-byte settings file at start and replaces it atomically at the end.
#include "settings/settings.h"

#include "platform/error_handler.h"
#include "platform/file_error.h"

#include <QFile>
#include <QSaveFile>
#include <exception>

TSettings::TSettings(QString fileName) : FileName(std::move(fileName)) {
    // Anything unreadable or too short silently keeps the defaults.
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(2);
    if (bytes.size() < 2)
        return;
    TaskKinds = static_cast<uint8_t>(bytes[0]);
    AutoTask = static_cast<uint8_t>(bytes[1]);
}

TSettings::~TSettings() {
    try {
        Save();
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    }
}

void TSettings::Save() const {
    // Written beside and renamed over the old file, so an interrupted write leaves the old one whole.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(FileName);
    const char bytes[2] = {static_cast<char>(TaskKinds), static_cast<char>(AutoTask)};
    if (file.write(bytes, 2) != 2 || !file.commit())
        throw EFCreateError(FileName);
}
