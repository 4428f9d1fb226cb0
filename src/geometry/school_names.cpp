// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/school_names.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace {
// The cube's vertices are numbered by the bits of their coordinates; its base ABCD lies in the plane x = 1,
// which the default view shows at the bottom, with A at vertex 3 and B in front at vertex 1.
constexpr std::array<char, 8> kCubeNames{'F', 'B', 'E', 'A', 'G', 'C', 'H', 'D'};

bool isCube(const Solid& solid) {
    return solid.shape() && solid.shape()->kind == SolidKind::Cube && solid.vertexCount() == 8;
}

QString givenNames(const Solid& solid) {
    for (int v = 0; v < solid.vertexCount(); ++v)
        if (vertexName(solid, v) == QLatin1String("K"))
            return QStringLiteral("PQR");
    return QStringLiteral("KLM");
}
} // namespace

QString vertexName(const Solid& solid, int v) {
    if (isCube(solid))
        return QString(QLatin1Char(kCubeNames[size_t(v)]));
    const bool pyramid = solid.shape() && solid.shape()->kind == SolidKind::SquarePyramid;
    if (pyramid && v == solid.vertexCount() - 1)
        return QStringLiteral("V");
    return QString(QLatin1Char(char('A' + v)));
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
    if (i < given.size())
        return given.mid(i, 1);
    QSet<QChar> used(given.begin(), given.end());
    for (int v = 0; v < solid.vertexCount(); ++v)
        used.insert(vertexName(solid, v).front());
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
