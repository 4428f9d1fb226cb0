// SPDX-License-Identifier: GPL-3.0-or-later
// Files of a solid of their own ("vlastne"), written by the tests as a teacher would write them.
#pragma once

#include "geometry/solid.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

QJsonArray jsonPoint(Vector3 p);

// The solid's vertices and faces as a file's own solid names them.
QJsonObject customSolidJson(const Solid& solid);

// A file of the solid and the given points (each a JSON object, as a section point is written), with nothing
// constructed yet; a file of version 1 holds no solid.
QByteArray taskFile(const QJsonObject& solid, const QList<QJsonObject>& given, int version = 2);
