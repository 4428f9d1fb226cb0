// SPDX-License-Identifier: GPL-3.0-or-later
// The solid of a file as JSON: its school name and dimensions, and its vertices and faces, so that a file
// describes what it was made on.
#pragma once

#include "geometry/solid.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

// solid: one of the school's solids (made by Solid::make, so it has a shape).
QJsonObject solidToJson(const Solid& solid);

// The school's solid that the value names, when its vertices and faces are that solid's; nothing otherwise,
// and error then says why (in Slovak, for the user). The solid handed out is the program's own (made from the
// name and dimensions), not the file's numbers.
std::shared_ptr<const Solid> solidFromJson(const QJsonValue& value, QString* error);
