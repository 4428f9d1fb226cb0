// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's drawn objects, built from the construction in the order in which they overlap (lines under
// segments under points), and the quick path for lines appended by a tool.
#include "scene/drawn_objects.h"

#include "construction/construction.h"

#include <algorithm>

namespace {
// Totals of what is drawn: all of the construction, or in a replay what it had after a step.
struct Totals {
    // Used as prefix lengths: the first so many entries of each of the construction's lists are
    // drawn. The points include the given ones.
    int lines, points, segments, auxiliary;
};

// Steps count from 1 here, so step k reads entry k - 1 of the list; 0 means before any step. The
// caller keeps step within 0 and the number of steps, as nothing is checked.
Totals totalsAfter(const Construction& c, int step) {
    if (step == 0)
        return Totals{0, c.givenCount(), 0, 0};
    const ConstructionStep& s = c.steps()[size_t(step - 1)];
    return Totals{s.lineCount, s.sectionPointCount, s.segmentCount, s.auxiliaryPointCount};
}
} // namespace

void DrawnObjects::setEdges(std::vector<std::pair<Vector3, Vector3>> edges) {
    m_edges = std::move(edges);
    m_built = false;
}

void DrawnObjects::setReplayStep(std::optional<int> step, const Construction& construction) {
    // With 5 steps a request for 9 becomes 5 and one for -1 becomes 0, which keeps the lookup in
    // totalsAfter in range.
    if (step)
        step = std::clamp(*step, 0, int(construction.steps().size()));
    m_replayStep = step;
    m_built = false;
}

void DrawnObjects::emphasizeLastStep(bool on, const Construction& construction) {
    const int steps = int(construction.steps().size());
    // The step's number is kept rather than a flag: once another step is recorded it no longer
    // equals the step count, and lastStepEmphasized turns false by itself.
    const std::optional<int> step = on && steps > 0 ? std::optional(steps) : std::nullopt;
    // An unchanged choice leaves m_built alone and so costs no rebuild.
    if (step == m_emphasizedStep)
        return;
    m_emphasizedStep = step;
    m_built = false;
}

void DrawnObjects::emphasizeEdges(std::vector<int> edges) {
    if (edges == m_emphasizedEdges)
        return;
    m_emphasizedEdges = std::move(edges);
    m_built = false;
}

bool DrawnObjects::lastStepEmphasized(const Construction& construction) const {
    return m_emphasizedStep && *m_emphasizedStep == int(construction.steps().size());
}

bool DrawnObjects::upToDate(const Construction& construction) const {
    return m_built && m_syncedRevision == construction.revision();
}

// Compares the drawn objects with the construction piece by piece; a false answer means that only
// rebuild can bring them in line.
bool DrawnObjects::onlyLinesAppended(const Construction& c) const {
    if (!m_built || m_replayStep || lastStepEmphasized(c))
        return false;
    auto emphasized = [](const auto& object) { return object.emphasized; };
    // Objects may still carry the emphasis of a step that is no longer the last one, or of edges;
    // appending would leave those flags standing.
    if (std::any_of(m_lines.begin(), m_lines.end(), emphasized) ||
        std::any_of(m_points.begin(), m_points.end(), emphasized))
        return false;
    const int drawnLines = m_constructionLineCount;
    const int edges = edgeCount();
    // Segments are what remains of m_lines: of 12 drawn lines with 3 construction lines and 6
    // edges, 3 are segments.
    const int segments = lineCount() - drawnLines - edges;
    // Only the construction lines may have grown in number; the other counts must match exactly,
    // which also keeps the indexes below in range.
    if (int(c.lines().size()) < drawnLines || int(c.sectionSegments().size()) != segments ||
        c.sectionPointCount() != pointCount() || int(c.auxiliaryPoints().size()) != auxiliaryPointCount())
        return false;
    auto sameEnds = [this](int i, Vector3 a, Vector3 b) {
        return m_lines[size_t(i)].line->a() == a && m_lines[size_t(i)].line->b() == b;
    };
    for (int i = 0; i < drawnLines; ++i)
        if (!sameEnds(i, c.lines()[size_t(i)].a, c.lines()[size_t(i)].b))
            return false;
    // Segments lie behind the construction lines and the edges in m_lines, hence the offset.
    for (int i = 0; i < segments; ++i)
        if (!sameEnds(drawnLines + edges + i, c.sectionSegments()[size_t(i)].a,
                      c.sectionSegments()[size_t(i)].b))
            return false;
    for (int i = 0; i < c.sectionPointCount(); ++i) {
        // The kind is derived as in rebuild, so a point that changed between given and constructed
        // is noticed even at the same position.
        const DrawnPoint::Kind kind =
            i < c.givenCount() ? DrawnPoint::Kind::Given : DrawnPoint::Kind::Section;
        if (m_points[size_t(i)].position != c.sectionPoint(i).position || m_points[size_t(i)].kind != kind)
            return false;
    }
    return true;
}

// Edges and segments move up by one index, while their Line objects stay at the same addresses.
// The revision is not touched here: until markSynced is called, upToDate still compares with the
// old one.
void DrawnObjects::appendConstructionLine(const ConstructionLine& line) {
    m_lines.insert(m_lines.begin() + m_constructionLineCount,
                   DrawnLine{std::make_unique<Line>(line.a, line.b), DrawnLine::Kind::Construction, false});
    ++m_constructionLineCount;
}

void DrawnObjects::markSynced(const Construction& construction) {
    m_syncedRevision = construction.revision();
    m_built = true;
}

// Destroys every Line drawn so far, so places that point at them have to be dropped first. Each
// list is then filled up to its count in shown, and entries from its count in before onwards are
// emphasized.
void DrawnObjects::rebuild(const Construction& c) {
    m_lines.clear();
    m_points.clear();
    m_auxiliaryPoints.clear();
    Totals shown{int(c.lines().size()), c.sectionPointCount(), int(c.sectionSegments().size()),
                 int(c.auxiliaryPoints().size())};
    // With both totals equal no index reaches before, so nothing but chosen edges is emphasized.
    Totals before = shown;
    if (m_replayStep) {
        shown = totalsAfter(c, *m_replayStep);
        before = *m_replayStep > 0 ? totalsAfter(c, *m_replayStep - 1) : shown;
    } else if (lastStepEmphasized(c)) {
        before = totalsAfter(c, *m_emphasizedStep - 1); // the whole construction, its last step emphasized
    }
    for (int i = 0; i < shown.lines; ++i) {
        const ConstructionLine& line = c.lines()[size_t(i)];
        m_lines.push_back(
            {std::make_unique<Line>(line.a, line.b), DrawnLine::Kind::Construction, i >= before.lines});
    }
    // Edges come from the solid and not from a step, so they are drawn in full in every replay.
    for (size_t e = 0; e < m_edges.size(); ++e)
        m_lines.push_back({std::make_unique<Segment>(m_edges[e].first, m_edges[e].second),
                           DrawnLine::Kind::Edge,
                           std::find(m_emphasizedEdges.begin(), m_emphasizedEdges.end(), int(e)) !=
                               m_emphasizedEdges.end()});
    for (int i = 0; i < shown.segments; ++i) {
        const SectionSegment& s = c.sectionSegments()[size_t(i)];
        m_lines.push_back(
            {std::make_unique<Segment>(s.a, s.b), DrawnLine::Kind::Section, i >= before.segments});
    }
    m_constructionLineCount = shown.lines;
    for (int i = 0; i < shown.points; ++i)
        m_points.push_back({c.sectionPoint(i).position,
                            i < c.givenCount() ? DrawnPoint::Kind::Given : DrawnPoint::Kind::Section,
                            i >= before.points});
    for (int k = 0; k < shown.auxiliary; ++k)
        m_auxiliaryPoints.push_back(
            {c.auxiliaryPoints()[size_t(k)], DrawnPoint::Kind::Auxiliary, k >= before.auxiliary});
    markSynced(c);
}
