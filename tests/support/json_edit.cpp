// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of JSON documents for the tests of what a reader refuses.
#include "json_edit.h"

#include <QJsonArray>
#include <QJsonObject>

QJsonValue edited(QJsonValue value, QStringList path, const QJsonValue& replacement) {
    if (path.isEmpty())
        return replacement;
    const QString key = path.takeFirst();
    if (value.isArray()) {
        QJsonArray a = value.toArray();
        const int i = key.toInt();
        a[i] = edited(a[i], path, replacement);
        return a;
    }
    QJsonObject o = value.toObject();
    if (path.isEmpty() && replacement.isNull())
        o.remove(key);
    else
        o[key] = edited(o.value(key), path, replacement);
    return o;
}
