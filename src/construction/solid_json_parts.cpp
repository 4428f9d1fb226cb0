// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/solid_json_parts.h"

#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <cmath>

namespace {
// Indices this large name no vertex of any solid; they are refused before they are made ints.
constexpr double kLargestIndex = 1 << 20;
} // namespace

namespace SolidJson {

QString missing(const QString& path) {
    return QCoreApplication::translate("SolidJson", "chýba údaj „%1“").arg(path);
}

QString wrongValue(const QString& path) {
    return QCoreApplication::translate("SolidJson", "údaj „%1“ má nesprávnu hodnotu").arg(path);
}

// The path grows by nesting: faces() applies it twice, so place 1 of face 2 reads
// "solid.faces[2][1]".
QString item(const QString& list, qsizetype i) {
    return QStringLiteral("%1[%2]").arg(list).arg(i);
}

// An array without elements passes and comes back empty; *why is written only on a refusal.
std::optional<QJsonArray> array(const QJsonObject& solid, const char* name, QString* why) {
    const QString path = QStringLiteral("solid.") + QLatin1String(name);
    const QJsonValue value = solid.value(QLatin1String(name));
    // An absent key reads as undefined. A key that holds null is present, so it gets the
    // wrong-value reason instead.
    if (value.isUndefined())
        *why = missing(path);
    else if (!value.isArray())
        *why = wrongValue(path);
    return value.isArray() ? std::optional(value.toArray()) : std::nullopt;
}

std::optional<std::vector<Vector3>> vertices(const QJsonArray& list, QString* why) {
    std::vector<Vector3> points;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonArray v = list[i].toArray();
        // toArray() gives an empty array for anything else, so the size test fails there too;
        // `good` then keeps the loop below from reading v[k] past the end.
        bool good = list[i].isArray() && v.size() == 3;
        for (qsizetype k = 0; good && k < 3; ++k)
            good = v[k].isDouble() && std::isfinite(v[k].toDouble()) &&
                   std::fabs(v[k].toDouble()) <= Tolerance::kFarthestInFile;
        if (!good) {
            *why = wrongValue(item(QStringLiteral("solid.vertices"), i));
            return std::nullopt;
        }
        points.push_back({v[0].toDouble(), v[1].toDouble(), v[2].toDouble()});
    }
    return points;
}

// vertexCount bounds only the length of a face: with 8 vertices a list of 9 is refused, while an
// index of 8 passes here and is left to the solid's own check.
std::optional<std::vector<std::vector<int>>> faces(const QJsonArray& list, qsizetype vertexCount,
                                                   QString* why) {
    std::vector<std::vector<int>> cycles;
    for (qsizetype f = 0; f < list.size(); ++f) {
        const QJsonArray face = list[f].toArray();
        // A face passes each vertex once at most, so a longer one is no face.
        if (!list[f].isArray() || face.size() > vertexCount) {
            *why = wrongValue(item(QStringLiteral("solid.faces"), f));
            return std::nullopt;
        }
        std::vector<int> cycle;
        for (qsizetype k = 0; k < face.size(); ++k) {
            // A value that is not a number becomes NaN and is refused, as is 2.5, which differs
            // from its floor. The size is tested before int(v) below, because converting a double
            // outside int's range is undefined.
            const double v = face[k].toDouble(std::nan(""));
            if (!face[k].isDouble() || v != std::floor(v) || std::fabs(v) > kLargestIndex) {
                *why = wrongValue(item(item(QStringLiteral("solid.faces"), f), k));
                return std::nullopt;
            }
            cycle.push_back(int(v));
        }
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

} // namespace SolidJson
