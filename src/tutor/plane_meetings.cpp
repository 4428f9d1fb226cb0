// SPDX-License-Identifier: GPL-3.0-or-later
// The search over the planes' lines and points, cheapest first (Dijkstra's order over what is found).
#include "tutor/plane_meetings.h"

#include "geometry/tolerances.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace {
// Lines of one plane at a smaller angle (sine) meet too far or too vaguely to draw; below kParallelSine they
// are parallel.
constexpr double kLeastMeetingSine = 1e-3;
// Every line drawn counts one; the section's sides are drawn already.
constexpr double kLineCost = 1;
// Two points this far apart (a fraction of the size) fix a line: nearer ones leave its direction to their
// rounding. What a line of poorly placed points gives is dropped where it misses its planes (holds).
constexpr double kLineThroughPoints = 0.002 / 20;
// An auxiliary plane through a line of the cutting plane, and its meeting with a face's plane, count as
// three lines more.
constexpr double kAuxiliaryCost = 3;
// A construction of more lines than this is no help to a student; the search gives up beyond it.
constexpr double kMostCost = 8;

double length(Vector3 v) {
    return std::sqrt(dot(v, v));
}

Vector3 unit(Vector3 v) {
    return v * (1 / length(v));
}

// The point of line a + t da nearest to line b + s db, for lines of one plane.
Vector3 meeting(Vector3 a, Vector3 da, Vector3 b, Vector3 db) {
    const Vector3 w = a - b;
    const double aa = dot(da, da), ab = dot(da, db), bb = dot(db, db), aw = dot(da, w), bw = dot(db, w);
    return a + da * ((ab * bw - bb * aw) / (aa * bb - ab * ab));
}

double distanceToLine(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    return length(cross(p - a, d)) / length(d);
}
} // namespace

PlaneMeetings::PlaneMeetings(const SectionView& view, const std::optional<std::array<Vector3, 3>>& auxiliary,
                             bool throughSpace)
    : m_view(view), m_throughSpace(throughSpace), m_pointGrid(Tolerance::kSamePoint * view.size()),
      m_pointsOnPair((view.solid().faceCount() + 2) * (view.solid().faceCount() + 2)) {
    const Solid& solid = view.solid();
    for (int f = 0; f < solid.faceCount(); ++f) {
        const Vector3 n = solid.faceNormal(f);
        m_planes.push_back({n, dot(n, solid.vertex(solid.faceVertices(f)[0]))});
    }
    const Vector3 cutNormal = unit(view.planeNormal());
    m_cut = int(m_planes.size());
    m_planes.push_back({cutNormal, dot(cutNormal, view.position(0))});
    if (auxiliary) {
        const auto& [p, q, r] = *auxiliary;
        const Vector3 n = unit(cross(q - p, r - p));
        m_auxiliary = int(m_planes.size());
        m_planes.push_back({n, dot(n, p)});
    }
    m_planeCount = int(m_planes.size());
    Q_ASSERT(m_planeCount <= 64);
    m_lineOfPair.assign(size_t(m_planeCount * m_planeCount), -1);
    m_cheapestOfferOfPair.assign(size_t(m_planeCount * m_planeCount),
                                 std::numeric_limits<double>::infinity());
    m_linesInPlane.resize(size_t(m_planeCount));
    for (const Plane& plane : m_planes) {
        m_planeRows[0].push_back(plane.normal.x);
        m_planeRows[1].push_back(plane.normal.y);
        m_planeRows[2].push_back(plane.normal.z);
        m_planeRows[3].push_back(plane.offset);
    }
    m_directionOfPair.resize(size_t(m_planeCount * m_planeCount));
    for (const Vector3& v : solid.vertices())
        m_centre = m_centre + v * (1.0 / solid.vertexCount());

    const Mask cut = Mask(1) << m_cut;
    for (int v = 0; v < solid.vertexCount(); ++v) {
        Mask planes = membership(solid.vertex(v)) & ~cut;
        for (int f : solid.vertexFaces(v))
            planes |= Mask(1) << f;
        if (view.vertexInPlane(v))
            planes |= cut;
        offerPoint({solid.vertex(v), planes, 0});
    }
    for (int i = 0; i < view.sectionCount(); ++i) {
        Mask planes = membership(view.position(i)) | cut;
        const Location where = view.location(i);
        for (int f = 0; f < solid.faceCount(); ++f)
            if (view.pointOnFace(i, f))
                planes |= Mask(1) << f;
        if (where.isVertex())
            continue; // the vertex is offered with the cutting plane already
        offerPoint({view.position(i), planes, 0});
    }
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const auto [f, g] = solid.edgeFaces(e);
        offerLine({std::min(f, g), std::max(f, g), view.edge(e).a(), view.edge(e).b(), kLineCost,
                   LineFact::Kind::Edge});
    }
    for (int i = 0; i < view.sectionCount(); ++i)
        for (int j = i + 1; j < view.sectionCount(); ++j) {
            const int f = view.commonFace({i, j});
            if (view.joined(i, j) && f != -1 &&
                distance(view.position(i), view.position(j)) >= Tolerance::kGivenAtVertex * view.size())
                offerLine({f, m_cut, view.position(i), view.position(j), 0, LineFact::Kind::Side});
        }
}

PlaneMeetings::Mask PlaneMeetings::membership(Vector3 p) const {
    const double near = Tolerance::kExactlyInPlane * 100 * m_view.size();
    const auto& [nx, ny, nz, offset] = m_planeRows;
    Mask planes = 0;
    for (size_t k = 0; k < size_t(m_planeCount); ++k)
        planes |= Mask(std::fabs(nx[k] * p.x + ny[k] * p.y + nz[k] * p.z - offset[k]) < near) << k;
    return planes;
}

// Whether p lies in the planes it is said to: a face's or the auxiliary plane to rounding, the cutting plane
// within the distance at which the solver settles a point there. Lines through a vertex that stands for a
// corner beside it miss the plane by more the farther they run, and what they give beyond that is dropped.
bool PlaneMeetings::holds(Vector3 p, Mask planes) const {
    for (Mask rest = planes; rest != 0; rest &= rest - 1) {
        const int k = std::countr_zero(rest);
        const double off = std::fabs(dot(m_planes[size_t(k)].normal, p) - m_planes[size_t(k)].offset);
        if (off >= (k == m_cut ? Tolerance::kSettleOnEdge : Tolerance::kInPlane) * m_view.size())
            return false;
    }
    return true;
}

void PlaneMeetings::queue(double cost, bool line, int index) {
    Q_ASSERT(cost == std::floor(cost) && cost >= 0 && cost < kCostCount);
    m_queues[size_t(cost)].push_back({line, index});
}

// What costs more than the search goes is never settled: it is not kept.
void PlaneMeetings::offerPoint(Point point) {
    if (point.cost > kMostCost || (point.lineA != -1 && !holds(point.at, point.planes)))
        return;
    m_pointOffers.push_back(point);
    queue(point.cost, false, int(m_pointOffers.size()) - 1);
}

void PlaneMeetings::offerLine(LineFact line) {
    if (line.x > line.y)
        std::swap(line.x, line.y);
    const size_t xy = size_t(pair(line.x, line.y));
    // Of a pair's lines only the first settled counts: one offered as cheap before it wins already.
    if (m_lineOfPair[xy] != -1 || line.cost > kMostCost || line.cost >= m_cheapestOfferOfPair[xy])
        return;
    const Mask planes = Mask(1) << line.x | Mask(1) << line.y;
    if ((line.kind == LineFact::Kind::Through || line.kind == LineFact::Kind::Parallel) &&
        (!holds(line.a, planes) || !holds(line.b, planes)))
        return;
    m_cheapestOfferOfPair[xy] = line.cost;
    m_lineOffers.push_back(line);
    queue(line.cost, true, int(m_lineOffers.size()) - 1);
}

void PlaneMeetings::offerDirection(int x, int y, Direction direction) {
    if (x == y || m_lineOfPair[size_t(pair(x, y))] != -1)
        return;
    std::optional<Direction>& known = m_directionOfPair[size_t(pair(x, y))];
    if (known && known->cost <= direction.cost)
        return;
    known = direction;
    const LineFact& along = m_lines[size_t(direction.line)];
    const Vector3 d = unit(along.b - along.a) * m_view.size();
    m_pointsOnPair.forEach(pair(x, y), [&](int p) {
        const Point& through = m_points[size_t(p)];
        offerLine({x, y, through.at, through.at + d, through.cost + direction.cost + kLineCost,
                   LineFact::Kind::Parallel, p, -1, direction.line, direction.parallelPlanes});
    });
}

void PlaneMeetings::settlePoint(int index) {
    Point point = m_pointOffers[size_t(index)];
    // A meeting of lines is offered with their planes alone: the others it lies in are looked for only when
    // it is settled, as most offers never are.
    if (point.lineA != -1)
        point.planes |= membership(point.at);
    const double sameDistance = Tolerance::kSamePoint * m_view.size();
    const auto same = [&](int q) {
        const Point& known = m_points[size_t(q)];
        return distance(known.at, point.at) < sameDistance && (known.planes | point.planes) == known.planes;
    };
    if (m_pointGrid.anyNear(point.at, same))
        return;
    const int p = int(m_points.size());
    m_points.push_back(point);
    m_pointGrid.add(point.at, p);
    const double apart = kLineThroughPoints * m_view.size();
    for (Mask xs = point.planes; xs != 0; xs &= xs - 1) {
        const int x = std::countr_zero(xs);
        for (Mask ys = xs & (xs - 1); ys != 0; ys &= ys - 1) {
            const int y = std::countr_zero(ys);
            const int xy = pair(x, y);
            // A line through this point costs at least one more than it: a pair offered as cheap gains
            // nothing.
            if (m_lineOfPair[size_t(xy)] == -1 &&
                m_cheapestOfferOfPair[size_t(xy)] > point.cost + kLineCost) {
                m_pointsOnPair.forEach(xy, [&](int q) {
                    const Point& other = m_points[size_t(q)];
                    if (distance(other.at, point.at) >= apart)
                        offerLine({x, y, other.at, point.at, other.cost + point.cost + kLineCost,
                                   LineFact::Kind::Through, q, p});
                });
                if (const std::optional<Direction>& d = m_directionOfPair[size_t(xy)]) {
                    const LineFact& along = m_lines[size_t(d->line)];
                    offerLine({x, y, point.at, point.at + unit(along.b - along.a) * m_view.size(),
                               point.cost + d->cost + kLineCost, LineFact::Kind::Parallel, p, -1, d->line,
                               d->parallelPlanes});
                }
            }
            m_pointsOnPair.add(xy, p);
        }
    }
}

void PlaneMeetings::settleLine(int index) {
    const LineFact line = m_lineOffers[size_t(index)];
    if (m_lineOfPair[size_t(pair(line.x, line.y))] != -1)
        return;
    const int l = int(m_lines.size());
    m_lines.push_back(line);
    m_lineOfPair[size_t(pair(line.x, line.y))] = l;
    const Vector3 d = line.b - line.a;
    const double dLength = length(d);
    const double reach = Tolerance::kFarthestConstruction * m_view.size();
    // Only lines of one of its two planes can meet it; no other line lies in both. Taken in the order they
    // were settled, as the offers' order decides between constructions of one cost.
    const std::vector<int>& inX = m_linesInPlane[size_t(line.x)];
    const std::vector<int>& inY = m_linesInPlane[size_t(line.y)];
    for (size_t i = 0, j = 0; i < inX.size() || j < inY.size();) {
        const bool fromX = j == inY.size() || (i < inX.size() && inX[i] < inY[j]);
        const int m = fromX ? inX[i++] : inY[j++];
        const LineFact& other = m_lines[size_t(m)];
        const int common = fromX ? line.x : line.y;
        const int mine = fromX ? line.y : line.x;
        const int theirs = other.x == common ? other.y : other.x;
        const Vector3 e = other.b - other.a;
        const double sine = length(cross(d, e)) / (dLength * length(e));
        if (sine <= Tolerance::kParallelSine) {
            // Two parallel lines of one plane: the planes they lie in besides meet parallel to them.
            offerDirection(mine, theirs, {line.cost + other.cost, l, false});
        } else if (sine >= kLeastMeetingSine) {
            const Vector3 at = meeting(line.a, d, other.a, e);
            if (distance(at, m_centre) <= reach)
                offerPoint({at,
                            Mask(1) << line.x | Mask(1) << line.y | Mask(1) << other.x | Mask(1) << other.y,
                            line.cost + other.cost, l, m});
        }
    }
    m_linesInPlane[size_t(line.x)].push_back(l);
    m_linesInPlane[size_t(line.y)].push_back(l);
    // A line of the cutting plane meets the planes of the faces.
    if (m_throughSpace && (line.x == m_cut || line.y == m_cut))
        for (int g = 0; g < m_view.solid().faceCount(); ++g) {
            const Plane& plane = m_planes[size_t(g)];
            const double along = dot(plane.normal, d);
            if (g == line.x || g == line.y || std::fabs(along) < kLeastMeetingSine * length(d))
                continue;
            const Vector3 at = line.a + d * ((plane.offset - dot(plane.normal, line.a)) / along);
            if (distance(at, m_centre) <= reach)
                offerPoint({at, Mask(1) << line.x | Mask(1) << line.y | Mask(1) << g,
                            line.cost + kAuxiliaryCost, l, -1, g});
        }
    // A plane meets parallel planes in parallel lines.
    const Solid& solid = m_view.solid();
    for (auto [from, to] : {std::pair{line.x, line.y}, std::pair{line.y, line.x}})
        if (to < solid.faceCount() && solid.oppositeFace(to) != -1 && solid.oppositeFace(to) != from)
            offerDirection(from, solid.oppositeFace(to), {line.cost, l, true});
}

std::optional<PlaneMeetings::Offer> PlaneMeetings::nextOffer() {
    static_assert(kMostCost + 1 == kCostCount);
    for (size_t cost = 0; cost < m_queues.size(); ++cost)
        if (m_nextOfCost[cost] < m_queues[cost].size())
            return m_queues[cost][m_nextOfCost[cost]++];
    return std::nullopt;
}

std::optional<PlaneMeetings::Corner> PlaneMeetings::cheapestNewCorner() {
    while (const std::optional<Offer> offer = nextOffer()) {
        const Offer next = *offer;
        if (!next.line) {
            settlePoint(next.index);
            continue;
        }
        const size_t before = m_lines.size();
        settleLine(next.index);
        if (m_lines.size() == before)
            continue;
        if (std::optional<Corner> corner = cornerOn(int(before)))
            return corner;
    }
    return std::nullopt;
}

std::optional<PlaneMeetings::Corner> PlaneMeetings::cornerOn(int index) const {
    const LineFact& line = m_lines[size_t(index)];
    if (line.kind == LineFact::Kind::Side || (line.x != m_cut && line.y != m_cut))
        return std::nullopt;
    const int f = line.x == m_cut ? line.y : line.x;
    const Solid& solid = m_view.solid();
    if (f >= solid.faceCount())
        return std::nullopt;
    const double settle = Tolerance::kSettleOnEdge * m_view.size();
    for (int v : solid.faceVertices(f))
        if (m_view.vertexInPlane(v) && !m_view.isSectionPoint(solid.vertex(v)) &&
            distanceToLine(solid.vertex(v), line.a, line.b) < settle)
            return drawn(line, solid.vertex(v), Location::vertex(v));
    for (int e : solid.faceEdges(f)) {
        const std::optional<Vector3> x = m_view.crossing(e);
        if (x && !m_view.isSectionPoint(*x) && distanceToLine(*x, line.a, line.b) < settle)
            return drawn(line, *x, Location::edge(e));
    }
    return std::nullopt;
}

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
