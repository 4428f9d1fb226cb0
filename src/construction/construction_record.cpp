// SPDX-License-Identifier: GPL-3.0-or-later
#include "construction/construction_record.h"

#include "construction/auxiliary_plane.h"
#include "construction/named_places.h"
#include "construction/section_words.h"
#include "construction/step_words.h"
#include "geometry/school_names.h"

#include <QCoreApplication>
#include <QSet>
#include <optional>

namespace {
// The name a teacher writes beside the step's first line, where its construction has one.
QString ruleShortName(const ConstructionStep& step) {
    if (step.kind != ConstructionStep::Kind::Solver)
        return {};
    switch (step.solverStep) {
    case SolverStep::OppositeParallel:
        return QCoreApplication::translate("ConstructionRecord", "rovnobežnosť");
    case SolverStep::ExtendEdge:
        return QCoreApplication::translate("ConstructionRecord", "predĺžená hrana");
    case SolverStep::ParallelToEdge:
        return QCoreApplication::translate("ConstructionRecord", "rovnobežka s hranou");
    case SolverStep::PlaneOfTwoEdges:
        return QCoreApplication::translate("ConstructionRecord", "rovina dvoch hrán");
    case SolverStep::FacePlanesLine:
        return QCoreApplication::translate("ConstructionRecord", "priesečnica rovín stien");
    default:
        return isSkewPart(step.solverStep)
                   ? QCoreApplication::translate("ConstructionRecord", "pomocná rovina")
                   : QString();
    }
}

// Everything drawn, with its totals: the places a side's ends are named by.
ConstructionStep wholeConstruction(const Construction& c) {
    return {ConstructionStep::Kind::Solver,
            {},
            {},
            int(c.lines().size()),
            c.sectionPointCount(),
            int(c.sectionSegments().size()),
            int(c.auxiliaryPoints().size())};
}

class RecordWriter {
  public:
    explicit RecordWriter(const Construction& c)
        : m_c(c), m_reach(samePlaceReach(c.solid())), m_places(namedPlaces(c, wholeConstruction(c))) {
        for (int e = 0; e < c.solid().edgeCount(); ++e) {
            const auto [u, v] = c.solid().edgeVertices(e);
            m_known.push_back({Line(c.solid().vertex(u), c.solid().vertex(v)), edgeName(c.solid(), e),
                               KnownLine::Kind::Edge});
        }
        for (const NamedPlace& place : m_places)
            if (place.kind == NamedPlace::Kind::Vertex || place.kind == NamedPlace::Kind::Given)
                m_written.insert(place.name);
    }

    QStringList write() {
        ConstructionStep before{{}, {}, {}, 0, m_c.givenCount(), 0, 0};
        bool inAuxiliaryPlane = false;
        for (int k = 0; k < int(m_c.steps().size()); ++k) {
            const ConstructionStep& now = m_c.steps()[size_t(k)];
            const qsizetype first = m_lines.size();
            step(before, now);
            // The auxiliary plane's construction, told in several steps, is named once, at its start (the
            // way through the base starts a second plane in its course).
            const bool skew = now.kind == ConstructionStep::Kind::Solver && isSkewPart(now.solverStep);
            const QString plane = skew ? auxiliaryPlaneName(m_c, k) : QString();
            // An extension that found its point of the plane in an earlier step extends nothing here.
            const bool extendsNothing = now.kind == ConstructionStep::Kind::Solver &&
                                        now.solverStep == SolverStep::ExtendEdge &&
                                        now.auxiliaryPointCount == before.auxiliaryPointCount;
            const QString rule =
                !plane.isEmpty()
                    ? QCoreApplication::translate("ConstructionRecord", "pomocná rovina %1").arg(plane)
                : extendsNothing ? QString()
                                 : ruleShortName(now);
            if (!rule.isEmpty() && (!plane.isEmpty() || !(skew && inAuxiliaryPlane)) &&
                first < m_lines.size())
                m_lines[first] += QStringLiteral(" (%1)").arg(rule);
            if (first < m_lines.size())
                inAuxiliaryPlane = skew;
            before = now;
        }
        QString shape = sectionShapeLine(m_c);
        if (shape.endsWith(QLatin1Char('.')))
            shape.chop(1);
        if (!shape.isEmpty())
            m_lines << shape.left(1).toLower() + shape.mid(1);
        return m_lines;
    }

  private:
    struct KnownLine {
        // In the order a parallel is told by: a side of the section, an edge, another line.
        enum class Kind { Side, Edge, Drawn };
        Line line;
        QString name;
        Kind kind;
    };

    const KnownLine* knownAlong(const Line& line) const {
        for (const KnownLine& known : m_known)
            if (known.line.distanceTo(line.a()) < m_reach && known.line.distanceTo(line.b()) < m_reach)
                return &known;
        return nullptr;
    }

    // Two known lines through x that cross there ("KL ∩ AB"), the second one given when it is known.
    std::optional<QString> meetingAt(Vector3 x, const KnownLine* second = nullptr) const {
        for (const KnownLine& known : m_known) {
            if (known.line.distanceTo(x) >= m_reach || &known == second)
                continue;
            if (!second)
                second = &known;
            else if (!linesParallel(second->line, known.line))
                return QStringLiteral("%1 ∩ %2").arg(known.name, second->name);
        }
        return std::nullopt;
    }

    void point(const QString& name, const QString& meeting) {
        m_lines << QCoreApplication::translate("ConstructionRecord", "%1; %1 ∈ %2").arg(name, meeting);
        m_written.insert(name);
    }

    // The auxiliary points still to write that two known lines give.
    void writeReadyPoints(std::vector<int>& pending) {
        for (auto k = pending.begin(); k != pending.end();) {
            const std::optional<QString> meeting = meetingAt(m_c.auxiliaryPoints()[size_t(*k)]);
            if (!meeting) {
                ++k;
                continue;
            }
            point(m_auxiliaryNames[*k], *meeting);
            k = pending.erase(k);
        }
    }

    // The names of the points written so far that the line passes.
    QStringList writtenOn(const Line& line, bool vertices = true) const {
        std::vector<NamedPlace> written;
        for (const NamedPlace& place : m_places)
            if (m_written.contains(place.name) && !m_foundByStep.contains(place.name) &&
                (vertices || place.kind != NamedPlace::Kind::Vertex))
                written.push_back(place);
        return placesOn(written, line, m_reach);
    }

    bool carriesPoint(const Line& line) const {
        for (const NamedPlace& place : m_places)
            if (place.kind != NamedPlace::Kind::Vertex && m_written.contains(place.name) &&
                line.distanceTo(place.position) < m_reach)
                return true;
        return false;
    }

    // A line through two written points by their names, else (and always where the step draws a parallel) a
    // parallel by its letter; an edge's or a side's line extended, and a line that a side of the same step
    // covers, go unwritten.
    void writeLine(const Line& line, const QStringList& sidesOfStep, bool parallelStep, bool toEdge) {
        if (knownAlong(line))
            return;
        const QStringList on = writtenOn(line);
        // The line it runs parallel to: a side of the section first, then an edge that carries a point of the
        // section (the given point's whose parallel it is), then any edge, then a line; where the step draws
        // the parallel to an edge, the edge.
        const KnownLine* along = nullptr;
        auto rank = [this, toEdge](const KnownLine& known) {
            if (toEdge && known.kind == KnownLine::Kind::Edge) // the step's own edge
                return -1;
            return 2 * int(known.kind) + (known.kind == KnownLine::Kind::Edge && !carriesPoint(known.line));
        };
        // Of equal edges the first as the solid lists them, of equal sides and lines the latest.
        for (const KnownLine& known : m_known)
            if (linesParallel(line, known.line) &&
                (!along || rank(known) < rank(*along) ||
                 (rank(known) == rank(*along) && known.kind != KnownLine::Kind::Edge)))
                along = &known;
        if (on.size() >= 2 && !(parallelStep && along)) {
            const QString name = on[0] + on[1];
            m_known.push_back({line, name, KnownLine::Kind::Drawn});
            if (!sidesOfStep.contains(name) && !sidesOfStep.contains(on[1] + on[0]))
                m_lines << name;
            return;
        }
        const QString name = QString(QChar(u'p' + m_letters++ % 11));
        // Through the point it was drawn through, not a vertex it happens to pass.
        const QStringList through = writtenOn(line, false).isEmpty() ? on : writtenOn(line, false);
        if (along && !through.isEmpty())
            m_lines << QCoreApplication::translate("ConstructionRecord", "%1; %1 ∥ %2, %3 ∈ %1")
                           .arg(name, along->name, through.first());
        else
            m_lines << name;
        m_known.push_back({line, name, KnownLine::Kind::Drawn});
    }

    QString sideName(const SectionSegment& side) const {
        return placeAt(m_places, side.a, m_reach) + placeAt(m_places, side.b, m_reach);
    }

    void step(const ConstructionStep& before, const ConstructionStep& now) {
        // A vertex the step finds as a corner is found on its lines, not drawn through.
        m_foundByStep.clear();
        for (int i = before.sectionPointCount; i < now.sectionPointCount; ++i)
            if (m_c.sectionPoint(i).location.isVertex())
                m_foundByStep.insert(m_sectionNames[i]);
        QStringList sides;
        for (int i = before.segmentCount; i < now.segmentCount; ++i)
            sides << sideName(m_c.sectionSegments()[size_t(i)]);
        const bool parallelStep =
            now.kind == ConstructionStep::Kind::Solver &&
            (now.solverStep == SolverStep::OppositeParallel || now.solverStep == SolverStep::ParallelToEdge);
        std::vector<int> pending;
        for (int k = before.auxiliaryPointCount; k < now.auxiliaryPointCount; ++k)
            pending.push_back(k);
        for (int i = before.lineCount; i < now.lineCount; ++i) {
            writeReadyPoints(pending);
            writeLine(Line(m_c.lines()[size_t(i)].a, m_c.lines()[size_t(i)].b), sides, parallelStep,
                      now.solverStep == SolverStep::ParallelToEdge);
        }
        writeReadyPoints(pending);
        for (int k : pending) { // met only through space, where a line pierces a plane
            m_lines << m_auxiliaryNames[k];
            m_written.insert(m_auxiliaryNames[k]);
        }
        for (int i = before.sectionPointCount; i < now.sectionPointCount; ++i) {
            const SectionPoint& p = m_c.sectionPoint(i);
            m_written.insert(m_sectionNames[i]);
            if (p.location.isVertex())
                continue;
            const auto [u, v] = m_c.solid().edgeVertices(p.location.edgeIndex());
            const KnownLine* edge = knownAlong(Line(m_c.solid().vertex(u), m_c.solid().vertex(v)));
            if (const std::optional<QString> meeting = meetingAt(p.position, edge))
                point(m_sectionNames[i], *meeting);
        }
        for (int i = before.segmentCount; i < now.segmentCount; ++i) {
            const SectionSegment& side = m_c.sectionSegments()[size_t(i)];
            m_lines << sides[i - before.segmentCount];
            m_known.push_back({Line(side.a, side.b), sides[i - before.segmentCount], KnownLine::Kind::Side});
        }
    }

    const Construction& m_c;
    const double m_reach;
    const std::vector<NamedPlace> m_places;
    const QStringList m_sectionNames = sectionPointNames(m_c);
    const QStringList m_auxiliaryNames = auxiliaryPointNames(m_c);
    std::vector<KnownLine> m_known; // the edges, then the lines and sides in the order written
    QSet<QString> m_written;        // the points named so far: the vertices, the given points, those found
    QSet<QString> m_foundByStep;    // the vertices the step being written finds
    int m_letters = 0;
    QStringList m_lines;
};
} // namespace

QStringList constructionRecord(const Construction& construction) {
    return RecordWriter(construction).write();
}

QString numberedConstructionRecord(const Construction& construction) {
    QStringList lines = constructionRecord(construction);
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = QStringLiteral("%1. %2").arg(i + 1).arg(lines[i]);
    return lines.join(QLatin1Char('\n'));
}
