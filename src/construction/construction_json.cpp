// SPDX-License-Identifier: GPL-3.0-or-later
// The construction as JSON. A document is read into a fresh construction and handed out only when all of it
// was valid, so a refused document changes nothing.
#include "construction/construction_json.h"

#include "construction/former_wordings.h"
#include "construction/step_description.h"
#include "construction/located_point.h"

#include "geometry/tolerances.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
// A file keeps a location as one integer: edge e as e, vertex v as -1 - v.

int locationCode(Location location) {
    switch (location.kind) {
    case Location::Kind::Vertex:
        return -1 - location.index;
    case Location::Kind::Edge:
        return location.index;
    }
    return location.index;
}

Location locationFromCode(int code) {
    return code < 0 ? Location::vertex(-1 - code) : Location::edge(code);
}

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

// Where a value sits in the document ("lines[2].parallelTo.kind"), spelt out only for a message: a file of
// hundreds of lines would otherwise spend most of its reading on paths that nobody sees.
class FieldPath {
  public:
    FieldPath(const char* name) : m_list(name) {}
    FieldPath(const char* list, qsizetype index, const char* field = nullptr)
        : m_list(list), m_index(index), m_field(field) {}
    // The same path one field deeper.
    FieldPath then(const char* field) const {
        FieldPath deeper = *this;
        deeper.m_subfield = field;
        return deeper;
    }
    QString text() const {
        QString path = QLatin1String(m_list);
        if (m_index >= 0)
            path += QStringLiteral("[%1]").arg(m_index);
        for (const char* f : {m_field, m_subfield})
            if (f)
                path += QLatin1Char('.') + QLatin1String(f);
        return path;
    }

  private:
    const char* m_list;
    qsizetype m_index = -1;
    const char* m_field = nullptr;
    const char* m_subfield = nullptr;
};

// Reads with a path for the messages ("lines[2].a"); the first failure is kept and later reads do nothing.
class Reader {
  public:
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    void fail(const QString& why) {
        if (!failed())
            m_error = why;
    }
    void missing(const FieldPath& path) {
        fail(QCoreApplication::translate("ConstructionJson", "chýba údaj „%1“").arg(path.text()));
    }
    void outOfRange(const FieldPath& path) {
        fail(QCoreApplication::translate("ConstructionJson", "údaj „%1“ má nesprávnu hodnotu")
                 .arg(path.text()));
    }

    // Names are the literals of this file, looked up without making a QString of each.
    QJsonValue field(const QJsonObject& object, const char* name, const FieldPath& path) {
        const QJsonValue v = object.value(QLatin1StringView(name));
        if (v.isUndefined())
            missing(path);
        return v;
    }
    int integer(const QJsonObject& object, const char* name, const FieldPath& path, int low, int high) {
        const QJsonValue v = field(object, name, path);
        if (failed())
            return low;
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || d < low || d > high) {
            outOfRange(path);
            return low;
        }
        return int(d);
    }
    QJsonArray array(const QJsonObject& object, const char* name, const FieldPath& path) {
        const QJsonValue v = field(object, name, path);
        if (!failed() && !v.isArray())
            outOfRange(path);
        return v.toArray();
    }
    QJsonObject object(const QJsonValue& v, const FieldPath& path) {
        if (!failed() && !v.isObject())
            outOfRange(path);
        return v.toObject();
    }
    double coordinate(const QJsonValue& v, const FieldPath& path) {
        if (!v.isDouble() || !std::isfinite(v.toDouble()) ||
            std::fabs(v.toDouble()) > Tolerance::kFarthestInFile) {
            outOfRange(path);
            return 0;
        }
        return v.toDouble();
    }
    Vector3 vector(const QJsonObject& object, const char* name, const FieldPath& path) {
        const QJsonArray a = array(object, name, path);
        if (failed())
            return {};
        if (a.size() != 3) {
            outOfRange(path);
            return {};
        }
        return {coordinate(a[0], path), coordinate(a[1], path), coordinate(a[2], path)};
    }
    template <typename Enum, size_t N>
    Enum name(const QJsonObject& object, const char* field, const FieldPath& path,
              const std::array<std::pair<Enum, const char*>, N>& names) {
        const QJsonValue v = this->field(object, field, path);
        if (failed())
            return names[0].first;
        for (const auto& [value, text] : names)
            if (v.toString() == QLatin1String(text))
                return value;
        outOfRange(path);
        return names[0].first;
    }

    // A solver step by its name ("rule"), or in a format 1 file by its words ("explanation"), which no
    // version changes: anything else is refused.
    SolverStep solverStep(const QJsonObject& object, const char* list, qsizetype i, bool byName) {
        const char* key = byName ? "rule" : "explanation";
        const FieldPath path(list, i, key);
        const QJsonValue value = field(object, key, path);
        if (failed())
            return {};
        const std::optional<SolverStep> step =
            byName ? solverStepNamed(value.toString()) : solverStepFromFormerWords(value.toString());
        if (!value.isString() || !step) {
            outOfRange(path);
            return {};
        }
        return *step;
    }

    // A user's step by the name of its action ("action"), by its words where no action of ours says them,
    // or in a format 1 file by its words as that version wrote them.
    QString userSentence(const QJsonObject& object, qsizetype i, bool byName) {
        if (byName && object.contains("action")) {
            const FieldPath path("steps", i, "action");
            const QString sentence = userActionSentence(object.value("action").toString());
            if (sentence.isNull())
                outOfRange(path);
            return sentence;
        }
        const FieldPath path("steps", i, "explanation");
        const QJsonValue explanation = field(object, "explanation", path);
        if (!failed() && !explanation.isString())
            outOfRange(path);
        return byName ? explanation.toString() : currentUserSentence(explanation.toString());
    }

    // Given point i stated by its position alone, on its vertex or edge.
    SectionPoint located(const Solid& solid, Vector3 position, int i) {
        const std::optional<SectionPoint> point = locatedGivenPoint(solid, position);
        if (!point)
            fail(QCoreApplication::translate("ConstructionJson",
                                             "zadaný bod %1 nie je vo vrchole ani na hrane telesa")
                     .arg(i + 1));
        return point.value_or(SectionPoint{position, {}});
    }

  private:
    QString m_error;
};

FieldPath item(const char* list, qsizetype i, const char* field = nullptr) {
    return FieldPath(list, i, field);
}
} // namespace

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
    for (const SectionSegment& s : construction.sectionSegments())
        segments.append(QJsonObject{{"a", vectorToJson(s.a)}, {"b", vectorToJson(s.b)}});
    QJsonArray joined;
    // Every slot, as the record keeps it: a whole face joins unused slots too.
    for (int i = 0; i < construction.sectionPointLimit(); ++i)
        for (int j = i; j < construction.sectionPointLimit(); ++j)
            if (construction.joined(i, j))
                joined.append(QJsonArray{i, j});
    QJsonArray steps;
    for (const ConstructionStep& step : construction.steps()) {
        QJsonObject st{{"lineCount", step.lineCount},
                       {"sectionPointCount", step.sectionPointCount},
                       {"segmentCount", step.segmentCount}};
        for (const auto& [kind, text] : kStepKinds)
            if (kind == step.kind)
                st.insert("kind", QLatin1String(text));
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
            {"joined", joined},
            {"currentMark", construction.currentMark()}};
}

std::optional<Construction> constructionFromJson(const QJsonObject& json, std::shared_ptr<const Solid> solid,
                                                 QString* error, bool givenByPosition) {
    Reader r;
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
    if (!r.failed() && (points.size() > c.sectionPointLimit() || points.size() < given))
        r.outOfRange("sectionPoints");
    for (qsizetype i = 0; i < points.size() && !r.failed(); ++i) {
        const QJsonObject p = r.object(points[i], item("sectionPoints", i));
        SectionPoint point;
        point.position = r.vector(p, "position", item("sectionPoints", i, "position"));
        if (givenByPosition && i < given && !p.contains(QLatin1String("location")) && !r.failed())
            point = r.located(c.solid(), point.position, int(i));
        else
            point.location = locationFromCode(r.integer(p, "location", item("sectionPoints", i, "location"),
                                                        -c.solid().vertexCount(), c.solid().edgeCount() - 1));
        if (r.failed())
            break;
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
        const SectionSegment segment{r.vector(s, "a", item("sectionSegments", i, "a")),
                                     r.vector(s, "b", item("sectionSegments", i, "b"))};
        if (!r.failed())
            c.addSectionSegment(segment);
    }

    const QJsonArray joined = r.array(json, "joined", "joined");
    for (qsizetype i = 0; i < joined.size() && !r.failed(); ++i) {
        const QJsonArray pair = joined[i].toArray();
        const int count = c.sectionPointLimit();
        if (!joined[i].isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble() ||
            pair[0].toDouble() != std::floor(pair[0].toDouble()) ||
            pair[1].toDouble() != std::floor(pair[1].toDouble()) || pair[0].toInt() < 0 ||
            pair[1].toInt() < 0 || pair[0].toInt() >= count || pair[1].toInt() >= count) {
            r.outOfRange(item("joined", i));
            break;
        }
        c.setJoined(pair[0].toInt(), pair[1].toInt());
    }

    // Steps: the totals after each never shrink and never pass what the construction holds.
    const QJsonArray steps = r.array(json, "steps", "steps");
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
        step.lineCount = r.integer(st, "lineCount", item("steps", i, "lineCount"), previous.lineCount,
                                   int(c.lines().size()));
        step.sectionPointCount =
            r.integer(st, "sectionPointCount", item("steps", i, "sectionPointCount"),
                      std::max(previous.sectionPointCount, c.givenCount()), c.sectionPointCount());
        step.segmentCount = r.integer(st, "segmentCount", item("steps", i, "segmentCount"),
                                      previous.segmentCount, int(c.sectionSegments().size()));
        readSteps.push_back(step);
        previous = step;
    }

    const int mark = r.integer(json, "currentMark", "currentMark", 0, c.sectionPointLimit() - 1);
    if (!r.failed() && mark > 0 && mark >= c.sectionPointCount())
        r.outOfRange("currentMark");
    if (!r.failed())
        c.setCurrentMark(mark);
    if (!r.failed())
        c.setSteps(std::move(readSteps));

    if (r.failed()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return c;
}
