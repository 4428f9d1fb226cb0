// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_mutator.h"

#include "geometry/solid_kind.h"

#include <QJsonArray>
#include <QStringList>
#include <vector>

namespace {
using JsonPath = std::vector<QString>; // object keys, and array indices as numbers

// Lists the path of every part below value in depth-first order, a parent before its children:
// {"a": [5]} gives a and a/0. The starting value gets no path of its own, so each collected path
// has at least one step, which replaced() relies on.
void collectPaths(const QJsonValue& value, JsonPath& here, std::vector<JsonPath>& paths) {
    auto visit = [&](const QString& step, const QJsonValue& child) {
        here.push_back(step);
        paths.push_back(here);
        collectPaths(child, here, paths);
        // Restores the shared prefix, so the next sibling starts from the same parent.
        here.pop_back();
    };
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            visit(it.key(), it.value());
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            visit(QString::number(i), array[i]);
    }
}

// Each step is read as an index or a key according to the value reached so far, so the path must
// have been collected from this same document.
QJsonValue valueAt(QJsonValue value, const JsonPath& path) {
    for (const QString& step : path)
        value = value.isArray() ? value.toArray()[step.toInt()] : value.toObject()[step];
    return value;
}

// The value with the part at path[depth...] replaced, or removed (from its object or array) when nothing.
QJsonValue replaced(const QJsonValue& value, const JsonPath& path, size_t depth,
                    const std::optional<QJsonValue>& replacement) {
    // Needs depth to be inside the path. Qt's JSON values are copies, so each level edits its own
    // copy and returns it for the caller to store.
    const QString& step = path[depth];
    const bool last = depth + 1 == path.size();
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        const int i = step.toInt();
        // Removing an element moves the later ones down by one, where assigning null would keep
        // their indices.
        if (last && !replacement)
            array.removeAt(i);
        else
            array[i] = last ? *replacement : replaced(array[i], path, depth + 1, replacement);
        return array;
    }
    QJsonObject object = value.toObject();
    if (last && !replacement)
        object.remove(step);
    else
        object[step] = last ? *replacement : replaced(object[step], path, depth + 1, replacement);
    return object;
}

// Texts a mutant may put anywhere: the names the reader looks for in other places (the solids' too, a file's
// own among them), vertices' names good and bad, and numbers as text.
const QStringList& mutantTexts() {
    static const QStringList texts = [] {
        QStringList list{"line",
                         "throughTwoPlaces",
                         "parallel",
                         "edge",
                         "sectionSegment",
                         "solver",
                         "NaN",
                         "Infinity",
                         "-1e999",
                         "20",
                         "",
                         "tovmar",
                         "x",
                         "constructionLine",
                         "solverStep",
                         "A",
                         "B1",
                         "a",
                         "vlastne"};
        for (SolidKind kind : solidKinds())
            list << QLatin1String(kind->name);
        return list;
    }();
    return texts;
}
} // namespace

QJsonObject Mutator::mutate(QJsonObject root, QString* how) {
    // The second draw happens only when the first fails: one change in 70% of cases, two in 0.3 *
    // 0.7 = 21%, three in the remaining 9%.
    const int changes = below(10) < 7 ? 1 : below(10) < 7 ? 2 : 3;
    for (int c = 0; c < changes; ++c) {
        // Collected afresh for each change, because the previous one may have removed or reshaped
        // parts that old paths led to.
        std::vector<JsonPath> paths;
        JsonPath here;
        collectPaths(root, here, paths);
        // Half the changes go to the solid, the newest part of the file.
        if (below(2) == 0) {
            std::vector<JsonPath> inSolid;
            for (const JsonPath& p : paths)
                if (p.front() == QLatin1String("solid"))
                    inSolid.push_back(p);
            // A document without a solid, such as a file of version 1, keeps the full list.
            if (!inSolid.empty())
                paths.swap(inSolid);
        }
        // below() needs a positive count, so the root must still have a field here.
        const JsonPath& path = paths[size_t(below(int(paths.size())))];
        QString what;
        const std::optional<QJsonValue> value = changed(valueAt(root, path), &what);
        // The path begins with a key of the root, so the outermost value stays an object whatever
        // is replaced.
        root = replaced(root, path, 0, value).toObject();
        QStringList steps(path.begin(), path.end());
        *how += steps.join('/') + QStringLiteral(": ") + what + QStringLiteral("; ");
    }
    return root;
}

std::optional<QJsonValue> Mutator::changed(const QJsonValue& value, QString* what) {
    // A quarter of the changes ignore the present type; the rest alter the value in a way that
    // suits it. Booleans and nulls have no branch of their own and end up as a text, like strings.
    if (below(4) == 0)
        return anotherType(what);
    if (value.isDouble())
        return number(value.toDouble(), what);
    if (value.isArray())
        return array(value.toArray(), what);
    if (value.isObject())
        return object(value.toObject(), what);
    *what = QStringLiteral("text");
    return mutantTexts()[below(int(mutantTexts().size()))];
}

std::optional<QJsonValue> Mutator::anotherType(QString* what) {
    *what = QStringLiteral("type");
    // Seven equally likely outcomes. The new value can happen to have the old type, and the
    // default gives -1, 0 or 1.
    switch (below(7)) {
    case 0:
        return std::nullopt;
    case 1:
        return QJsonValue(mutantTexts()[below(int(mutantTexts().size()))]);
    case 2:
        return QJsonValue(true);
    case 3:
        return QJsonValue(QJsonValue::Null);
    case 4:
        return QJsonValue(QJsonArray{});
    case 5:
        return QJsonValue(QJsonObject{});
    default:
        return QJsonValue(below(3) - 1);
    }
}

// The message records the number before the change, not the result.
QJsonValue Mutator::number(double x, QString* what) {
    constexpr double kChanges[] = {1, -1, 0.5, 1e-7, 1e-12, 5, -5, 0.3};
    *what = QStringLiteral("number %1").arg(x);
    switch (below(9)) {
    case 0:
        return x + kChanges[below(int(std::size(kChanges)))];
    case 1:
        return -x;
    case 2:
        return x * 1e6;
    case 3:
        return below(2) ? 1e308 : -1e308;
    case 4:
        return 0;
    case 5:
        // One above the largest 32-bit int, 2147483647, or one below the smallest, -2147483648.
        return below(2) ? 2147483648.0 : -2147483649.0; // past an int
    case 6:
        // A subnormal double: smaller than any normal one, yet not zero.
        return 1e-320;
    case 7:
        // A relative nudge: 1 becomes 1.000000001, while 0 stays 0.
        return x * (1 + 1e-9);
    default:
        return x + (below(2) ? 1 : -1);
    }
}

QJsonValue Mutator::array(QJsonArray a, QString* what) {
    *what = QStringLiteral("array of %1").arg(a.size());
    // Some cases can leave the array as it was: the removals when it is empty, the swap when it is
    // short or draws the same index twice.
    switch (below(9)) {
    case 0:
        if (!a.isEmpty())
            a.removeLast();
        return a;
    case 1:
        if (!a.isEmpty())
            a.removeFirst();
        return a;
    case 2:
        // Repeats a random element at the end; an empty array gets a 0 instead.
        a.append(a.isEmpty() ? QJsonValue(0) : a[below(int(a.size()))]);
        return a;
    case 3:
        a.append(0);
        return a;
    case 4:
        return QJsonArray{};
    case 5:
        if (a.size() >= 2) {
            const int i = below(int(a.size())), j = below(int(a.size()));
            const QJsonValue first = a[i];
            a[i] = a[j];
            a[j] = first;
        }
        return a;
    case 6: {
        QJsonArray reversed;
        for (qsizetype i = a.size() - 1; i >= 0; --i)
            reversed.append(a[i]);
        return reversed;
    }
    case 7: {
        // Indices shifted, a vertex moved a little or a lot: every number of the array by one amount.
        constexpr double kShifts[] = {1, -1, 1e-4, -1e-4, 1e-9, 3, -3};
        // With a shift of 1 the face [0, 1, 3, 2] becomes [1, 2, 4, 3]. Only numbers directly in
        // this array move, so an array of points passes through unchanged.
        const double shift = kShifts[below(int(std::size(kShifts)))];
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i].isDouble())
                a[i] = a[i].toDouble() + shift;
        return a;
    }
    default: {
        // Iterates over a copy because the loop appends to the array itself: [0, 1] becomes [0, 1,
        // 0, 1].
        const QJsonArray copy = a;
        for (const QJsonValue& v : copy)
            a.append(v);
        return a;
    }
    }
}

QJsonValue Mutator::object(QJsonObject o, QString* what) {
    *what = QStringLiteral("object");
    // Drops a random field, adds an unknown one or empties the object; an already empty object has
    // nothing to drop.
    switch (below(3)) {
    case 0:
        if (!o.isEmpty())
            o.remove(o.keys()[below(int(o.size()))]);
        return o;
    case 1:
        o.insert(QStringLiteral("extra"), 1);
        return o;
    default:
        return QJsonObject{};
    }
}
