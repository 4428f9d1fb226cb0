// SPDX-License-Identifier: GPL-3.0-or-later
// A corner the search found, as it is drawn: the lines that lead to it, each once, every line after those it
// needs, each told as the rule that draws it.
#include "tutor/plane_meetings.h"

SolverStep PlaneMeetings::stepOf(const LineFact& line) const {
    if (line.x == m_auxiliary || line.y == m_auxiliary)
        return SolverStep::AuxiliaryPlane;
    if (line.x == m_cut || line.y == m_cut) {
        if (line.kind != LineFact::Kind::Parallel)
            return SolverStep::ExtendEdge;
        return line.parallelPlanes ? SolverStep::OppositeParallel : SolverStep::ParallelToEdge;
    }
    return line.kind == LineFact::Kind::Edge ? SolverStep::ExtendEdge : SolverStep::FacePlanesLine;
}

PlaneMeetings::Corner PlaneMeetings::drawn(const LineFact& line, Vector3 at, Location where) const {
    Corner corner{at, where, {}, stepOf(line), {}};
    Collected collected{std::vector<bool>(m_lines.size()), {}, false, {}};
    collect(m_lineOfPair[size_t(pair(line.x, line.y))], corner.step, collected);
    corner.lines = std::move(collected.lines);
    corner.points = std::move(collected.points);
    if (collected.pierced)
        corner.step = SolverStep::AuxiliaryPlane;
    for (SolverStep told : {SolverStep::FacePlanesLine, SolverStep::AuxiliaryPlane})
        for (const DrawnLine& l : corner.lines)
            if (l.step == told)
                corner.step = told;
    return corner;
}

void PlaneMeetings::collect(int index, SolverStep context, Collected& c) const {
    if (c.seen[size_t(index)])
        return;
    c.seen[size_t(index)] = true;
    const LineFact& line = m_lines[size_t(index)];
    switch (line.kind) {
    case LineFact::Kind::Side:
        return;
    case LineFact::Kind::Edge:
        c.lines.push_back({line.a, line.b, context});
        return;
    case LineFact::Kind::Through:
        collectPoint(line.p, c);
        collectPoint(line.q, c);
        break;
    case LineFact::Kind::Parallel: {
        collectPoint(line.p, c);
        // The line it runs parallel to is on the picture already when it is a side or an edge.
        const LineFact& along = m_lines[size_t(line.direction)];
        if (along.kind != LineFact::Kind::Side && along.kind != LineFact::Kind::Edge)
            collect(line.direction, stepOf(line), c);
        break;
    }
    }
    c.lines.push_back({line.a, line.b, stepOf(line)});
}

void PlaneMeetings::collectPoint(int index, Collected& c) const {
    const Point& point = m_points[size_t(index)];
    if (point.lineA == -1)
        return;
    if (point.lineB == -1) {
        collect(point.lineA, SolverStep::AuxiliaryPlane, c);
        c.pierced = true;
    } else {
        const LineFact& a = m_lines[size_t(point.lineA)];
        const LineFact& b = m_lines[size_t(point.lineB)];
        // An edge is extended for the line it meets, and told with it.
        const bool aEdge = a.kind == LineFact::Kind::Edge, bEdge = b.kind == LineFact::Kind::Edge;
        collect(point.lineA, aEdge && !bEdge ? stepOf(b) : stepOf(a), c);
        collect(point.lineB, bEdge && !aEdge ? stepOf(a) : stepOf(b), c);
    }
    c.points.push_back(point.at);
}
