// SPDX-License-Identifier: GPL-3.0-or-later
// A solid of the catalogue by its command-line name, for tests that mean one solid in particular.
#pragma once

#include "geometry/solid_shape.h"

#include <QStringList>
#include <algorithm>
#include <vector>
#include <QtGlobal>

inline SolidKind kindNamed(const char* name) {
    const std::optional<SolidKind> kind = solidKindNamed(QString::fromLatin1(name));
    if (!kind)
        qFatal("no solid is named %s", name);
    return *kind;
}

inline SolidShape defaultShape(const char* name) {
    return SolidShape::defaultOf(kindNamed(name));
}

// "kocka, kvader, …": the names the command line takes, in the menu's order.
inline QString solidNameList() {
    QStringList names;
    for (SolidKind kind : solidKinds())
        names << QLatin1String(kind->name);
    return names.join(QStringLiteral(", "));
}

// The kind's place in the menu: a number for the seeds that tests draw per solid.
inline int kindIndex(SolidKind kind) {
    const std::vector<SolidKind>& kinds = solidKinds();
    return int(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
}
