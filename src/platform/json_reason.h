// SPDX-License-Identifier: GPL-3.0-or-later
// Why the JSON reader refused a text, as a short Slovak phrase for the user.
#pragma once

#include <QJsonParseError>
#include <QString>

// Qt's own QJsonParseError::errorString() is English and only translated as far as Qt's catalogue goes.
QString jsonParseReason(QJsonParseError::ParseError error);
