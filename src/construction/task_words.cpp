// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/task_words.h"

#include "construction/solver_step.h"
#include "geometry/school_names.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// Parts of an edge that a printed ratio may use: halves, thirds and quarters.
constexpr int kLargestWhole = 4;
// A point this near (a fraction of the edge) to a ratio's place is at that place.
constexpr double kRatioReach = 1e-6;
} // namespace

QString solidWithVertices(const Solid& solid) {
    QStringList names;
    for (int v = 0; v < solid.vertexCount(); ++v)
        names << vertexName(solid, v);
    names.sort(); // the cube numbers its vertices by their coordinates, not by their names
    return solid.kind().genitive() + QLatin1Char(' ') + names.join(QString());
}

QString taskSentence(const Construction& c) {
    QString plane;
    for (int i = 0; i < c.givenCount(); ++i)
        plane += sectionPointName(c.solid(), i);
    return QCoreApplication::translate("TaskWords", "Zostrojte rez %1 rovinou %2.")
        .arg(solidWithVertices(c.solid()), plane);
}

QString givenPointPlace(const Construction& c, int i) {
    return pointPlace(c, i, sectionPointName(c.solid(), i));
}

QString pointPlace(const Construction& c, int i, const QString& name) {
    const Solid& solid = c.solid();
    const SectionPoint& point = c.sectionPoint(i);
    if (point.location.isVertex())
        return QStringLiteral("%1 = %2.").arg(name, vertexName(solid, point.location.vertexIndex()));
    const int e = point.location.edgeIndex();
    auto [first, second] = solid.edgeVertices(e);
    if (vertexName(solid, second) < vertexName(solid, first))
        std::swap(first, second);
    const QString edge = edgeName(solid, e);
    const double length = distance(solid.vertex(first), solid.vertex(second));
    const double along = distance(solid.vertex(first), point.position) / length;
    for (int whole = 2; whole <= kLargestWhole; ++whole)
        for (int part = 1; part < whole; ++part) {
            if (std::fabs(along - double(part) / whole) > kRatioReach)
                continue;
            if (2 * part == whole)
                return QCoreApplication::translate("TaskWords", "%1 je stred hrany %2.").arg(name, edge);
            return QStringLiteral("|%1%2| : |%2%3| = %4 : %5.")
                .arg(edge.left(1), name, edge.mid(1))
                .arg(part)
                .arg(whole - part);
        }
    // Any other point by its ratio in hundredths of the edge: "|AK| : |KB| = 0,37 : 0,63."
    const int hundredths = int(std::lround(along * 100));
    const auto decimal = [](int h) {
        return QCoreApplication::translate("TaskWords", "%1,%2",
                                           "a ratio's part: whole, decimal comma, hundredths")
            .arg(h / 100)
            .arg(h % 100, 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("|%1%2| : |%2%3| = %4 : %5.")
        .arg(edge.left(1), name, edge.mid(1), decimal(hundredths), decimal(100 - hundredths));
}
