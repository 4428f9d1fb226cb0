// SPDX-License-Identifier: GPL-3.0-or-later
// The solid of a file as JSON: its school name and dimensions, and its vertices and faces, so that a file
// describes what it was made on.
#pragma once

#include "geometry/solid.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

// solid: one of the school's solids (made by Solid::make) or a file's own (Solid::described), so it has a
// shape. A file's own keeps its vertices, faces and names.
QJsonObject solidToJson(const Solid& solid);

// The school's solid that the value names, when its vertices and faces are that solid's (the solid handed out
// is the program's own, made from the name and dimensions, not the file's numbers); or, named "vlastne", the
// file's own solid (custom_solid_json.h); nothing otherwise, and error then says why (in Slovak, for the
// user).
std::shared_ptr<const Solid> solidFromJson(const QJsonValue& value, QString* error);
