// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/step_words.h"

#include "geometry/line.h"
#include "geometry/school_names.h"
#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <cmath>

namespace {
// A point this near a section point or a vertex (a fraction of the solid's size) is that point: a drawn
// line through it was drawn through it.
constexpr double kSamePlace = 1e-6;

struct NamedPlace {
    QString name;
    Vector3 position;
};

// The section points and the vertices, the points a step's lines and sides are named by.
std::vector<NamedPlace> namedPlaces(const Construction& c, const QStringList& names, int points) {
    std::vector<NamedPlace> places;
    for (int i = 0; i < points; ++i)
        places.push_back({names[i], c.sectionPoint(i).position});
    for (int v = 0; v < c.solid().vertexCount(); ++v)
        places.push_back({vertexName(c.solid(), v), c.solid().vertex(v)});
    return places;
}

// The names of the known places on the line, each once, in the order of the places.
QString placesOn(const std::vector<NamedPlace>& places, const Line& line, double reach) {
    QString on;
    for (const NamedPlace& place : places)
        if (line.distanceTo(place.position) < reach && !on.contains(place.name))
            on += place.name;
    return on;
}

// The name of the known place at p, or nothing.
QString placeAt(const std::vector<NamedPlace>& places, Vector3 p, double reach) {
    for (const NamedPlace& place : places)
        if (distance(place.position, p) < reach)
            return place.name;
    return {};
}

// The name of an edge the line runs parallel to (the first, as the solid lists them), or nothing.
QString edgeAlong(const Solid& solid, const Line& line) {
    const Vector3 d = line.b() - line.a();
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const auto [u, v] = solid.edgeVertices(e);
        const Vector3 along = solid.vertex(v) - solid.vertex(u);
        const Vector3 normal = cross(d, along);
        if (std::sqrt(dot(normal, normal)) <=
            Tolerance::kParallelSine * std::sqrt(dot(d, d) * dot(along, along)))
            return edgeName(solid, e);
    }
    return {};
}

QString faceHolding(const Solid& solid, Vector3 a, Vector3 b) {
    for (int f = 0; f < solid.faceCount(); ++f) {
        const Vector3 corner = solid.vertex(solid.faceVertices(f)[0]);
        const Vector3 n = solid.faceNormal(f);
        const double reach = kSamePlace * solid.size();
        if (std::fabs(dot(a - corner, n)) <= reach && std::fabs(dot(b - corner, n)) <= reach)
            return faceName(solid, f);
    }
    return {};
}
} // namespace

QStringList sectionPointNames(const Construction& c) {
    QStringList names;
    int further = 0;
    for (int i = 0; i < c.sectionPointCount(); ++i) {
        const Location where = c.sectionPoint(i).location;
        if (i < c.givenCount())
            names << sectionPointName(c.solid(), i);
        else if (where.isVertex())
            names << vertexName(c.solid(), where.vertexIndex());
        else
            names << sectionPointName(c.solid(), c.givenCount() + further++);
    }
    return names;
}

QString stepWords(const Construction& c, int step) {
    const ConstructionStep& now = c.steps()[size_t(step)];
    QString rule = stepExplanation(now, c.solidKind()).trimmed();
    if (!rule.isEmpty() && !rule.endsWith(QLatin1Char('.')) && !rule.endsWith(QLatin1Char('!')))
        rule += QLatin1Char('.');
    const ConstructionStep before =
        step > 0 ? c.steps()[size_t(step - 1)] : ConstructionStep{{}, {}, {}, 0, c.givenCount(), 0};
    const Solid& solid = c.solid();
    const QStringList names = sectionPointNames(c);
    const std::vector<NamedPlace> places = namedPlaces(c, names, now.sectionPointCount);
    const double reach = kSamePlace * solid.size();
    QStringList drawn;
    for (int i = before.lineCount; i < now.lineCount; ++i) {
        const ConstructionLine& l = c.lines()[size_t(i)];
        const Line line(l.a, l.b);
        const QString on = placesOn(places, line, reach);
        const QString parallel = on.size() >= 2 ? QString() : edgeAlong(solid, line);
        if (on.size() >= 2)
            drawn << QCoreApplication::translate("StepWords", "priamka %1").arg(on.left(2));
        else if (!parallel.isEmpty())
            drawn << (on.isEmpty()
                          ? QCoreApplication::translate("StepWords", "rovnobežka s hranou %1").arg(parallel)
                          : QCoreApplication::translate("StepWords", "rovnobežka s hranou %1 cez %2")
                                .arg(parallel, on));
        else
            drawn << (on.isEmpty() ? QCoreApplication::translate("StepWords", "pomocná priamka")
                                   : QCoreApplication::translate("StepWords", "priamka cez %1").arg(on));
    }
    for (int i = before.sectionPointCount; i < now.sectionPointCount; ++i) {
        const Location where = c.sectionPoint(i).location;
        drawn << (where.isVertex()
                      ? QCoreApplication::translate("StepWords", "bod rezu vo vrchole %1").arg(names[i])
                      : QCoreApplication::translate("StepWords", "bod rezu %1 na hrane %2")
                            .arg(names[i], edgeName(solid, where.edgeIndex())));
    }
    for (int i = before.segmentCount; i < now.segmentCount; ++i) {
        const SectionSegment& s = c.sectionSegments()[size_t(i)];
        const QString ends = placeAt(places, s.a, reach) + placeAt(places, s.b, reach);
        const QString face = faceHolding(solid, s.a, s.b);
        QString side = ends.size() >= 2 ? QCoreApplication::translate("StepWords", "strana rezu %1").arg(ends)
                                        : QCoreApplication::translate("StepWords", "strana rezu");
        if (!face.isEmpty())
            side += QCoreApplication::translate("StepWords", " v stene %1").arg(face);
        drawn << side;
    }
    if (drawn.isEmpty())
        return rule;
    return rule + QCoreApplication::translate("StepWords", " Nakreslené: ") +
           drawn.join(QStringLiteral(", ")) + QLatin1Char('.');
}
