// SPDX-License-Identifier: GPL-3.0-or-later
// A solid that a file describes by its vertices and faces alone ("vlastne"), its vertices named by the file
// or A, B, C… in their order.
#pragma once

#include "geometry/solid.h"

#include <QJsonObject>
#include <QString>
#include <memory>

// The most vertices such a solid may have.
inline constexpr int kMostCustomVertices = 30;

// The solid, when it is a convex solid within the program's limits (its edges fit the solver's sets of
// edges); nothing otherwise, and why then says why (Slovak, for the user).
std::shared_ptr<const Solid> customSolidFromJson(const QJsonObject& json, QString* why);
