// SPDX-License-Identifier: GPL-3.0-or-later
// The construction as JSON. A document is read into a fresh construction and handed out only when all of it
// was valid, so a refused document changes nothing.
#include "construction/construction_json.h"

#include "construction/construction_json_reader.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
// A file keeps a location as one integer: edge e as e, vertex v as -1 - v.

int locationCode(Location location) {
    // Vertices are shifted by one because a plain minus sign could not tell vertex 0 from edge 0:
    // vertex 0 becomes -1, vertex 3 becomes -4, and edge 0 stays 0.
    switch (location.kind) {
    case Location::Kind::Vertex:
        return -1 - location.index;
    case Location::Kind::Edge:
        return location.index;
    }
    return location.index;
}

// Undoes locationCode: -4 gives -1 - (-4) = 3, so vertex 3. The range is not checked here; the
// caller must have limited the code to the solid's own vertices and edges.
Location locationFromCode(int code) {
    return code < 0 ? Location::vertex(-1 - code) : Location::edge(code);
}

// These tables serve both directions: the writer looks up the text for a value, the reader the
// value for a text. The texts are part of the file format, so changing one makes files already
// written unreadable. A new enumerator needs an entry here, or it is written without its name and
// the reader then refuses the document.
constexpr std::array<std::pair<ConstructionLine::Origin, const char*>, 3> kOrigins{{
    {ConstructionLine::Origin::ThroughTwoPlaces, "throughTwoPlaces"},
    {ConstructionLine::Origin::Parallel, "parallel"},
    {ConstructionLine::Origin::SolverStep, "solverStep"},
}};
constexpr std::array<std::pair<LineReference::Kind, const char*>, 3> kReferenceKinds{{
    {LineReference::Kind::ConstructionLine, "constructionLine"},
    {LineReference::Kind::Edge, "edge"},
    {LineReference::Kind::SectionSegment, "sectionSegment"},
}};

constexpr std::array<std::pair<ConstructionStep::Kind, const char*>, 4> kStepKinds{{
    {ConstructionStep::Kind::Line, "line"},
    {ConstructionStep::Kind::Parallel, "parallel"},
    {ConstructionStep::Kind::Mark, "mark"},
    {ConstructionStep::Kind::Solver, "solver"},
}};

QJsonArray vectorToJson(Vector3 v) {
    return QJsonArray{v.x, v.y, v.z};
}

} // namespace

// Writes the current format only. The solid is not part of the object, so whoever reads it back
// must supply the solid that the locations and face numbers refer to.
QJsonObject constructionToJson(const Construction& construction) {
    QJsonArray points;
    for (const SectionPoint& p : construction.sectionPoints())
        points.append(
            QJsonObject{{"position", vectorToJson(p.position)}, {"location", locationCode(p.location)}});
    QJsonArray lines;
    for (const ConstructionLine& line : construction.lines()) {
        QJsonObject l{{"a", vectorToJson(line.a)}, {"b", vectorToJson(line.b)}};
        for (const auto& [origin, text] : kOrigins)
            if (origin == line.origin)
                l.insert("origin", QLatin1String(text));
        // Written only for a parallel, the one origin for which the reader asks for it; other
        // lines come back with the default reference.
        if (line.origin == ConstructionLine::Origin::Parallel) {
            QJsonObject reference{{"index", line.parallelTo.index}};
            for (const auto& [kind, text] : kReferenceKinds)
                if (kind == line.parallelTo.kind)
                    reference.insert("kind", QLatin1String(text));
            l.insert("parallelTo", reference);
        }
        if (line.origin == ConstructionLine::Origin::SolverStep)
            l.insert("rule", solverStepName(line.solverStep));
        lines.append(l);
    }
    QJsonArray segments;
    for (const SectionSegment& s : construction.sectionSegments()) {
        QJsonObject segment{{"a", vectorToJson(s.a)}, {"b", vectorToJson(s.b)}};
        // A segment without a face leaves the field out. Writing -1 would not do: the reader
        // accepts faces from 0 up and takes a missing field as -1.
        if (s.face >= 0)
            segment.insert("face", s.face);
        segments.append(segment);
    }
    // One entry for each unordered pair, since setJoined restores both orders. The diagonal is
    // included because joinAll sets it too: with a limit of 7 slots, a fully joined record gives 7
    // * 8 / 2 = 28 pairs.
    QJsonArray joined;
    // Every slot, as the record keeps it: a whole face joins unused slots too.
    for (int i = 0; i < construction.sectionPointLimit(); ++i)
        for (int j = i; j < construction.sectionPointLimit(); ++j)
            if (construction.joined(i, j))
                joined.append(QJsonArray{i, j});
    QJsonArray auxiliary;
    for (Vector3 p : construction.auxiliaryPoints())
        auxiliary.append(QJsonObject{{"position", vectorToJson(p)}});
    QJsonArray steps;
    for (const ConstructionStep& step : construction.steps()) {
        QJsonObject st{{"lineCount", step.lineCount},
                       {"sectionPointCount", step.sectionPointCount},
                       {"segmentCount", step.segmentCount},
                       {"auxiliaryPointCount", step.auxiliaryPointCount}};
        for (const auto& [kind, text] : kStepKinds)
            if (kind == step.kind)
                st.insert("kind", QLatin1String(text));
        // Exactly one of the three fields is written. The reader looks for an action first and
        // falls back to the explanation, so a sentence that has an action name is kept by that
        // name alone.
        if (step.kind == ConstructionStep::Kind::Solver)
            st.insert("rule", solverStepName(step.solverStep));
        else if (const QString action = userActionName(step.userSentence); !action.isEmpty())
            st.insert("action", action);
        else // words of no action of ours, as a file gave them
            st.insert("explanation", step.userSentence);
        steps.append(st);
    }
    return {{"version", kConstructionFormatVersion},
            {"steps", steps},
            {"givenCount", construction.givenCount()},
            {"sectionPoints", points},
            {"lines", lines},
            {"sectionSegments", segments},
            {"auxiliaryPoints", auxiliary},
            {"joined", joined},
            {"currentMark", construction.currentMark()}};
}

// The order of reading matters: points, lines, segments and auxiliary points come before the
// steps, whose totals are checked against what has been read. After the first failure the reader
// returns stand-by values and the loops stop, so the checks need not be repeated after each field;
// whatever c holds by then is dropped at the end.
std::optional<Construction> constructionFromJson(const QJsonObject& json, std::shared_ptr<const Solid> solid,
                                                 QString* error, bool givenByPosition) {
    JsonReader r;
    // Built first because the solid sets the limits for the checks below: the number of points,
    // the location codes, the faces and the slots.
    Construction c(std::move(solid));
    const QJsonValue version = json.value("version");
    if (version.isUndefined())
        r.missing("version");
    else if (version.toDouble() != kConstructionFormatVersion &&
             version.toDouble() != kSentencesFormatVersion)
        r.fail(QCoreApplication::translate("ConstructionJson", "nepodporovaná verzia formátu (%1)")
                   .arg(version.toVariant().toString()));
    const bool byName = version.toDouble() != kSentencesFormatVersion;

    const int given = r.integer(json, "givenCount", "givenCount", 0, Construction::kMaxGivenPoints);
    const QJsonArray points = r.array(json, "sectionPoints", "sectionPoints");
    // Checked before the loop because the append methods only assert their limits. The lower bound
    // makes sure that all the given points counted by givenCount are really there.
    if (!r.failed() && (points.size() > c.sectionPointLimit() || points.size() < given))
        r.outOfRange("sectionPoints");
    for (qsizetype i = 0; i < points.size() && !r.failed(); ++i) {
        const QJsonObject p = r.object(points[i], item("sectionPoints", i));
        SectionPoint point;
        point.position = r.vector(p, "position", item("sectionPoints", i, "position"));
        // A given point that does state its location is read the ordinary way even when
        // givenByPosition is set. The lookup is skipped when the position itself was refused. In
        // the other branch the range mirrors locationCode: a solid with 8 vertices and 12 edges
        // allows -8 to 11.
        if (givenByPosition && i < given && !p.contains(QLatin1String("location")) && !r.failed())
            point = r.located(c.solid(), point.position, int(i));
        else
            point.location = locationFromCode(r.integer(p, "location", item("sectionPoints", i, "location"),
                                                        -c.solid().vertexCount(), c.solid().edgeCount() - 1));
        if (r.failed())
            break;
        // The given points stand first in the array, and appendGivenPoint requires that no other
        // section point is recorded yet, so the array order must be kept.
        if (i < given)
            c.appendGivenPoint(point);
        else
            c.appendSectionPoint(point);
    }

    const QJsonArray lines = r.array(json, "lines", "lines");
    for (qsizetype i = 0; i < lines.size() && !r.failed(); ++i) {
        const QJsonObject l = r.object(lines[i], item("lines", i));
        ConstructionLine line;
        line.a = r.vector(l, "a", item("lines", i, "a"));
        line.b = r.vector(l, "b", item("lines", i, "b"));
        line.origin = r.name(l, "origin", item("lines", i, "origin"), kOrigins);
        if (line.origin == ConstructionLine::Origin::Parallel) {
            const FieldPath path = item("lines", i, "parallelTo");
            const QJsonObject reference = r.object(r.field(l, "parallelTo", path), path);
            line.parallelTo.kind = r.name(reference, "kind", path.then("kind"), kReferenceKinds);
            line.parallelTo.index = r.integer(reference, "index", path.then("index"), 0, 1 << 20);
        }
        if (line.origin == ConstructionLine::Origin::SolverStep)
            line.solverStep = r.solverStep(l, "lines", i, byName);
        if (!r.failed())
            c.addLine(line);
    }

    const QJsonArray segments = r.array(json, "sectionSegments", "sectionSegments");
    for (qsizetype i = 0; i < segments.size() && !r.failed(); ++i) {
        const QJsonObject s = r.object(segments[i], item("sectionSegments", i));
        // Files before the face was kept have none.
        const int face = r.optionalInteger(s, "face", item("sectionSegments", i, "face"), 0,
                                           c.solid().faceCount() - 1, -1);
        // The members of a braced list are evaluated from left to right, so when both ends are bad
        // the message names a.
        const SectionSegment segment{r.vector(s, "a", item("sectionSegments", i, "a")),
                                     r.vector(s, "b", item("sectionSegments", i, "b")), face};
        if (!r.failed())
            c.addSectionSegment(segment);
    }

    // Files before the auxiliary points were kept have none.
    const QJsonArray auxiliary = json.contains(QLatin1String("auxiliaryPoints"))
                                     ? r.array(json, "auxiliaryPoints", "auxiliaryPoints")
                                     : QJsonArray();
    for (qsizetype i = 0; i < auxiliary.size() && !r.failed(); ++i) {
        const QJsonObject p = r.object(auxiliary[i], item("auxiliaryPoints", i));
        const Vector3 at = r.vector(p, "position", item("auxiliaryPoints", i, "position"));
        if (!r.failed())
            c.appendAuxiliaryPoint(at);
    }

    const QJsonArray joined = r.array(json, "joined", "joined");
    for (qsizetype i = 0; i < joined.size() && !r.failed(); ++i) {
        const QJsonArray pair = joined[i].toArray();
        const int count = c.sectionPointLimit();
        // The comparison with floor is needed because toInt() gives 0 for a fraction: without it
        // [0, 1.5] would pass as the pair 0, 0. The bound is the slot limit, not the number of
        // points, because unused slots may be joined too.
        if (!joined[i].isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble() ||
            pair[0].toDouble() != std::floor(pair[0].toDouble()) ||
            pair[1].toDouble() != std::floor(pair[1].toDouble()) || pair[0].toInt() < 0 ||
            pair[1].toInt() < 0 || pair[0].toInt() >= count || pair[1].toInt() >= count) {
            r.outOfRange(item("joined", i));
            break;
        }
        // The order within a pair does not matter and a repeated pair changes nothing.
        c.setJoined(pair[0].toInt(), pair[1].toInt());
    }

    // Steps: the totals after each never shrink and never pass what the construction holds.
    const QJsonArray steps = r.array(json, "steps", "steps");
    // Collected apart from the construction and handed over by setSteps only once everything has
    // passed. The first step is compared with a default step, whose totals are all 0.
    std::vector<ConstructionStep> readSteps;
    ConstructionStep previous;
    for (qsizetype i = 0; i < steps.size() && !r.failed(); ++i) {
        const QJsonObject st = r.object(steps[i], item("steps", i));
        ConstructionStep step;
        step.kind = r.name(st, "kind", item("steps", i, "kind"), kStepKinds);
        if (step.kind == ConstructionStep::Kind::Solver)
            step.solverStep = r.solverStep(st, "steps", i, byName);
        else
            step.userSentence = r.userSentence(st, i, byName);
        // The previous total is the lower bound and the lines read above give the upper one: with
        // 5 lines and a previous total of 3, values 3 to 5 pass and 2 is refused. An equal total
        // means that the step drew no line.
        step.lineCount = r.integer(st, "lineCount", item("steps", i, "lineCount"), previous.lineCount,
                                   int(c.lines().size()));
        // The steps come after the given points, so even the first total cannot be below
        // givenCount: with 3 given points among 5, it must be 3 to 5.
        step.sectionPointCount =
            r.integer(st, "sectionPointCount", item("steps", i, "sectionPointCount"),
                      std::max(previous.sectionPointCount, c.givenCount()), c.sectionPointCount());
        step.segmentCount = r.integer(st, "segmentCount", item("steps", i, "segmentCount"),
                                      previous.segmentCount, int(c.sectionSegments().size()));
        // Where the field is missing, the previous total is carried on, so the step counts as
        // having added no auxiliary point and the totals still never shrink.
        step.auxiliaryPointCount = r.optionalInteger(
            st, "auxiliaryPointCount", item("steps", i, "auxiliaryPointCount"), previous.auxiliaryPointCount,
            int(c.auxiliaryPoints().size()), previous.auxiliaryPointCount);
        readSteps.push_back(step);
        previous = step;
    }

    // Mark 0 is accepted even when there are no points, since that is what an empty construction
    // holds. A higher mark must name a recorded point: with 4 points, 1 to 3 pass and 4 is
    // refused.
    const int mark = r.integer(json, "currentMark", "currentMark", 0, c.sectionPointLimit() - 1);
    if (!r.failed() && mark > 0 && mark >= c.sectionPointCount())
        r.outOfRange("currentMark");
    if (!r.failed())
        c.setCurrentMark(mark);
    if (!r.failed())
        c.setSteps(std::move(readSteps));

    // The caller may pass no error pointer; the empty result alone tells of the refusal. The
    // message is that of the first failure, as later ones do not replace it.
    if (r.failed()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return c;
}
