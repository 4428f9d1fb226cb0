// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_result.h"

#include "construction/construction_json.h"
#include "construction/solid_json.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <cmath>

namespace {
// The checksum stands inside the same "classResult" object as the fields it covers. It therefore
// has to go in after the hash is worked out, in signedClassRecord, and come out again before the
// hash is repeated, in checksumHolds.
const char* const kChecksum = "checksum";
constexpr double kLargestCount = 1.0e7; // as a single student's test counts (time in seconds: 115 days)

QJsonObject totalsToJson(const ClassTestTotals& totals) {
    return {{"seconds", totals.seconds},           {"steps", totals.steps},
            {"refusedMarks", totals.refusedMarks}, {"undoneMarks", totals.undoneMarks},
            {"complete", totals.complete},         {"endedEarly", totals.endedEarly}};
}

std::optional<ClassTestTotals> totalsFromJson(const QJsonObject& json) {
    bool valid = json.value("complete").isBool() && json.value("endedEarly").isBool();
    // All four counts share the flag: once one is refused, the later ones give 0 and
    // totalsFromJson returns nothing. A missing or non-numeric field becomes -1 and fails d >= 0;
    // 12.5 fails the comparison with its floor. The upper limit also keeps the cast to int in
    // range.
    auto count = [&json, &valid](const char* name) {
        const double d = json.value(QLatin1StringView(name)).toDouble(-1);
        valid = valid && d == std::floor(d) && d >= 0 && d <= kLargestCount;
        return valid ? int(d) : 0;
    };
    const ClassTestTotals totals{count("seconds"),
                                 count("steps"),
                                 count("refusedMarks"),
                                 count("undoneMarks"),
                                 json.value("complete").toBool(),
                                 json.value("endedEarly").toBool()};
    return valid ? std::optional(totals) : std::nullopt;
}
} // namespace

// The kind is written from 1 and read back as a place in kTaskKinds, so the values of TaskKind and
// the order of kTaskKinds must agree. A change here changes the bytes under the checksum too.
QJsonObject classRecordBody(const ClassResultRecord& record) {
    return {{"testId", record.testId},
            {"testTitle", record.testTitle},
            {"student", record.student},
            {"taskIndex", record.taskIndex},
            {"kind", int(record.kind) + 1},
            {"log", record.log.toJson()},
            {"totals", totalsToJson(record.totals)}};
}

std::optional<ClassResultRecord> classRecordFromJson(const QJsonObject& json) {
    ClassResultRecord record;
    record.testId = json.value("testId").toString();
    record.testTitle = json.value("testTitle").toString();
    record.student = json.value("student").toString();
    const double index = json.value("taskIndex").toDouble(-1);
    const double kind = json.value("kind").toDouble(-1);
    const std::optional<ClassTestLog> log = ClassTestLog::fromJson(json.value("log"));
    const std::optional<ClassTestTotals> totals = totalsFromJson(json.value("totals").toObject());
    // An empty test title is let through, but an empty id or a blank name is not. The limits on
    // index and kind must be checked before the casts and the array access below. Whether the test
    // really has a task with this index is left to checkClassResult.
    if (record.testId.isEmpty() || record.student.trimmed().isEmpty() || index != std::floor(index) ||
        index < 0 || index > kLargestCount || kind != std::floor(kind) || kind < 1 ||
        kind > double(kTaskKinds.size()) || !log || !totals)
        return std::nullopt;
    record.taskIndex = int(index);
    // The file counts kinds from 1 and the array from 0, so a stored 1 gives kTaskKinds[0].
    record.kind = kTaskKinds[size_t(kind) - 1];
    record.log = *log;
    record.totals = *totals;
    return record;
}

QByteArray classResultChecksum(const QJsonObject& body, const QJsonObject& solid,
                               const QJsonObject& construction, const QByteArray& key) {
    // One object, written compactly with its keys in order: the same bytes from the object written and from
    // the object read back, as JSON's numbers are written to read back exactly.
    const QJsonObject keyed{{"classResult", body}, {"solid", solid}, {"construction", construction}};
    // The result is 64 lower-case hex digits, and checksumHolds compares it as text.
    return QMessageAuthenticationCode::hash(QJsonDocument(keyed).toJson(QJsonDocument::Compact), key,
                                            QCryptographicHash::Sha256)
        .toHex();
}

QJsonObject signedClassRecord(const ClassResultRecord& record, const Construction& construction,
                              const QByteArray& key) {
    // The argument is hashed before insert runs, so the checksum covers the body without itself.
    QJsonObject json = classRecordBody(record);
    json.insert(kChecksum, QString::fromLatin1(classResultChecksum(json, solidToJson(construction.solid()),
                                                                   constructionToJson(construction), key)));
    return json;
}

bool checksumHolds(const QJsonObject& root, const QByteArray& key) {
    // This is a copy, so taking the checksum out leaves the caller's root as it was. A missing
    // solid or construction is hashed as an empty object, and a missing checksum reads as an empty
    // string, which the last line refuses.
    QJsonObject body = root.value("classResult").toObject();
    const QString stated = body.take(kChecksum).toString();
    const QByteArray expected =
        classResultChecksum(body, root.value("solid").toObject(), root.value("construction").toObject(), key);
    return !stated.isEmpty() && stated.toLatin1() == expected;
}
