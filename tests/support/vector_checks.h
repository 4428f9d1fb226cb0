// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing the program's vectors in checks, and writing them into failure messages at full precision.
#pragma once

#include "geometry/vector.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

inline bool near(Vector2 a, Vector2 b, double eps) {
    return qAbs(a.x - b.x) < eps && qAbs(a.y - b.y) < eps;
}
inline bool near(Vector3 a, Vector3 b, double eps) {
    return qAbs(a.x - b.x) < eps && qAbs(a.y - b.y) < eps && qAbs(a.z - b.z) < eps;
}
inline bool same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline QByteArray show(Vector2 v) {
    return QStringLiteral("(%1, %2)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17).toLatin1();
}
inline QByteArray show(Vector3 v) {
    return QStringLiteral("(%1, %2, %3)")
        .arg(v.x, 0, 'g', 17)
        .arg(v.y, 0, 'g', 17)
        .arg(v.z, 0, 'g', 17)
        .toLatin1();
}
