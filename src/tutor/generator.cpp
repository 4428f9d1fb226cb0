// SPDX-License-Identifier: GPL-3.0-or-later
// Random tasks of the four kinds, each needing its own technique of construction. The cube draws its tasks
// from its fixed tables (cube_topology.h), as it always has; another solid draws candidates by the same rules
// and keeps one whose solution needs exactly its kind's technique. A worksheet's tasks (nice ratios) are
// drawn that way on every solid, the cube too: a midpoint can make a side parallel to an edge and so change
// the kind.
#include "tutor/tutor.h"

#include "tutor/cube_topology.h"
#include "tutor/random_source.h"

#include <algorithm>
#include <utility>

namespace {
// How often each kind is set, relative to the others.
int kindWeight(TaskKind kind) {
    switch (kind) {
    case TaskKind::Join:
        return 1;
    case TaskKind::Parallel:
        return 2;
    case TaskKind::ExtendEdge:
        return 3;
    case TaskKind::Skew:
        return 2;
    }
    return 0;
}

// The (m + 1)-th edge of the set in ascending order, or -1.
int nthEdge(EdgeSet set, int m) {
    for (int e = 0; e < 64; ++e)
        if (hasEdge(set, e) && m-- == 0)
            return e;
    return -1;
}

int edgeCount(EdgeSet set) {
    int n = 0;
    for (; set; set &= set - 1)
        ++n;
    return n;
}

// The hardest technique a solution used.
TaskKind kindOfSolution(const Construction& solved) {
    TaskKind kind = TaskKind::Join;
    for (const ConstructionStep& step : solved.steps()) {
        if (step.kind != ConstructionStep::Kind::Solver)
            continue;
        if (isSkewPart(step.solverStep))
            return TaskKind::Skew;
        switch (step.solverStep) {
        case SolverStep::PlaneOfTwoEdges: // an auxiliary plane, as the skew tasks need
            return TaskKind::Skew;
        case SolverStep::ExtendEdge:
        case SolverStep::ParallelToEdge:
        case SolverStep::FacePlanesLine:
            kind = TaskKind::ExtendEdge;
            break;
        case SolverStep::OppositeParallel:
            kind = std::max(kind, TaskKind::Parallel);
            break;
        default: // joins, whole faces and edges need no technique
            break;
        }
    }
    return kind;
}

// Whether a solution is one of the kind's: the kind's technique is the hardest it needs; a trace task extends
// an edge to a side's line at least once (a side parallel to an edge alone makes none), and an auxiliary
// plane's task has no plane through a whole edge, beside which a given point would be no corner of the
// section.
bool solvedAsKind(const Construction& solved, TaskKind kind) {
    bool trace = false, wholeEdge = false;
    for (const ConstructionStep& step : solved.steps()) {
        if (step.kind != ConstructionStep::Kind::Solver)
            continue;
        trace = trace || step.solverStep == SolverStep::ExtendEdge ||
                step.solverStep == SolverStep::FacePlanesLine;
        wholeEdge = wholeEdge || step.solverStep == SolverStep::WholeEdge;
    }
    return kindOfSolution(solved) == kind && (kind != TaskKind::ExtendEdge || trace) &&
           (kind != TaskKind::Skew || !wholeEdge);
}

// Draws of candidates for one task, before one is kept.
constexpr int kCandidateDraws = 400;

// Where a worksheet's point sits on its edge, from the edge's first vertex: the midpoint twice as often as
// each third or quarter, as textbooks set them.
constexpr std::array<std::pair<int, int>, 6> kNiceFractions{{{1, 2}, {1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 4}}};
} // namespace

bool Tutor::isProgramCube() const {
    return solid().vertexCount() == 8 && solid().shape() && solid().shape()->kind == SolidKind();
}

uint8_t Tutor::availableTaskKinds() const {
    if (isProgramCube())
        return kAllTaskKinds;
    uint8_t kinds = taskKindBit(TaskKind::ExtendEdge);
    for (int v = 0; v < solid().vertexCount(); ++v)
        if (solid().vertexEdges(v).size() == 3)
            kinds |= taskKindBit(TaskKind::Join);
    if (!solid().parallelFaces().empty())
        kinds |= taskKindBit(TaskKind::Parallel);
    if (!skewTriples().empty())
        kinds |= taskKindBit(TaskKind::Skew);
    return kinds;
}

std::vector<std::array<int, 3>> Tutor::skewTriples() const {
    std::vector<std::array<int, 3>> triples;
    const int n = solid().edgeCount();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                if (!hasEdge(edgeNeighbours(a), b) && !hasEdge(edgeNeighbours(a), c) &&
                    !hasEdge(edgeNeighbours(b), c))
                    triples.push_back({a, b, c});
    return triples;
}

bool Tutor::generateTask() {
    if (hasThreePoints())
        return false;
    if (m_construction->givenCount() > 0)
        m_construction->removeAllGivenPoints();
    const uint8_t kinds = (m_taskKinds ? m_taskKinds->taskKinds() : kAllTaskKinds) & availableTaskKinds();
    // The draw r picks the first kind whose running sum of weights passes it.
    int total = -1;
    std::array<int, kTaskKinds.size()> cumulative{};
    for (size_t k = 0; k < kTaskKinds.size(); ++k) {
        if (kinds & taskKindBit(kTaskKinds[k]))
            total += kindWeight(kTaskKinds[k]);
        cumulative[k] = total;
    }
    if (total == -1 || !m_random)
        return false;
    const int r = m_random->randomIndex(total + 1);
    size_t k = 0;
    while (r > cumulative[k])
        ++k;
    if (!isProgramCube())
        return generateSolidTask(kTaskKinds[k], false);
    switch (kTaskKinds[k]) {
    case TaskKind::Join:
        generateJoinTask();
        break;
    case TaskKind::Parallel:
        generateParallelTask();
        break;
    case TaskKind::ExtendEdge:
        generateExtendTask();
        break;
    case TaskKind::Skew:
        generateSkewTask();
        break;
    }
    return true;
}

void Tutor::addGivenOnEdge(int e) {
    const double f = 0.8 * m_random->randomFraction() + 0.1;
    const Segment& along = edge(e);
    const Vector3 p = along.a() + (along.b() - along.a()) * f;
    snapToVertices(m_construction->appendGivenPoint(snappedGiven({p, Location::edge(e)})));
}

void Tutor::generateJoinTask() {
    const int v = m_random->randomIndex(8);
    for (int e = 0; e < 12; ++e)
        if (hasEdge(kVertexEdges[v], e))
            addGivenOnEdge(e);
}

void Tutor::generateParallelTask() {
    const int r = m_random->randomIndex(12);
    int a = kParallelPairs[r][0];
    int b = kParallelPairs[r][1];
    addGivenOnEdge(a);
    addGivenOnEdge(b);
    if (m_random->randomIndex(2) == 0)
        std::swap(a, b);
    const CubeEdgeSet c = kEdgeNeighbours[a] & ~kEdgeNeighbours[b] & ~CubeEdgeSet(1u << b);
    addGivenOnEdge(nthEdge(c, m_random->randomIndex(3)));
}

void Tutor::generateExtendTask() {
    const int v = m_random->randomIndex(8);
    const int n = m_random->randomIndex(3);
    const int s = nthEdge(kVertexEdges[v], n);
    for (int e = 0; e < 12; ++e)
        if (hasEdge(kVertexEdges[v], e) && e != s)
            addGivenOnEdge(e);
    const CubeEdgeSet pair = kVertexEdges[v] & ~CubeEdgeSet(1u << s);
    int face = 0;
    while ((kFaceEdges[face] & pair) != pair)
        ++face;
    const EdgeSet c = kAllEdges & ~kFaceEdges[face] & ~kFaceEdges[5 - face] & ~CubeEdgeSet(1u << s);
    addGivenOnEdge(nthEdge(c, m_random->randomIndex(3)));
}

void Tutor::generateSkewTask() {
    const int t = m_random->randomIndex(8);
    for (int e : kSkewTriples[t])
        addGivenOnEdge(e);
}

// Candidates by the kind's rule on the solid's incidences; the solution decides.
std::array<int, 3> Tutor::candidateEdges(TaskKind kind) const {
    const Solid& s = solid();
    auto pick = [this](const std::vector<int>& from) {
        return from[size_t(m_random->randomIndex(int(from.size())))];
    };
    auto pickFrom = [this](EdgeSet set) { return nthEdge(set, m_random->randomIndex(edgeCount(set))); };
    std::vector<int> all(size_t(s.edgeCount()));
    for (int e = 0; e < s.edgeCount(); ++e)
        all[size_t(e)] = e;
    switch (kind) {
    case TaskKind::Join: {
        std::vector<int> corners;
        for (int v = 0; v < s.vertexCount(); ++v)
            if (s.vertexEdges(v).size() == 3)
                corners.push_back(v);
        const std::vector<int>& edges = s.vertexEdges(pick(corners));
        return {edges[0], edges[1], edges[2]};
    }
    case TaskKind::Parallel: {
        std::vector<std::array<int, 2>> pairs;
        for (const auto& [a, b] : s.parallelEdges())
            if (hasEdge(edgeNeighbours(a), b))
                pairs.push_back({a, b});
        auto [a, b] = pairs[size_t(m_random->randomIndex(int(pairs.size())))];
        if (m_random->randomIndex(2) == 0)
            std::swap(a, b);
        const EdgeSet third = edgeNeighbours(a) & ~edgeNeighbours(b) & ~edgeBit(b);
        return {a, b, third ? pickFrom(third) : pick(all)};
    }
    case TaskKind::ExtendEdge: {
        const std::vector<int>& atVertex = s.vertexEdges(m_random->randomIndex(s.vertexCount()));
        const int first = m_random->randomIndex(int(atVertex.size()));
        const int second =
            (first + 1 + m_random->randomIndex(int(atVertex.size()) - 1)) % int(atVertex.size());
        EdgeSet elsewhere = 0;
        for (int e : all)
            if (std::find(atVertex.begin(), atVertex.end(), e) == atVertex.end())
                elsewhere |= edgeBit(e);
        return {atVertex[size_t(first)], atVertex[size_t(second)], pickFrom(elsewhere)};
    }
    case TaskKind::Skew: {
        const std::vector<std::array<int, 3>> triples = skewTriples();
        return triples[size_t(m_random->randomIndex(int(triples.size())))];
    }
    }
    return {0, 1, 2};
}

bool Tutor::generateNiceTask(TaskKind kind) {
    if (!m_random || !(availableTaskKinds() & taskKindBit(kind)))
        return false;
    return generateSolidTask(kind, true);
}

void Tutor::addGivenAtNiceRatio(int e) {
    const auto [part, whole] = kNiceFractions[size_t(m_random->randomIndex(int(kNiceFractions.size())))];
    const Segment& along = edge(e);
    const Vector3 p = along.a() + (along.b() - along.a()) * (double(part) / whole);
    m_construction->appendGivenPoint({p, Location::edge(e)});
}

bool Tutor::generateSolidTask(TaskKind kind, bool nice) {
    for (int draw = 0; draw < kCandidateDraws; ++draw) {
        Construction trial(m_construction->sharedSolid());
        Tutor solver(&trial);
        solver.m_random = m_random;
        for (int e : candidateEdges(kind)) {
            if (nice)
                solver.addGivenAtNiceRatio(e);
            else
                solver.addGivenOnEdge(e);
        }
        if (!solver.hasThreePoints() || solver.inOneFace())
            continue;
        const Construction task = trial;
        while (solver.solveStep()) {
        }
        if (!solver.sectionComplete() || !solvedAsKind(trial, kind))
            continue;
        *m_construction = Construction(m_construction->sharedSolid());
        for (const SectionPoint& point : task.sectionPoints())
            m_construction->appendGivenPoint(point);
        return true;
    }
    return false;
}
