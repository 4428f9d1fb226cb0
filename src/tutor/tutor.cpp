// SPDX-License-Identifier: GPL-3.0-or-later
// The solid's incidences as the rules use them, and the small operations shared by entry, marking and the
// solver.
#include "tutor/tutor.h"

#include "geometry/tolerances.h"
#include "platform/text_sink.h"

Tutor::Tutor(Construction* construction) : m_construction(construction) {}

Tutor::~Tutor() = default;

const Tutor::Tables& Tutor::tables() const {
    const Solid& s = solid();
    if (m_tables.solid.get() == &s)
        return m_tables;
    Q_ASSERT(s.edgeCount() <= 64);
    Tables t;
    t.solid = m_construction->sharedSolid();
    for (int f = 0; f < s.faceCount(); ++f) {
        EdgeSet set = 0;
        for (int e : s.faceEdges(f))
            set |= edgeBit(e);
        t.faceEdges.push_back(set);
    }
    for (int v = 0; v < s.vertexCount(); ++v) {
        EdgeSet set = 0;
        for (int e : s.vertexEdges(v))
            set |= edgeBit(e);
        t.vertexEdges.push_back(set);
    }
    for (int e = 0; e < s.edgeCount(); ++e) {
        EdgeSet set = 0;
        for (int f : s.edgeFaces(e))
            set |= t.faceEdges[size_t(f)];
        t.edgeNeighbours.push_back(set & ~edgeBit(e));
        t.edges.push_back(
            std::make_unique<Segment>(s.vertex(s.edgeVertices(e)[0]), s.vertex(s.edgeVertices(e)[1])));
    }
    m_tables = std::move(t);
    return m_tables;
}

std::vector<std::pair<Vector3, Vector3>> Tutor::edgeEnds() const {
    std::vector<std::pair<Vector3, Vector3>> ends;
    for (const auto& e : tables().edges)
        ends.emplace_back(e->a(), e->b());
    return ends;
}

void Tutor::snapToVertices(int first) {
    for (int i = first; i < sectionCount(); ++i)
        for (int v = 0; v < solid().vertexCount(); ++v)
            if (distance(vertex(v), position(i)) < Tolerance::kSnapToVertex * size())
                m_construction->moveSectionPoint(i, {vertex(v), Location::vertex(v)});
}

// Before the entry's removal test, so that a point snapped onto a given vertex removes it.
SectionPoint Tutor::snappedGiven(SectionPoint point) const {
    for (int v = 0; v < solid().vertexCount(); ++v)
        if (distance(vertex(v), point.position) < Tolerance::kGivenAtVertex * size())
            point = {vertex(v), Location::vertex(v)};
    return point;
}

Vector3 Tutor::currentMarkPosition() const {
    return position(m_construction->currentMark());
}

bool Tutor::hasThreePoints() const {
    return m_construction->givenCount() >= 3 && commonEdge({0, 1, 2}) == -1;
}

bool Tutor::pointsCollinear() const {
    return m_construction->givenCount() >= 3 && commonEdge({0, 1, 2}) != -1;
}

bool Tutor::inOneFace() const {
    return hasThreePoints() && commonFace({0, 1, 2}) != -1;
}

Vector3 Tutor::planeNormal() const {
    return cross(position(1) - position(0), position(2) - position(0));
}

EdgeSet Tutor::edgesAt(Location where) const {
    switch (where.kind) {
    case Location::Kind::Vertex:
        return tables().vertexEdges[size_t(where.index)];
    case Location::Kind::Edge:
        return edgeBit(where.index);
    }
    return 0;
}

EdgeSet Tutor::edgeSetOf(int p) const {
    return edgesAt(location(p));
}

int Tutor::commonEdge(std::initializer_list<int> points) const {
    int result = -1;
    for (int e = 0; e < solid().edgeCount(); ++e) {
        bool all = true;
        for (int p : points)
            all = all && hasEdge(edgeSetOf(p), e);
        if (all)
            result = e;
    }
    return result;
}

bool Tutor::pointOnFace(int p, int f) const {
    return (edgeSetOf(p) & faceEdges(f)) != 0;
}

bool Tutor::isSectionPoint(Vector3 x) const {
    for (int p = 0; p < sectionCount(); ++p)
        if (distance(position(p), x) < Tolerance::kSamePoint * size())
            return true;
    return false;
}

int Tutor::soleSectionPointOn(int f) const {
    int sole = -1;
    for (int p = 0; p < sectionCount(); ++p)
        if (pointOnFace(p, f)) {
            if (sole != -1)
                return -1;
            sole = p;
        }
    return sole;
}

// Fewer than two points have no common face.
int Tutor::commonFace(std::initializer_list<int> points) const {
    if (points.size() < 2)
        return -1;
    for (int f = 0; f < solid().faceCount(); ++f) {
        bool all = true;
        for (int p : points)
            if (!pointOnFace(p, f)) {
                all = false;
                break;
            }
        if (all)
            return f;
    }
    return -1;
}

int Tutor::appendSectionPoint(Vector3 x, Location location) {
    return m_construction->appendSectionPoint({x, location});
}

void Tutor::drawSectionSegment(int i, int j) {
    m_construction->addSectionSegment({position(i), position(j)});
    m_construction->setJoined(i, j);
}

void Tutor::addSolverLine(Vector3 a, Vector3 b, SolverStep step) {
    m_construction->addLine({a, b, ConstructionLine::Origin::SolverStep, {}, step});
}

void Tutor::showText(SituationText text) {
    if (m_text)
        m_text->showText(text);
}

void Tutor::message(const QString& text) {
    if (!m_text)
        return;
    m_text->addMessage(text);
    m_text->endMessage();
}

// Every step is kept with the construction for the replay, which tells its words; advice mode shows them once
// the step is recorded (solveStep), so that they can name what it drew.
void Tutor::explain(SolverStep step) {
    m_lastStep = step;
}

// A complete section ends the construction: tools off, closing text.
void Tutor::completeIfDone() {
    if (!sectionComplete())
        return;
    if (m_onComplete)
        m_onComplete();
    showText(SituationText::Complete);
}
