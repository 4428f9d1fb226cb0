// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/step_words.h"

#include "construction/auxiliary_plane.h"
#include "construction/named_places.h"
#include "construction/skew_words.h"

#include "geometry/line.h"
#include "geometry/school_names.h"
#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Empty when no face holds both points within the reach; the caller then leaves the place out.
QString faceHolding(const Solid& solid, Vector3 a, Vector3 b) {
    const int f = solid.faceHolding(a, b, samePlaceReach(solid));
    return f == -1 ? QString() : faceName(solid, f);
}

// Measures to the edge's whole line, not to the part between its ends, and takes the first edge in
// the solid's order that passes both points.
QString edgeHolding(const Solid& solid, Vector3 a, Vector3 b) {
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const auto [u, v] = solid.edgeVertices(e);
        const Line along(solid.vertex(u), solid.vertex(v));
        const double reach = samePlaceReach(solid);
        if (along.distanceTo(a) <= reach && along.distanceTo(b) <= reach)
            return edgeName(solid, e);
    }
    return {};
}

// Where a side lies: in the face its step drew it in; a whole edge on that edge; a side nobody placed (a
// mark, an older file) in the first face that holds it.
QString sidePlace(const Solid& solid, const ConstructionStep& step, const SectionSegment& side) {
    // The range test comes before faceName, so a side without a face, or with an index this solid
    // does not have, is placed by its position further down. The words begin with a space because
    // stepWords appends them to the side's own words.
    if (side.face >= 0 && side.face < solid.faceCount())
        return QCoreApplication::translate("StepWords", " v stene %1").arg(faceName(solid, side.face));
    // solverStep is consulted only for a step of the solver.
    const bool wholeEdge =
        step.kind == ConstructionStep::Kind::Solver && step.solverStep == SolverStep::WholeEdge;
    if (const QString edge = wholeEdge ? edgeHolding(solid, side.a, side.b) : QString(); !edge.isEmpty())
        return QCoreApplication::translate("StepWords", " na hrane %1").arg(edge);
    // Also reached by a whole edge whose line was not found among the edges.
    const QString face = faceHolding(solid, side.a, side.b);
    return face.isEmpty() ? QString() : QCoreApplication::translate("StepWords", " v stene %1").arg(face);
}
// Whether two of the lines known before line i of the step (the edges, the sides drawn before the step, the
// construction lines before it) cross at x: x is fixed before the line is drawn.
bool fixedBeforeLine(const Construction& c, const ConstructionStep& before, int i, Vector3 x) {
    const double reach = samePlaceReach(c.solid());
    std::vector<Line> through;
    // Returns true once a second line through x is offered that is not parallel to the first. Two
    // parallel lines through x are one and the same line, such as an edge and a side drawn along
    // it, and do not fix a point.
    auto offer = [&](Vector3 a, Vector3 b) {
        const Line line(a, b);
        if (line.distanceTo(x) >= reach)
            return false;
        for (const Line& known : through)
            if (!linesParallel(known, line))
                return true;
        // A line through x is kept even when it repeats a direction; it does no harm, as a later
        // line need only differ from one of them.
        through.push_back(line);
        return false;
    };
    for (int e = 0; e < c.solid().edgeCount(); ++e)
        if (offer(c.solid().vertex(c.solid().edgeVertices(e)[0]),
                  c.solid().vertex(c.solid().edgeVertices(e)[1])))
            return true;
    for (int k = 0; k < before.segmentCount; ++k)
        if (offer(c.sectionSegments()[size_t(k)].a, c.sectionSegments()[size_t(k)].b))
            return true;
    // i counts through all lines of the construction, so this takes in those of earlier steps and
    // those this step drew before line i, but not line i itself.
    for (int k = 0; k < i; ++k)
        if (offer(c.lines()[size_t(k)].a, c.lines()[size_t(k)].b))
            return true;
    return false;
}

// The points line i of the step can be named by: those known before the step and the step's auxiliary points
// that the lines before it fix, not the points it finds.
std::vector<NamedPlace> placesBeforeLine(const Construction& c, const ConstructionStep& before,
                                         const ConstructionStep& now, int i) {
    // A copy of the step with its point counts set back: the points the step finds are then not
    // offered as names for a line that was drawn to find them. The other counts stay as they are
    // after the step.
    ConstructionStep known = now;
    known.sectionPointCount = before.sectionPointCount;
    known.auxiliaryPointCount = before.auxiliaryPointCount;
    std::vector<NamedPlace> places = namedPlaces(c, known);
    // A vertex the step finds as a corner of the section is found on the line, not drawn through.
    for (int p = before.sectionPointCount; p < now.sectionPointCount; ++p)
        if (const Location where = c.sectionPoint(p).location; where.isVertex())
            std::erase_if(places, [&](const NamedPlace& place) {
                return place.kind == NamedPlace::Kind::Vertex &&
                       place.name == vertexName(c.solid(), where.vertexIndex());
            });
    // The names come from the whole construction, so an auxiliary point is called the same here as
    // in the list of what was drawn.
    const QStringList names = auxiliaryPointNames(c);
    // Brings back those of the step's own auxiliary points that were already determined: where two
    // known lines cross at the point, line i may be said to pass through it; otherwise the point
    // stays out.
    for (int k = before.auxiliaryPointCount; k < now.auxiliaryPointCount; ++k)
        if (fixedBeforeLine(c, before, i, c.auxiliaryPoints()[size_t(k)]))
            places.push_back({names[k], c.auxiliaryPoints()[size_t(k)], NamedPlace::Kind::Auxiliary});
    return places;
}

// A line by two named points on it; else as the parallel through its one named point to an edge, a side or a
// line drawn before; else by the point it passes.
QString lineWords(const Construction& c, const std::vector<NamedPlace>& places, const Line& line,
                  int sidesKnown, int linesBefore) {
    const double reach = samePlaceReach(c.solid());
    // The order of the attempts below goes from the most telling words to the least. Past the
    // first test the line has one named point or none.
    const QStringList on = placesOn(places, line, reach);
    // Two names side by side make the line's name: points A and B give "priamka AB". Further
    // points on the line are not mentioned.
    if (on.size() >= 2)
        return QCoreApplication::translate("StepWords", "priamka %1").arg(on[0] + on[1]);
    // The only parallel that is worded even without a named point on the line; the two loops below
    // need one for their "cez %2".
    if (const QString edge = edgeAlong(c.solid(), line, places); !edge.isEmpty())
        return on.isEmpty() ? QCoreApplication::translate("StepWords", "rovnobežka s hranou %1").arg(edge)
                            : QCoreApplication::translate("StepWords", "rovnobežka s hranou %1 cez %2")
                                  .arg(edge, on.first());
    // Only sides drawn before the step count. Both ends need a name, since the side is called by
    // them; a parallel side with an unnamed end is passed over.
    for (int i = 0; i < sidesKnown && !on.isEmpty(); ++i) {
        const SectionSegment& side = c.sectionSegments()[size_t(i)];
        const QString a = placeAt(places, side.a, reach), b = placeAt(places, side.b, reach);
        if (!a.isEmpty() && !b.isEmpty() && linesParallel(line, Line(side.a, side.b)))
            return QCoreApplication::translate("StepWords", "rovnobežka so stranou rezu %1 cez %2")
                .arg(a + b, on.first());
    }
    // Goes backwards, so of several parallel lines the one drawn last before this one is named. It
    // too needs two named points to have a name.
    for (int i = linesBefore - 1; i >= 0 && !on.isEmpty(); --i) {
        const Line other(c.lines()[size_t(i)].a, c.lines()[size_t(i)].b);
        const QStringList otherOn = placesOn(places, other, reach);
        if (otherOn.size() >= 2 && linesParallel(line, other))
            return QCoreApplication::translate("StepWords", "rovnobežka s priamkou %1 cez %2")
                .arg(otherOn[0] + otherOn[1], on.first());
    }
    return on.isEmpty() ? QCoreApplication::translate("StepWords", "pomocná priamka")
                        : QCoreApplication::translate("StepWords", "priamka cez %1").arg(on.first());
}
} // namespace

namespace {
// Both lists run parallel to the construction's own: entry i names section point i or auxiliary
// point i.
struct PointNames {
    QStringList section, auxiliary;
};

// The given points first; then, step by step, the auxiliary points a step constructed and the section points
// it found take the next free capitals in that order (a point at a vertex is the vertex).
PointNames pointNames(const Construction& c) {
    const Solid& solid = c.solid();
    PointNames names;
    int further = 0;
    // Each call uses up one capital, counted on from the given points. With 3 given points, a step
    // that adds one auxiliary point, a section point at a vertex and one on an edge gives index 3
    // to the auxiliary point, the vertex's name to the second and index 4 to the third.
    auto next = [&] { return sectionPointName(solid, c.givenCount() + further++); };
    for (int i = 0; i < c.givenCount(); ++i)
        names.section << sectionPointName(solid, i);
    // Names whatever is not named yet up to the two counts. The auxiliary points come first, and
    // swapping the loops would change the letters. The counts are cut to the points that exist, as
    // a step's count is not taken to match the lists.
    auto nameUpTo = [&](int auxiliary, int section) {
        auxiliary = std::min(auxiliary, int(c.auxiliaryPoints().size()));
        section = std::min(section, c.sectionPointCount());
        while (names.auxiliary.size() < auxiliary)
            names.auxiliary << next();
        while (names.section.size() < section) {
            const Location where = c.sectionPoint(int(names.section.size())).location;
            names.section << (where.isVertex() ? vertexName(solid, where.vertexIndex()) : next());
        }
    };
    for (const ConstructionStep& step : c.steps())
        nameUpTo(step.auxiliaryPointCount, step.sectionPointCount);
    // Points beyond the last step's counts get names as well, so that both lists are as long as
    // the construction's and can be indexed by its points.
    nameUpTo(int(c.auxiliaryPoints().size()), c.sectionPointCount());
    return names;
}
// The first point of each kind that the step's new lines pass, by name.
struct PointsOnLines {
    QString given, auxiliary;
};

// Looks only at the lines the step added, from before.lineCount up to now.lineCount; a name stays
// empty when none of them passes such a point.
PointsOnLines pointsOnLines(const Construction& c, const ConstructionStep& before,
                            const ConstructionStep& now) {
    // Here the points after the step serve, unlike in placesBeforeLine: the question is what lies
    // on the lines, not what they were drawn through.
    const std::vector<NamedPlace> places = namedPlaces(c, now);
    const double reach = samePlaceReach(c.solid());
    PointsOnLines found;
    for (int i = before.lineCount; i < now.lineCount; ++i) {
        const Line line(c.lines()[size_t(i)].a, c.lines()[size_t(i)].b);
        for (const NamedPlace& place : places) {
            if (line.distanceTo(place.position) >= reach)
                continue;
            // The first hit stays: earlier lines win over later ones, and on one line the order of
            // the places decides.
            if (place.kind == NamedPlace::Kind::Given && found.given.isEmpty())
                found.given = place.name;
            if (place.kind == NamedPlace::Kind::Auxiliary && found.auxiliary.isEmpty())
                found.auxiliary = place.name;
        }
    }
    return found;
}

// The rule's words; where they speak of a given or an auxiliary point that the step's lines pass, or of an
// auxiliary plane, the point or the plane by its name.
QString ruleWords(const Construction& c, int step) {
    // step is an index into c.steps().
    const ConstructionStep& now = c.steps()[size_t(step)];
    // Before the first step there is nothing but the given points, so that they do not count as
    // found by it.
    const ConstructionStep before =
        step > 0 ? c.steps()[size_t(step - 1)] : ConstructionStep{{}, {}, {}, 0, c.givenCount(), 0, 0};
    const bool solver = now.kind == ConstructionStep::Kind::Solver;
    // The sentence with the most names has precedence; when it comes back empty, the step goes on
    // to the wordings below or to the general one.
    if (solver && isSkewPart(now.solverStep))
        if (const QString named = namedSkewWords(c, step); !named.isEmpty())
            return named;
    const bool skew = solver && now.solverStep == SolverStep::Skew;
    const bool secondPlane = solver && now.solverStep == SolverStep::SkewSecondPlane;
    if (!skew && !secondPlane)
        return stepExplanation(now, c.solidKind());
    const PointsOnLines on = pointsOnLines(c, before, now);
    // Both names are needed for this sentence. If one is missing, a Skew step fails the tests
    // below, which are for the second plane, and ends with the general words.
    if (skew && !on.given.isEmpty() && !on.auxiliary.isEmpty())
        return QCoreApplication::translate("StepWords", "Získaný bod roviny rezu %1 a zadaný bod %2 ležia v "
                                                        "rovine rezu aj v rovine, ktorá obsahuje "
                                                        "ďalšiu hranu, takže ich spojnica je priesečnicou "
                                                        "týchto dvoch rovín; kde pretína túto hranu, "
                                                        "leží ďalší bod rezu. Pokračovanie je už ľahšie.")
            .arg(on.auxiliary, on.given);
    const QString plane = secondPlane ? auxiliaryPlaneName(c, step) : QString();
    // From here on the wording uses as many names as there are: point and plane, then the plane
    // alone, then the point alone. Both arguments go into one arg() call, so %2 may stand before
    // %1 and the repeated %1 is filled in both places.
    if (secondPlane && !on.given.isEmpty() && !plane.isEmpty())
        return QCoreApplication::translate(
                   "StepWords",
                   "Druhá pomocná rovina %2 prechádza bočnou hranou a zadaným bodom %1. Podstavu pretína v "
                   "priamke cez pätu tejto hrany a priemet bodu %1 (dva spoločné body dvoch rovín určujú ich "
                   "priesečnicu).")
            .arg(on.given, plane);
    if (secondPlane && !plane.isEmpty())
        return QCoreApplication::translate("StepWords", "Druhá pomocná rovina %1 prechádza bočnou hranou a "
                                                        "zvyšným zadaným bodom. Podstavu pretína v "
                                                        "priamke cez pätu tejto hrany a priemet tohto bodu "
                                                        "(dva spoločné body dvoch rovín určujú ich "
                                                        "priesečnicu).")
            .arg(plane);
    if (secondPlane && !on.given.isEmpty())
        return QCoreApplication::translate(
                   "StepWords",
                   "Druhá pomocná rovina prechádza bočnou hranou a zadaným bodom %1. Podstavu pretína v "
                   "priamke cez pätu tejto hrany a priemet bodu %1 (dva spoločné body dvoch rovín určujú ich "
                   "priesečnicu).")
            .arg(on.given);
    return stepExplanation(now, c.solidKind());
}
} // namespace

// Worked out anew from all the steps at each call; a caller that needs several names keeps the
// list, as stepWords does.
QStringList sectionPointNames(const Construction& c) {
    return pointNames(c).section;
}

QStringList auxiliaryPointNames(const Construction& c) {
    return pointNames(c).auxiliary;
}

QString stepRuleWords(const Construction& c, int step) {
    return ruleWords(c, step);
}

// Joins the rule and the list of what the step added, which is the difference between its counts
// and those of the step before. The words of a line step, "Priamka cez dva body", through points A
// and B become "Priamka cez dva body. Nakreslené: priamka AB."
QString stepWords(const Construction& c, int step) {
    const ConstructionStep& now = c.steps()[size_t(step)];
    const ConstructionStep before =
        step > 0 ? c.steps()[size_t(step - 1)] : ConstructionStep{{}, {}, {}, 0, c.givenCount(), 0, 0};
    QString rule = stepRuleWords(c, step).trimmed();
    // The user's own sentences have no full stop while the solver's do; one is added only where it
    // is missing, so that the list can follow.
    if (!rule.isEmpty() && !rule.endsWith(QLatin1Char('.')) && !rule.endsWith(QLatin1Char('!')))
        rule += QLatin1Char('.');
    const Solid& solid = c.solid();
    const QStringList names = sectionPointNames(c);
    const QStringList auxiliary = auxiliaryPointNames(c);
    // The places after the step, for naming the ends of its sides, which may be points this very
    // step found. The lines get their own places, one set for each line.
    const std::vector<NamedPlace> places = namedPlaces(c, now);
    const double reach = samePlaceReach(solid);
    QStringList drawn;
    for (int i = before.lineCount; i < now.lineCount; ++i) {
        const ConstructionLine& l = c.lines()[size_t(i)];
        // The sides known are those before the step, while the lines known go up to i, so a line
        // can be called a parallel to one drawn earlier in the same step.
        drawn << lineWords(c, placesBeforeLine(c, before, now, i), Line(l.a, l.b), before.segmentCount, i);
    }
    // An auxiliary point that lies in the plane of the section is announced as a point of that
    // plane, another one only as a helping point.
    for (int k = before.auxiliaryPointCount; k < now.auxiliaryPointCount; ++k)
        drawn << (inCuttingPlane(c, c.auxiliaryPoints()[size_t(k)])
                      ? QCoreApplication::translate("StepWords", "bod roviny rezu %1").arg(auxiliary[k])
                      : QCoreApplication::translate("StepWords", "pomocný bod %1").arg(auxiliary[k]));
    // A point at a vertex already bears the vertex's name in names, so its edge is not asked for.
    for (int i = before.sectionPointCount; i < now.sectionPointCount; ++i) {
        const Location where = c.sectionPoint(i).location;
        drawn << (where.isVertex()
                      ? QCoreApplication::translate("StepWords", "bod rezu vo vrchole %1").arg(names[i])
                      : QCoreApplication::translate("StepWords", "bod rezu %1 na hrane %2")
                            .arg(names[i], edgeName(solid, where.edgeIndex())));
    }
    for (int i = before.segmentCount; i < now.segmentCount; ++i) {
        const SectionSegment& s = c.sectionSegments()[size_t(i)];
        // A side is named by its ends only when both have a name; one alone would look like the
        // name of a point. The place is added in either case.
        const QString a = placeAt(places, s.a, reach), b = placeAt(places, s.b, reach);
        const QString side = !a.isEmpty() && !b.isEmpty()
                                 ? QCoreApplication::translate("StepWords", "strana rezu %1").arg(a + b)
                                 : QCoreApplication::translate("StepWords", "strana rezu");
        drawn << side + sidePlace(solid, now, s);
    }
    // A step that added nothing keeps its rule alone, without an empty "Nakreslené".
    if (drawn.isEmpty())
        return rule;
    return rule + QCoreApplication::translate("StepWords", " Nakreslené: ") +
           drawn.join(QStringLiteral(", ")) + QLatin1Char('.');
}
