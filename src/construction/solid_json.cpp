// SPDX-License-Identifier: GPL-3.0-or-later
// The solid of a file: written from its shape, read as untrusted, step by step from the name to the faces.
#include "construction/solid_json.h"

#include "construction/custom_solid_json.h"
#include "construction/solid_json_parts.h"

#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// A name longer than this is not shown whole in the reason.
constexpr int kLongestShownName = 40;

// The array `name` of exactly `count` entries; another length is the reason. `counted` is the entries' noun
// in the genitive plural, untranslated.
std::optional<QJsonArray> list(const QJsonObject& solid, const char* name, qsizetype count,
                               const char* counted, QString* why) {
    std::optional<QJsonArray> entries = SolidJson::array(solid, name, why);
    // The length is compared only when an array was obtained. The noun was merely marked for
    // translation by the caller and is translated here, when the message is made.
    if (entries && entries->size() != count) {
        *why = QCoreApplication::translate("SolidJson", "počet %1 telesa je %2, má byť %3")
                   .arg(QCoreApplication::translate("SolidJson", counted))
                   .arg(entries->size())
                   .arg(count);
        return std::nullopt;
    }
    return entries;
}

// A missing name and a name that is not a string get different reasons. The custom kind is
// compared first, before the lookup by name.
std::optional<SolidKind> kindFromJson(const QJsonObject& json, QString* why) {
    const QJsonValue name = json.value("name");
    if (name.isUndefined()) {
        *why = SolidJson::missing(QStringLiteral("solid.name"));
        return std::nullopt;
    }
    if (!name.isString()) {
        *why = SolidJson::wrongValue(QStringLiteral("solid.name"));
        return std::nullopt;
    }
    if (name.toString() == QLatin1String(customSolidKind()->name))
        return customSolidKind();
    const std::optional<SolidKind> kind = solidKindNamed(name.toString());
    if (!kind) {
        // A name of 60 characters is shown as its first 40 and an ellipsis, which keeps a long
        // name from the file from filling the message.
        QString shown = name.toString();
        if (shown.size() > kLongestShownName)
            shown = shown.left(kLongestShownName) + QStringLiteral("…");
        *why = QCoreApplication::translate("SolidJson", "neznáme teleso „%1“").arg(shown);
    }
    return kind;
}

// The kind decides how many dimensions the file must have, and slots beyond that number stay 0.
// Each is checked alone first, and then valid() judges them together.
std::optional<SolidShape> shapeFromJson(const QJsonObject& json, SolidKind kind, QString* why) {
    SolidShape shape{kind, {0, 0, 0}};
    const int used = kind->dimensionCount;
    const std::optional<QJsonArray> dimensions =
        list(json, "dimensions", used, QT_TRANSLATE_NOOP("SolidJson", "rozmerov"), why);
    if (!dimensions)
        return std::nullopt;
    for (int i = 0; i < used; ++i) {
        const QJsonValue d = (*dimensions)[i];
        if (!d.isDouble()) {
            *why = SolidJson::wrongValue(SolidJson::item(QStringLiteral("solid.dimensions"), i));
            return std::nullopt;
        }
        // The condition is stated as the accepted range and then negated, so a value that compares
        // false with everything, such as NaN, is refused too. Both limits are themselves allowed.
        if (!(d.toDouble() >= kSmallestDimension && d.toDouble() <= kLargestDimension)) {
            *why = QCoreApplication::translate("SolidJson", "rozmer telesa %1 nie je od %2 do %3")
                       .arg(d.toDouble())
                       .arg(kSmallestDimension)
                       .arg(kLargestDimension);
            return std::nullopt;
        }
        shape.dimensions[size_t(i)] = d.toDouble();
    }
    if (!shape.valid()) { // a frustum's top no smaller than its base
        *why = QCoreApplication::translate("SolidJson", "rozmery nie sú rozmermi telesa „%1“")
                   .arg(QLatin1String(kind->name));
        return std::nullopt;
    }
    return shape;
}

// The school's solid of the kind, when the file's vertices and faces are the ones its name and dimensions
// make. The counts are known from the name before anything is built, so that no file makes the checks
// (quadratic in the counts) slow.
std::shared_ptr<const Solid> schoolSolidFromJson(const QJsonObject& json, SolidKind kind, QString* why) {
    const std::optional<SolidShape> shape = shapeFromJson(json, kind, why);
    if (!shape)
        return nullptr;
    // The solid is built only from dimensions already checked. It serves as the pattern: its
    // counts limit the lists read next, and its vertices and faces are compared with the file's.
    auto made = std::make_shared<const Solid>(Solid::make(*shape));
    const std::optional<QJsonArray> vertexList =
        list(json, "vertices", made->vertexCount(), QT_TRANSLATE_NOOP("SolidJson", "vrcholov"), why);
    const std::optional<std::vector<Vector3>> vertices =
        vertexList ? SolidJson::vertices(*vertexList, why) : std::nullopt;
    if (!vertices)
        return nullptr;
    const std::optional<QJsonArray> faceList =
        list(json, "faces", made->faceCount(), QT_TRANSLATE_NOOP("SolidJson", "stien"), why);
    std::optional<std::vector<std::vector<int>>> faces =
        faceList ? SolidJson::faces(*faceList, made->vertexCount(), why) : std::nullopt;
    if (!faces)
        return nullptr;

    // Built from the file's data only to be checked and compared; it is not what the caller
    // receives.
    const Solid read(*vertices, std::move(*faces));
    if (const std::optional<QString> problem = read.whyInvalid()) {
        *why = *problem;
        return nullptr;
    }
    // The tolerance grows with the solid's size, so large and small solids are held to the same
    // relative precision.
    const double near = Tolerance::kSameSolidVertex * made->size();
    for (int v = 0; v < made->vertexCount(); ++v)
        if (!(distance(read.vertex(v), made->vertex(v)) <= near)) {
            *why = QCoreApplication::translate("SolidJson", "vrchol %1 nezodpovedá názvu a rozmerom telesa")
                       .arg(v);
            return nullptr;
        }
    // Faces get no tolerance: they must list the same vertices in the same order from the same
    // start. A face written 1, 2, 3, 0 does not match 0, 1, 2, 3.
    for (int f = 0; f < made->faceCount(); ++f)
        if (read.faceVertices(f) != made->faceVertices(f)) {
            *why = QCoreApplication::translate("SolidJson", "stena %1 nezodpovedá názvu a rozmerom telesa")
                       .arg(f);
            return nullptr;
        }
    // Returning the made solid keeps its shape, which solidToJson needs, and drops any small
    // differences in the file's coordinates.
    return made;
}
} // namespace

// The solid must have a shape, since the name and the dimensions are taken from it. The order of
// vertices and faces is kept because the faces refer to vertices by index and the reader compares
// both by position.
QJsonObject solidToJson(const Solid& solid) {
    Q_ASSERT(solid.shape());
    const SolidShape& shape = *solid.shape();
    QJsonArray vertices;
    for (const Vector3& v : solid.vertices())
        vertices.append(QJsonArray{v.x, v.y, v.z});
    QJsonArray faces;
    for (int f = 0; f < solid.faceCount(); ++f) {
        QJsonArray face;
        for (int v : solid.faceVertices(f))
            face.append(v);
        faces.append(face);
    }
    QJsonObject json{{"name", QLatin1String(shape.kind->name)}, {"vertices", vertices}, {"faces", faces}};
    // A custom solid is written with its vertex names in place of dimensions, so it returns before
    // they are added.
    if (shape.kind == customSolidKind()) {
        QJsonArray names;
        for (int v = 0; v < solid.vertexCount(); ++v)
            names.append(solid.vertexName(v));
        json.insert("names", names);
        return json;
    }
    QJsonArray dimensions;
    // Only the dimensions the kind uses are written, because the reader refuses a list of any
    // other length.
    for (int i = 0; i < shape.kind->dimensionCount; ++i)
        dimensions.append(shape.dimensions[size_t(i)]);
    json.insert("dimensions", dimensions);
    return json;
}

// Returns null on failure. The reason is gathered in a local string, so the readers below have
// somewhere to write even when the caller passes no error. The caller's string is changed only on
// failure.
std::shared_ptr<const Solid> solidFromJson(const QJsonValue& value, QString* error) {
    QString why;
    std::shared_ptr<const Solid> solid;
    if (!value.isObject()) {
        why = SolidJson::wrongValue(QStringLiteral("solid"));
    } else if (const std::optional<SolidKind> kind = kindFromJson(value.toObject(), &why)) {
        // The two kinds need different readers: a school solid is compared with one made from its
        // name and dimensions, while a custom one is left to customSolidFromJson.
        solid = *kind == customSolidKind() ? customSolidFromJson(value.toObject(), &why)
                                           : schoolSolidFromJson(value.toObject(), *kind, &why);
    }
    if (!solid && error)
        *error = why;
    return solid;
}
