// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/school_names.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace {
// The first of these whose letters no vertex's name starts with; else the first three free capitals.
constexpr const char* kGivenNameChoices[] = {"KLM", "PQR", "XYZ"};

QSet<QChar> vertexLetters(const Solid& solid) {
    QSet<QChar> used;
    for (int v = 0; v < solid.vertexCount(); ++v)
        used.insert(solid.vertexName(v).front());
    return used;
}

QString givenNames(const Solid& solid) {
    const QSet<QChar> used = vertexLetters(solid);
    for (const char* choice : kGivenNameChoices) {
        const QString names = QLatin1String(choice);
        if (std::none_of(names.begin(), names.end(), [&used](QChar c) { return used.contains(c); }))
            return names;
    }
    QString names;
    for (QChar c = QLatin1Char('A'); c <= QLatin1Char('Z') && names.size() < 3; c = QChar(c.unicode() + 1))
        if (!used.contains(c))
            names += c;
    return names;
}
} // namespace

QString vertexName(const Solid& solid, int v) {
    return solid.vertexName(v);
}

QString edgeName(const Solid& solid, int e) {
    QString a = vertexName(solid, solid.edgeVertices(e)[0]);
    QString b = vertexName(solid, solid.edgeVertices(e)[1]);
    if (b < a)
        std::swap(a, b);
    return a + b;
}

QString faceName(const Solid& solid, int f) {
    std::vector<QString> names;
    for (int v : solid.faceVertices(f))
        names.push_back(vertexName(solid, v));
    const size_t n = names.size();
    std::rotate(names.begin(), std::min_element(names.begin(), names.end()), names.end());
    if (names[n - 1] < names[1])
        std::reverse(names.begin() + 1, names.end());
    QString name;
    for (const QString& part : names)
        name += part;
    return name;
}

QString sectionPointName(const Solid& solid, int i) {
    const QString given = givenNames(solid);
    if (given.size() < 3) // the vertices took nearly every letter
        return QStringLiteral("X%1").arg(i + 1);
    if (i < given.size())
        return given.mid(i, 1);
    QSet<QChar> used = vertexLetters(solid);
    for (QChar c : given)
        used.insert(c);
    int further = i - int(given.size());
    // After the given points' letters first, then from the start of the alphabet; a very long section (more
    // points than free letters) numbers the rest.
    for (QChar c = QChar(given.back().unicode() + 1); c <= QLatin1Char('Z'); c = QChar(c.unicode() + 1))
        if (!used.contains(c) && further-- == 0)
            return QString(c);
    for (QChar c = QLatin1Char('A'); c < given.front(); c = QChar(c.unicode() + 1))
        if (!used.contains(c) && further-- == 0)
            return QString(c);
    return QStringLiteral("X%1").arg(further + 1);
}
