// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a file's solid read alike for the school's solids and for a solid a file describes: each
// refused with its reason (Slovak, for the user) where it is not what it must be.
#pragma once

#include "geometry/vector.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

namespace SolidJson {
// "chýba údaj „solid.faces“", "údaj „solid.faces[2]“ má nesprávnu hodnotu", "solid.faces[2]".
QString missing(const QString& path);
QString wrongValue(const QString& path);
QString item(const QString& list, qsizetype i);

// The array `name` of the solid; missing or not an array is the reason.
std::optional<QJsonArray> array(const QJsonObject& solid, const char* name, QString* why);
// Points of three finite coordinates within the file's bounds.
std::optional<std::vector<Vector3>> vertices(const QJsonArray& list, QString* why);
// Lists of whole indices, none longer than the vertices; whether each names a vertex the solid's own check
// tells.
std::optional<std::vector<std::vector<int>>> faces(const QJsonArray& list, qsizetype vertexCount,
                                                   QString* why);
} // namespace SolidJson
