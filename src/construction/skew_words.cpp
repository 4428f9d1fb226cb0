// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/skew_words.h"

#include "construction/auxiliary_plane.h"
#include "construction/named_places.h"
#include "construction/step_words.h"
#include "geometry/line.h"
#include "geometry/school_names.h"

#include <QCoreApplication>
#include <optional>

namespace {
// The kind has to be asked for because one position can carry two names: a given point at a vertex
// is listed both as Given and as Vertex. The line counts as unbounded here, and the first match in
// the order of the places wins.
QString nameOfKind(const std::vector<NamedPlace>& places, const Line& line, NamedPlace::Kind kind,
                   double reach) {
    for (const NamedPlace& place : places)
        if (place.kind == kind && line.distanceTo(place.position) < reach)
            return place.name;
    return {};
}

// The cube's way after its first step: the face of the third given point, where the parallel's meeting with
// an edge and the end of the first point's edge give the auxiliary plane's line.
struct FaceLine {
    QString plane;     // the auxiliary plane
    QString point;     // the auxiliary point on the edge of that face
    QString edge;      // the edge it lies on
    QString vertex;    // the end of the first point's edge in that face
    QString given;     // the given point in that face
    QString face;      // that face
    QString firstEdge; // the first given point's edge
};

// Reads the names back from the recorded geometry of the step traceStep, which must directly
// follow a SkewParallelInFace step. The result is all or nothing: one name that cannot be found
// gives no FaceLine, and the callers then return no words.
std::optional<FaceLine> faceLineOf(const Construction& c, int traceStep) {
    int first = traceStep - 1;
    if (first < 0 || c.steps()[size_t(first)].solverStep != SolverStep::SkewParallelInFace)
        return std::nullopt;
    const ConstructionStep& now = c.steps()[size_t(traceStep)];
    const ConstructionStep& before = c.steps()[size_t(first)];
    // The counts are running totals, so the earlier step's total is the index of the first item
    // this step added. With 2 lines before and 3 now, the new line is lines()[2]; without a new
    // line and a new point there is nothing to name.
    if (now.lineCount <= before.lineCount || now.auxiliaryPointCount <= before.auxiliaryPointCount)
        return std::nullopt;
    const Solid& solid = c.solid();
    const double reach = samePlaceReach(solid);
    const Line line(c.lines()[size_t(before.lineCount)].a, c.lines()[size_t(before.lineCount)].b);
    const Vector3 meeting = c.auxiliaryPoints()[size_t(before.auxiliaryPointCount)];
    const std::vector<NamedPlace> places = namedPlaces(c, now);
    FaceLine named;
    named.plane = auxiliaryPlaneName(c, first);
    named.firstEdge = auxiliaryPlaneEdge(c, first).edge;
    named.point = placeAt(places, meeting, reach);
    named.vertex = nameOfKind(places, line, NamedPlace::Kind::Vertex, reach);
    // Measured to the segment, so a meeting point on an edge's extension does not match that edge.
    // The search ends at the first edge that gets a name.
    for (int e = 0; e < solid.edgeCount() && named.edge.isEmpty(); ++e) {
        const auto [u, v] = solid.edgeVertices(e);
        if (Segment(solid.vertex(u), solid.vertex(v)).distanceTo(meeting) < reach)
            named.edge = edgeName(solid, e);
    }
    // The face is the one that holds both ends of the drawn line; it is needed before the given
    // point can be looked for in its plane.
    const int face = solid.faceHolding(line.a(), line.b(), reach);
    if (face == -1)
        return std::nullopt;
    named.face = faceName(solid, face);
    // The distance is to the face's plane, not to the face's outline. The loop does not stop at a
    // match, so with several given points in that plane the last one is named.
    for (const NamedPlace& place : places)
        if (place.kind == NamedPlace::Kind::Given && solid.distanceToFacePlane(face, place.position) < reach)
            named.given = place.name;
    // An empty name would leave a hole in the sentence. The face is not in this list because the
    // index -1 has already been turned away above.
    for (const QString& part :
         {named.plane, named.firstEdge, named.point, named.vertex, named.edge, named.given})
        if (part.isEmpty())
            return std::nullopt;
    return named;
}

// The edge, the given point on it and the other given point come from auxiliaryPlaneEdge; without
// an edge or a face the sentence cannot be told. One arg call fills all the places together, so
// text inside a name is not taken for a place marker.
QString parallelInFaceWords(const Construction& c, int step, const QString& plane) {
    const EdgeAndPoint e = auxiliaryPlaneEdge(c, step);
    if (e.edge.isEmpty() || e.face == -1)
        return {};
    return QCoreApplication::translate(
               "StepWords", "Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina "
                            "%2 určená hranou %3 "
                            "zadaného bodu %4 a zadaným bodom %5. Hrana %3 je rovnobežná so stenou %6, v "
                            "ktorej leží bod %5, "
                            "a tak pomocná rovina pretína túto stenu v rovnobežke s hranou %3 vedenej bodom "
                            "%5 (rovina vedená "
                            "priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto priamkou).")
        .arg(c.solidKind().genitive(), plane, e.edge, e.onEdge, e.other, faceName(c.solid(), e.face));
}

// The line is named by its vertex and then its auxiliary point (%6%2). pointInFacePlaneWords joins
// the same two names in the same order, so both sentences call the line alike.
QString traceInFacePlaneWords(const Construction& c, int step) {
    const std::optional<FaceLine> n = faceLineOf(c, step);
    if (!n)
        return {};
    return QCoreApplication::translate(
               "StepWords",
               "Rovnobežka pretína hranu %1 v bode %2 pomocnej roviny %3, ktorý leží aj v rovine steny %4 so "
               "zadaným bodom %5; v tej rovine leží aj vrchol %6 hrany %7. Priamka %6%2 je priesečnica "
               "pomocnej "
               "roviny s rovinou steny %4 (dva spoločné body dvoch rovín určujú ich priesečnicu).")
        .arg(n->edge, n->point, n->plane, n->face, n->given, n->vertex, n->firstEdge);
}

// Works only as the third of three consecutive steps: SkewParallelInFace, SkewTraceInFacePlane,
// then this one. The names of the first two come from faceLineOf, asked about the step before.
QString pointInFacePlaneWords(const Construction& c, int step) {
    if (step < 1 || c.steps()[size_t(step - 1)].solverStep != SolverStep::SkewTraceInFacePlane)
        return {};
    const std::optional<FaceLine> n = faceLineOf(c, step - 1);
    const ConstructionStep& now = c.steps()[size_t(step)];
    const ConstructionStep& before = c.steps()[size_t(step - 1)];
    // These counts must be checked before the names are indexed below: two given points for the
    // line's name, and a new auxiliary point for the one found.
    if (!n || now.auxiliaryPointCount <= before.auxiliaryPointCount || c.givenCount() < 2)
        return {};
    const QStringList section = sectionPointNames(c);
    const QString givenLine = section[0] + section[1];
    const QString found = auxiliaryPointNames(c)[before.auxiliaryPointCount];
    return QCoreApplication::translate(
               "StepWords",
               "Priamka %1 zadaných bodov a priesečnica %2 ležia v pomocnej rovine %3 a pretínajú sa v bode "
               "%4, "
               "ktorý patrí rovine rezu (leží na priamke %1) aj rovine steny %5 so zadaným bodom %6 (leží na "
               "priesečnici %2).")
        .arg(givenLine, n->vertex + n->point, n->plane, found, n->face, n->given);
}

// The line by the first two places on it that were known before the step (never by the point it finds).
QString lineName(const Construction& c, int step, const ConstructionLine& drawn) {
    // Taking the places of step - 1 requires step to be at least 1; namedSkewWords sees to that
    // before it calls pointAboveWords.
    const QStringList on = placesOn(namedPlaces(c, c.steps()[size_t(step - 1)]), Line(drawn.a, drawn.b),
                                    samePlaceReach(c.solid()));
    // One known place does not determine a line, so fewer than two give an empty name, which the
    // caller treats as a failure.
    return on.size() >= 2 ? on[0] + on[1] : QString();
}

// The way through the base: the two lines in the base meet in a point of both planes, the parallel to the
// side edges through it meets the line of the two given points of the first plane.
QString pointAboveWords(const Construction& c, int step) {
    // Walks back to the nearest second plane and then to the projection that started the first
    // one. For step 5 with the second plane at 4 and the projection at 3, second becomes 4 and
    // first 3. The walk ends at a step that is no skew part, so an earlier construction is not
    // mixed in; a projection met first leaves second at -1.
    int first = -1, second = -1;
    for (int k = step - 1; k >= 0 && first == -1; --k) {
        const SolverStep kind = c.steps()[size_t(k)].solverStep;
        if (kind == SolverStep::SkewSecondPlane && second == -1)
            second = k;
        else if (kind == SolverStep::SkewProjectionToBase)
            first = k;
        else if (!isSkewPart(kind))
            break;
    }
    const ConstructionStep& now = c.steps()[size_t(step)];
    const int firstLine = c.steps()[size_t(step - 1)].lineCount;
    const int firstPoint = c.steps()[size_t(step - 1)].auxiliaryPointCount;
    if (first == -1 || second == -1 || now.lineCount < firstLine + 2 ||
        now.auxiliaryPointCount < firstPoint + 2)
        return {};
    const QStringList auxiliary = auxiliaryPointNames(c);
    // A step's total less one is the last line it drew: here the first plane's line in the base,
    // and below it the second plane's.
    const QString trace = lineName(c, step, c.lines()[size_t(c.steps()[size_t(first)].lineCount - 1)]);
    const QString toFoot = lineName(c, step, c.lines()[size_t(c.steps()[size_t(second)].lineCount - 1)]);
    const QString givenLine = lineName(c, step, c.lines()[size_t(firstLine + 1)]);
    const QString firstPlane = auxiliaryPlaneName(c, first), secondPlane = auxiliaryPlaneName(c, second);
    // If any of the lines or planes has no name, the whole sentence is given up.
    for (const QString& part : {trace, toFoot, givenLine, firstPlane, secondPlane})
        if (part.isEmpty())
            return {};
    return QCoreApplication::translate(
               "StepWords",
               "Priesečník %1 priamok %2 a %3 v podstave leží v oboch pomocných rovinách %4 a %5, a tak aj "
               "rovnobežka s bočnými hranami vedená ním. Tá pretína priamku %6 zadaných bodov prvej pomocnej "
               "roviny v bode %7 roviny rezu (leží na priamke %6), ktorý leží aj v druhej pomocnej rovine "
               "(leží "
               "na tejto rovnobežke).")
        .arg(auxiliary[firstPoint], trace, toFoot, firstPlane, secondPlane, givenLine,
             auxiliary[firstPoint + 1]);
}
} // namespace

// Chooses the sentence by the step's solver kind. The step must be a valid index into steps(); an
// empty result means that no named sentence could be made.
QString namedSkewWords(const Construction& c, int step) {
    switch (c.steps()[size_t(step)].solverStep) {
    case SolverStep::SkewParallelInFace: {
        const QString plane = auxiliaryPlaneName(c, step);
        return plane.isEmpty() ? QString() : parallelInFaceWords(c, step, plane);
    }
    case SolverStep::SkewTraceInFacePlane:
        return traceInFacePlaneWords(c, step);
    case SolverStep::SkewPointInFacePlane:
        return pointInFacePlaneWords(c, step);
    // pointAboveWords reads the step before without checking, so the first step is stopped here.
    // The two face plane functions check for an earlier step themselves.
    case SolverStep::SkewPointAbove:
        return step > 0 ? pointAboveWords(c, step) : QString();
    case SolverStep::SkewProjectionToBase: {
        const QString plane = auxiliaryPlaneName(c, step);
        if (plane.isEmpty())
            return {};
        return QCoreApplication::translate(
                   "StepWords",
                   "Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina %2 cez dva "
                   "zadané body rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto "
                   "bodov, "
                   "ktoré som dostal posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky "
                   "ležia v "
                   "jednej rovine).")
            .arg(c.solidKind().genitive(), plane);
    }
    // The other kinds, SkewSecondPlane among them, have no named sentence here.
    default:
        return {};
    }
}
