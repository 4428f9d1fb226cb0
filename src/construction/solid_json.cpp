// SPDX-License-Identifier: GPL-3.0-or-later
// The solid of a file: written from its shape, read as untrusted, step by step from the name to the faces.
#include "construction/solid_json.h"

#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// Indices this large name no vertex of any solid; they are refused before they are made ints.
constexpr double kLargestIndex = 1 << 20;
// A name longer than this is not shown whole in the reason.
constexpr int kLongestShownName = 40;

QString missing(const QString& path) {
    return QCoreApplication::translate("SolidJson", "chýba údaj „%1“").arg(path);
}

QString wrongValue(const QString& path) {
    return QCoreApplication::translate("SolidJson", "údaj „%1“ má nesprávnu hodnotu").arg(path);
}

QString item(const QString& list, qsizetype i) {
    return QStringLiteral("%1[%2]").arg(list).arg(i);
}

// An array of exactly `count` entries; missing, not an array or another length is the reason. `counted` is
// the entries' noun in the genitive plural, untranslated.
std::optional<QJsonArray> list(const QJsonObject& solid, const char* name, qsizetype count,
                               const char* counted, QString* why) {
    const QString path = QStringLiteral("solid.") + QLatin1String(name);
    const QJsonValue value = solid.value(QLatin1String(name));
    if (value.isUndefined()) {
        *why = missing(path);
        return std::nullopt;
    }
    if (!value.isArray()) {
        *why = wrongValue(path);
        return std::nullopt;
    }
    const QJsonArray array = value.toArray();
    if (array.size() != count) {
        *why = QCoreApplication::translate("SolidJson", "počet %1 telesa je %2, má byť %3")
                   .arg(QCoreApplication::translate("SolidJson", counted))
                   .arg(array.size())
                   .arg(count);
        return std::nullopt;
    }
    return array;
}

std::optional<SolidShape> shapeFromJson(const QJsonObject& json, QString* why) {
    const QJsonValue name = json.value("name");
    if (name.isUndefined()) {
        *why = missing(QStringLiteral("solid.name"));
        return std::nullopt;
    }
    if (!name.isString()) {
        *why = wrongValue(QStringLiteral("solid.name"));
        return std::nullopt;
    }
    const std::optional<SolidKind> kind = solidKindNamed(name.toString());
    if (!kind) {
        QString shown = name.toString();
        if (shown.size() > kLongestShownName)
            shown = shown.left(kLongestShownName) + QStringLiteral("…");
        *why = QCoreApplication::translate("SolidJson", "neznáme teleso „%1“").arg(shown);
        return std::nullopt;
    }
    SolidShape shape{*kind, {0, 0, 0}};
    const int used = (*kind)->dimensionCount;
    const std::optional<QJsonArray> dimensions =
        list(json, "dimensions", used, QT_TRANSLATE_NOOP("SolidJson", "rozmerov"), why);
    if (!dimensions)
        return std::nullopt;
    for (int i = 0; i < used; ++i) {
        const QJsonValue d = (*dimensions)[i];
        if (!d.isDouble()) {
            *why = wrongValue(item(QStringLiteral("solid.dimensions"), i));
            return std::nullopt;
        }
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
                   .arg(QLatin1String(shape.kind->name));
        return std::nullopt;
    }
    return shape;
}
} // namespace

QJsonObject solidToJson(const Solid& solid) {
    Q_ASSERT(solid.shape());
    const SolidShape& shape = *solid.shape();
    QJsonArray dimensions;
    for (int i = 0; i < shape.kind->dimensionCount; ++i)
        dimensions.append(shape.dimensions[size_t(i)]);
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
    return {{"name", QLatin1String(shape.kind->name)},
            {"dimensions", dimensions},
            {"vertices", vertices},
            {"faces", faces}};
}

std::shared_ptr<const Solid> solidFromJson(const QJsonValue& value, QString* error) {
    QString why;
    auto refuse = [&why, error]() -> std::shared_ptr<const Solid> {
        if (error)
            *error = why;
        return nullptr;
    };
    if (!value.isObject()) {
        why = wrongValue(QStringLiteral("solid"));
        return refuse();
    }
    const QJsonObject json = value.toObject();
    const std::optional<SolidShape> shape = shapeFromJson(json, &why);
    if (!shape)
        return refuse();
    // The counts are known from the name before anything is built, so that no file makes the checks below
    // (quadratic in the counts) slow.
    auto made = std::make_shared<const Solid>(Solid::make(*shape));

    const std::optional<QJsonArray> vertexList =
        list(json, "vertices", made->vertexCount(), QT_TRANSLATE_NOOP("SolidJson", "vrcholov"), &why);
    if (!vertexList)
        return refuse();
    std::vector<Vector3> vertices;
    for (qsizetype i = 0; i < vertexList->size(); ++i) {
        const QJsonArray v = (*vertexList)[i].toArray();
        bool good = (*vertexList)[i].isArray() && v.size() == 3;
        for (qsizetype k = 0; good && k < 3; ++k)
            good = v[k].isDouble() && std::isfinite(v[k].toDouble()) &&
                   std::fabs(v[k].toDouble()) <= Tolerance::kFarthestInFile;
        if (!good) {
            why = wrongValue(item(QStringLiteral("solid.vertices"), i));
            return refuse();
        }
        vertices.push_back({v[0].toDouble(), v[1].toDouble(), v[2].toDouble()});
    }

    const std::optional<QJsonArray> faceList =
        list(json, "faces", made->faceCount(), QT_TRANSLATE_NOOP("SolidJson", "stien"), &why);
    if (!faceList)
        return refuse();
    std::vector<std::vector<int>> faces;
    for (qsizetype f = 0; f < faceList->size(); ++f) {
        const QJsonArray face = (*faceList)[f].toArray();
        // A face passes each vertex once at most, so a longer one is no face.
        if (!(*faceList)[f].isArray() || face.size() > made->vertexCount()) {
            why = wrongValue(item(QStringLiteral("solid.faces"), f));
            return refuse();
        }
        std::vector<int> cycle;
        for (qsizetype k = 0; k < face.size(); ++k) {
            const double v = face[k].toDouble(std::nan(""));
            if (!face[k].isDouble() || v != std::floor(v) || std::fabs(v) > kLargestIndex) {
                why = wrongValue(item(item(QStringLiteral("solid.faces"), f), k));
                return refuse();
            }
            cycle.push_back(int(v));
        }
        faces.push_back(std::move(cycle));
    }

    const Solid read(std::move(vertices), std::move(faces));
    if (const std::optional<QString> problem = read.whyInvalid()) {
        why = *problem;
        return refuse();
    }
    const double near = Tolerance::kSameSolidVertex * made->size();
    for (int v = 0; v < made->vertexCount(); ++v)
        if (!(distance(read.vertex(v), made->vertex(v)) <= near)) {
            why = QCoreApplication::translate("SolidJson", "vrchol %1 nezodpovedá názvu a rozmerom telesa")
                      .arg(v);
            return refuse();
        }
    for (int f = 0; f < made->faceCount(); ++f)
        if (read.faceVertices(f) != made->faceVertices(f)) {
            why = QCoreApplication::translate("SolidJson", "stena %1 nezodpovedá názvu a rozmerom telesa")
                      .arg(f);
            return refuse();
        }
    return made;
}
