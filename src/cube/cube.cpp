// SPDX-License-Identifier: GPL-3.0-or-later
// The cube's construction and the small operations shared by entry, marking and the solver.
#include "cube/cube.h"

#include "geometry/tolerances.h"
#include "platform/text_sink.h"

// Builds the cube's vertices and edges and answers where section points lie on them. The points,
// segments and lines themselves are kept in the Construction; the cube reads them by index and
// adds to them through it. Questions about shared edges and faces are settled by comparing sets of
// edges taken from the points' locations, not by measuring, so a point's location must be changed
// together with its position. Messages go to an optional text sink.
Cube::Cube(Construction* construction, Vector3 corner, double edgeLength)
    : m_construction(construction), m_size(edgeLength) {
    const Vector3 step[3] = {{edgeLength, 0, 0}, {0, edgeLength, 0}, {0, 0, edgeLength}};
    // Bits 0, 1 and 2 of v add a step along x, y and z: v = 5 (binary 101) is the corner moved
    // along x and z.
    for (int v = 0; v < 8; ++v) {
        m_vertices[v] = corner;
        for (int bit = 0; bit < 3; ++bit)
            if ((v >> bit) & 1)
                m_vertices[v] = m_vertices[v] + step[bit];
    }
    for (int e = 0; e < 12; ++e)
        m_edges[e] = std::make_unique<Segment>(vertex(kEdgeVertices[e][0]), vertex(kEdgeVertices[e][1]));
}

std::vector<std::pair<Vector3, Vector3>> Cube::edgeEnds() const {
    std::vector<std::pair<Vector3, Vector3>> ends;
    for (const auto& e : m_edges)
        ends.emplace_back(e->a(), e->b());
    return ends;
}

void Cube::snapToVertices(int first) {
    // Only points from first on are tested, so a caller that has just appended one passes its
    // index. The limit grows with the edge length.
    for (int i = first; i < sectionCount(); ++i)
        for (int v = 0; v < 8; ++v)
            if (distance(vertex(v), position(i)) < Tolerance::kSnapToVertex * m_size)
                m_construction->moveSectionPoint(i, {vertex(v), Location::vertex(v)});
}

// Before the entry's removal test, so that a point snapped onto a given vertex removes it.
SectionPoint Cube::snappedGiven(SectionPoint point) const {
    // Changes only its own copy; the caller must append the returned point.
    for (int v = 0; v < 8; ++v)
        if (distance(vertex(v), point.position) < Tolerance::kGivenAtVertex * m_size)
            point = {vertex(v), Location::vertex(v)};
    return point;
}

Vector3 Cube::currentMarkPosition() const { return position(m_construction->currentMark()); }

// Points on a cube's edges are collinear only when one edge holds all three, so no tolerance is
// needed. The count is tested first because commonEdge reads points 0 to 2.
bool Cube::hasThreePoints() const { return m_construction->givenCount() >= 3 && commonEdge({0, 1, 2}) == -1; }

bool Cube::pointsCollinear() const { return m_construction->givenCount() >= 3 && commonEdge({0, 1, 2}) != -1; }

bool Cube::inOneFace() const { return hasThreePoints() && commonFace({0, 1, 2}) != -1; }

Vector3 Cube::planeNormal() const {
    // Not of unit length, and zero for collinear points, so markPoint first checks hasThreePoints
    // and then divides by the length.
    return cross(position(1) - position(0), position(2) - position(0));
}

EdgeSet Cube::edgeSetOf(int p) const {
    return edgesAt(location(p));
}

int Cube::commonEdge(std::initializer_list<int> points) const {
    int result = -1;
    // The loop runs on after a match, so the highest common edge wins; two points at the same
    // vertex share several.
    for (int e = 0; e < 12; ++e) {
        bool all = true;
        for (int p : points)
            all = all && hasEdge(edgeSetOf(p), e);
        if (all)
            result = e;
    }
    return result;
}

// A vertex outside the face has no edge in it, so one common edge is enough.
bool Cube::pointOnFace(int p, int f) const { return (edgeSetOf(p) & kFaceEdges[f]) != 0; }

int Cube::soleSectionPointOn(int f) const {
    int sole = -1;
    for (int p = 0; p < sectionCount(); ++p)
        if (pointOnFace(p, f)) {
            // A second point on the face ends the search: -1 means none or several.
            if (sole != -1)
                return -1;
            sole = p;
        }
    return sole;
}

// Fewer than two points have no common face.
int Cube::commonFace(std::initializer_list<int> points) const {
    if (points.size() < 2)
        return -1;
    // The lowest face wins: two points inside the same edge share two faces.
    for (int f = 0; f < 6; ++f) {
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

int Cube::appendSectionPoint(Vector3 x, Location location) {
    return m_construction->appendSectionPoint({x, location});
}

void Cube::drawSectionSegment(int i, int j) {
    m_construction->addSectionSegment({position(i), position(j)});
    // Recorded apart from the drawing, because markSectionPoint can join two points without a
    // segment.
    m_construction->setJoined(i, j);
}

void Cube::addSolverLine(Vector3 a, Vector3 b, SolverStep step) {
    m_construction->addLine({a, b, ConstructionLine::Origin::SolverStep, {}, step});
}

void Cube::showText(SituationText text) {
    if (m_text)
        m_text->showText(text);
}

void Cube::message(const char* text) {
    if (!m_text)
        return;
    m_text->addMessage(QString::fromUtf8(text));
    m_text->endMessage();
}

// Every step is kept with the construction for the replay, which tells its words; advice mode shows them at
// once.
void Cube::explain(SolverStep step) {
    // Stored even when advice mode is off or there is no text sink.
    m_lastStep = step;
    if (m_adviceMode && m_text) {
        m_text->addMessage(solverStepExplanation(step));
        m_text->endMessage();
    }
}

// A complete section ends the construction: tools off, closing text.
void Cube::completeIfDone() {
    if (!sectionComplete())
        return;
    if (m_onComplete)
        m_onComplete();
    showText(SituationText::Complete);
}
