// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of JSON documents for the tests of what a reader refuses.
#pragma once

#include <QJsonValue>
#include <QStringList>

// The value with the part at a path like "sectionPoints/0/location" (array indices as numbers) replaced; a
// null replacement removes an object's field.
QJsonValue edited(QJsonValue value, QStringList path, const QJsonValue& replacement);
