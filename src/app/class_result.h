// SPDX-License-Identifier: GPL-3.0-or-later
// A student's class test as the result file keeps it under "classResult": the test, the name, the task and
// its kind, the log and the totals it states, and a keyed checksum (HMAC-SHA256 with the test's key) over all
// of that with the file's solid and construction.
#pragma once

#include "construction/class_test_log.h"
#include "construction/construction.h"
#include "tutor/task_kind.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

struct ClassResultRecord {
    QString testId;
    QString testTitle;
    QString student;
    int taskIndex = 0;
    TaskKind kind = TaskKind::Join;
    ClassTestLog log;
    ClassTestTotals totals; // as stated, for a reader of the file; the program works them out again
};

// The record without its checksum.
QJsonObject classRecordBody(const ClassResultRecord& record);
std::optional<ClassResultRecord> classRecordFromJson(const QJsonObject& json);

// The checksum over the record's body and the file's solid and construction as they stand in the file.
QByteArray classResultChecksum(const QJsonObject& body, const QJsonObject& solid,
                               const QJsonObject& construction, const QByteArray& key);
// The record with its checksum, for a file that will hold this construction.
QJsonObject signedClassRecord(const ClassResultRecord& record, const Construction& construction,
                              const QByteArray& key);
// Whether the checksum of a file's record is right for its parts.
bool checksumHolds(const QJsonObject& root, const QByteArray& key);
