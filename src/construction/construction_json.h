// SPDX-License-Identifier: GPL-3.0-or-later
// The construction as JSON: written whole, read back only when every field is present and in range.
#pragma once

#include "construction/construction.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// Format 2 keeps each step by a name; format 1, still read, kept it as its Slovak sentence.
constexpr int kConstructionFormatVersion = 2;
constexpr int kSentencesFormatVersion = 1;

QJsonObject constructionToJson(const Construction& construction);

// On the given solid (the file's own, read before); nothing when the document is refused; error then says why
// (in Slovak, for the user). givenByPosition: a given point may be stated by its position alone (a file of
// version 2 or later), and is then put on its vertex or edge (located_point.h).
std::optional<Construction> constructionFromJson(const QJsonObject& json, std::shared_ptr<const Solid> solid,
                                                 QString* error, bool givenByPosition = false);
// On the program's cube.
inline std::optional<Construction> constructionFromJson(const QJsonObject& json, QString* error) {
    return constructionFromJson(json, Construction().sharedSolid(), error);
}
