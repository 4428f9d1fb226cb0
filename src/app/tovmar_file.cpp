// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing .tovmar files. A file is untrusted: its size, its JSON, the version, every field and
// the geometry are checked before anything of it is used.
#include "app/tovmar_file.h"

#include "construction/construction_json.h"
#include "construction/solid_json.h"
#include "tutor/construction_check.h"
#include "tutor/tutor.h"
#include "geometry/tolerances.h"
#include "platform/json_reason.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>

namespace {
// Version 1 held no solid: its constructions are on the program's cube. Version 2 names and describes its
// solid. Version 3 keeps the steps by their names, where earlier versions kept their Slovak words.
constexpr int kFileVersion = 3;
constexpr int kSentencesVersion = 2;
constexpr int kCubeOnlyVersion = 1;
const char* const kFormat = "tovmar";
// Limits each component of the view's three axes on reading, either sign; the origin is held to
// Tolerance::kFarthestInFile instead.
constexpr double kLargestAxis = 1.0e4;        // pixels per unit, far beyond the largest zoom
// Well within an int's range, so a count that has passed this limit can be cast to int without
// overflow.
constexpr int kLargestTestCount = 10'000'000; // seconds (about 115 days) and counts, beyond any real test

QJsonArray vectorToJson(Vector2 v) {
    return QJsonArray{v.x, v.y};
}

// Refuses rather than clamps: the result is either exactly the two stored numbers or nothing. The
// limit itself is still accepted, on either side of zero.
std::optional<Vector2> vectorFromJson(const QJsonValue& value, double limit) {
    const QJsonArray a = value.toArray();
    if (!value.isArray() || a.size() != 2 || !a[0].isDouble() || !a[1].isDouble())
        return std::nullopt;
    const Vector2 v{a[0].toDouble(), a[1].toDouble()};
    // The finite test is separate because a NaN compares false with any limit and would pass the
    // range test alone.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::fabs(v.x) > limit || std::fabs(v.y) > limit)
        return std::nullopt;
    return v;
}

QJsonObject viewToJson(const ViewState& view) {
    return {{"axisX", vectorToJson(view.axisX)},
            {"axisY", vectorToJson(view.axisY)},
            {"axisZ", vectorToJson(view.axisZ)},
            {"originFromCentre", vectorToJson(view.originFromCentre)},
            {"zoomLevel", view.zoomLevel}};
}

// All or nothing: a missing key yields an undefined value, which fails its type test, so an empty
// object is refused too.
std::optional<ViewState> viewFromJson(const QJsonObject& json) {
    const auto axisX = vectorFromJson(json.value("axisX"), kLargestAxis);
    const auto axisY = vectorFromJson(json.value("axisY"), kLargestAxis);
    const auto axisZ = vectorFromJson(json.value("axisZ"), kLargestAxis);
    const auto origin = vectorFromJson(json.value("originFromCentre"), Tolerance::kFarthestInFile);
    const QJsonValue zoom = json.value("zoomLevel");
    // The zoom level must be a whole number: 2.5 differs from its floor 2 and is refused, where
    // toInt() below would quietly turn it into 0.
    if (!axisX || !axisY || !axisZ || !origin || !zoom.isDouble() ||
        zoom.toDouble() != std::floor(zoom.toDouble()) || std::fabs(zoom.toDouble()) > kZoomLimit)
        return std::nullopt;
    return ViewState{*axisX, *axisY, *axisZ, *origin, zoom.toInt()};
}

// The test's result rides beside the construction under its own key: readers that do not know it skip it, and
// the format's version stays.
QJsonObject testToJson(const TestResult& test) {
    return {{"seconds", test.seconds}, {"refusedMarks", test.refusedMarks}, {"undoneMarks", test.undoneMarks},
            {"steps", test.steps},     {"solverSteps", test.solverSteps},   {"complete", test.complete}};
}

// Every field is read before the verdict: a bad one only clears valid, and the last line then
// drops the whole result, so no half-read test gets out.
std::optional<TestResult> testFromJson(const QJsonValue& value) {
    const QJsonObject json = value.toObject();
    bool valid = value.isObject() && json.value("complete").isBool();
    // Reads one whole, non-negative number. 12 is returned as 12; 12.5, -1, "12" or a missing key
    // clears valid and gives 0, a filler that is never returned to the caller.
    auto count = [&json, &valid](const char* name) {
        const QJsonValue v = json.value(QLatin1StringView(name));
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != std::floor(d) || d < 0 || d > kLargestTestCount) {
            valid = false;
            return 0;
        }
        return int(d);
    };
    // The braces fill the fields by position, so their order here must follow TestResult's.
    // solverSteps is set separately because it may be absent.
    TestResult test{count("seconds"), count("refusedMarks"), count("undoneMarks"), count("steps"),
                    json.value("complete").toBool()};
    // Absent and wrong differ: without the key the test stays valid, but a key with a malformed
    // value refuses the test.
    if (json.contains("solverSteps")) // older files have none
        test.solverSteps = count("solverSteps");
    return valid ? std::optional(test) : std::nullopt;
}
} // namespace

// The copy shares the solid with the original and takes none of its steps.
Construction taskOnly(const Construction& construction) {
    Construction task(construction.sharedSolid());
    // Relies on the given points standing first among the section points: with three given,
    // indices 0, 1 and 2 are copied in that order.
    for (int i = 0; i < construction.givenCount(); ++i)
        task.appendGivenPoint(construction.sectionPoint(i));
    return task;
}

// The whole JSON object is built in memory first; the disk is touched only in writeJsonFile.
// Optional parts get no key when absent, which is how the reader tells that they are missing.
bool writeTovmarFile(const QString& path, const TovmarDocument& document, QString* error) {
    // Checked before anything is opened, so a refusal here leaves an existing file as it was.
    if (!document.construction.solid().shape()) { // a file names its solid, which only the school's have
        if (error)
            *error = QCoreApplication::translate("TovmarFile",
                                                 "konštrukcia nie je na žiadnom zo školských telies");
        return false;
    }
    QJsonObject json{{"format", QLatin1String(kFormat)},
                     {"version", kFileVersion},
                     {"solid", solidToJson(document.construction.solid())},
                     {"construction", constructionToJson(document.construction)}};
    if (document.view)
        json.insert("view", viewToJson(*document.view));
    if (document.test)
        json.insert("test", testToJson(*document.test));
    // Leaving out an empty object loses nothing: the reader turns a missing key back into an empty
    // object.
    if (!document.classResult.isEmpty())
        json.insert("classResult", document.classResult);
    return writeJsonFile(path, json, error);
}

bool writeJsonFile(const QString& path, const QJsonObject& json, QString* error) {
    QSaveFile file(path);
    // The order matters: QSaveFile writes to a temporary file and only commit() puts it in place
    // of the target. If open or write fails, commit() is not reached and the temporary file is
    // discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(json).toJson()) < 0 || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("TovmarFile", "súbor sa nedá zapísať (%1)")
                         .arg(file.errorString());
        return false;
    }
    return true;
}

std::optional<TovmarDocument> readTovmarFile(const QString& path, QString* error) {
    const std::optional<QByteArray> bytes = readTovmarFileBytes(path, error);
    return bytes ? readTovmarBytes(*bytes, error) : std::nullopt;
}

std::optional<QByteArray> readTovmarFileBytes(const QString& path, QString* error) {
    // Returns nullopt so that each check can report and leave in one statement; error may be null.
    auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    // A directory also passes exists(), so it needs its own test to get a clear message.
    if (info.isDir())
        return refuse(QCoreApplication::translate("TovmarFile", "je to priečinok, nie súbor"));
    if (!info.exists())
        return refuse(QCoreApplication::translate("TovmarFile", "súbor neexistuje"));
    // Refuses by the reported size before opening. The message shows whole megabytes rounded down:
    // 10,000,000 bytes give 9.
    if (info.size() > kLargestTovmarFile)
        return refuse(
            QCoreApplication::translate("TovmarFile", "súbor je príliš veľký na konštrukciu (%1 MB)")
                .arg(info.size() / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(
            QCoreApplication::translate("TovmarFile", "súbor sa nedá otvoriť (%1)").arg(file.errorString()));
    // Read no more than the limit even if the file grew meanwhile.
    QByteArray bytes = file.read(kLargestTovmarFile + 1);
    // The read asks for one byte more than the limit, so a file of exactly 4,194,304 bytes passes
    // and one more byte shows that it is too large.
    if (bytes.size() > kLargestTovmarFile)
        return refuse(QCoreApplication::translate("TovmarFile", "súbor je príliš veľký na konštrukciu"));
    // Empty content is returned as it is; it is tovmarRoot that refuses it, as invalid JSON.
    return bytes;
}

std::optional<QJsonObject> tovmarRoot(const QByteArray& bytes, QString* error) {
    auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(
            QCoreApplication::translate("TovmarFile", "nie je to súbor konštrukcie (chyba na znaku %1: %2)")
                .arg(parseError.offset)
                .arg(jsonParseReason(parseError.error)));
    // A missing or non-text format converts to an empty string and so fails the comparison as
    // well.
    if (!json.isObject() || json.object().value("format").toString() != QLatin1String(kFormat))
        return refuse(
            QCoreApplication::translate("TovmarFile", "nie je to súbor konštrukcie programu Tovmar"));
    return json.object();
}

// The checks run from the outside in: version, solid, construction, geometry, then the optional
// parts. The first failure ends the reading, so a caller never gets a partly filled document.
std::optional<TovmarDocument> readTovmarBytes(const QByteArray& bytes, QString* error) {
    auto refuse = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // On failure tovmarRoot has already put the reason in error, hence the plain return below.
    const std::optional<QJsonObject> parsed = tovmarRoot(bytes, error);
    if (!parsed)
        return std::nullopt;
    const QJsonObject& root = *parsed;
    // Kept as a double so that 2.5 is not cut to a supported 2. A missing or non-numeric version
    // becomes 0, which matches none.
    const double version = root.value("version").toDouble();
    if (version != kFileVersion && version != kSentencesVersion && version != kCubeOnlyVersion)
        return refuse(QCoreApplication::translate("TovmarFile", "nepodporovaná verzia súboru (%1)")
                          .arg(root.value("version").toVariant().toString()));

    QString why;
    // A default construction supplies the solid for version 1, where any "solid" key is ignored;
    // later versions replace it below.
    std::shared_ptr<const Solid> solid = Construction().sharedSolid();
    if (version != kCubeOnlyVersion) {
        if (!root.contains("solid"))
            return refuse(QCoreApplication::translate("TovmarFile", "chýba teleso"));
        solid = solidFromJson(root.value("solid"), &why);
        if (!solid)
            return refuse(why);
    }
    std::optional<Construction> construction = constructionFromJson(
        root.value("construction").toObject(), std::move(solid), &why, version >= kSentencesVersion);
    // Tested before the parser's own result: toObject() hides a missing construction as an empty
    // object, and this message names the real cause instead of whatever why holds.
    if (!root.value("construction").isObject())
        return refuse(QCoreApplication::translate("TovmarFile", "chýba konštrukcia"));
    if (!construction)
        return refuse(why);
    // Well-formed JSON can still describe an impossible construction; an empty string means that
    // no fault was found.
    if (const QString fault = constructionFault(*construction); !fault.isEmpty())
        return refuse(fault);

    // The construction is moved out here, so from this point only document.construction may be
    // used.
    TovmarDocument document{std::move(*construction), std::nullopt};
    // A missing view is fine, but a present and malformed one refuses the whole file rather than
    // being dropped; the test below follows the same rule.
    if (root.contains("view")) {
        document.view = viewFromJson(root.value("view").toObject());
        if (!document.view)
            return refuse(
                QCoreApplication::translate("TovmarFile", "údaje o pohľade majú nesprávnu hodnotu"));
    }
    if (root.contains("test")) {
        document.test = testFromJson(root.value("test"));
        if (!document.test)
            return refuse(QCoreApplication::translate("TovmarFile", "údaje o teste majú nesprávnu hodnotu"));
    }
    // Not validated here: a missing key or a value that is not an object both end as an empty
    // object.
    document.classResult = root.value("classResult").toObject();
    return document;
}
