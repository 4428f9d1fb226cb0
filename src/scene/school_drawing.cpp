// SPDX-License-Identifier: GPL-3.0-or-later
// Visibility from the view, the section's outline in the picture, and the placing of names.
#include "scene/school_drawing.h"

#include "construction/construction.h"
#include "geometry/school_names.h"
#include "geometry/visibility.h"
#include "scene/drawn_objects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
// A point this near a face's plane (a fraction of the solid's size) lies in the face: the section's sides lie
// in their faces up to the rounding of constructed points.
constexpr double kInFace = 1e-6;

std::vector<bool> facesOfSegment(const Solid& solid, Vector3 a, Vector3 b) {
    std::vector<bool> in;
    for (int f = 0; f < solid.faceCount(); ++f) {
        const Vector3 corner = solid.vertex(solid.faceVertices(f)[0]);
        const Vector3 n = solid.faceNormal(f);
        const double reach = kInFace * solid.size();
        in.push_back(std::fabs(dot(a - corner, n)) <= reach && std::fabs(dot(b - corner, n)) <= reach);
    }
    return in;
}

std::vector<bool> dashedLines(const Construction& c, const DrawnObjects& objects,
                              const Projection& projection) {
    const Solid& solid = c.solid();
    std::vector<bool> dashed(size_t(objects.lineCount()), false);
    const Vector3 viewer = towardsViewer(projection);
    const std::vector<bool> hidden = hiddenEdges(solid, viewer);
    const std::vector<bool> seen = facesSeen(solid, viewer);
    // The scene's edges are the solid's own, in its order, unless a test drew others.
    const bool edgesAreSolids = objects.edgeCount() == solid.edgeCount();
    int edge = 0;
    for (int i = 0; i < objects.lineCount(); ++i) {
        const DrawnLine& line = objects.line(i);
        if (line.kind == DrawnLine::Kind::Edge) {
            dashed[size_t(i)] = edgesAreSolids && hidden[size_t(edge)];
            ++edge;
        } else if (line.kind == DrawnLine::Kind::Section) {
            const std::vector<bool> in = facesOfSegment(solid, line.line->a(), line.line->b());
            bool inSome = false, inSeen = false;
            for (int f = 0; f < solid.faceCount(); ++f) {
                inSome = inSome || in[size_t(f)];
                inSeen = inSeen || (in[size_t(f)] && seen[size_t(f)]);
            }
            dashed[size_t(i)] = inSome && !inSeen;
        }
    }
    return dashed;
}

// The convex hull of the points, counter-clockwise (Andrew's monotone chain).
QPolygonF convexHull(std::vector<QPointF> points) {
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    if (points.size() < 3)
        return {};
    auto turn = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF q = a + d * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// How far the box keeps from the line piece: 0 when they touch.
double boxClearance(const QRectF& box, QPointF a, QPointF b) {
    if (box.contains(a) || box.contains(b))
        return 0;
    const std::array<QPointF, 4> corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < 4; ++k) {
        const QPointF c = corners[k], d = corners[(k + 1) % 4];
        // Crossing sides: the piece passes through the box.
        auto side = [](QPointF o, QPointF p, QPointF q) {
            return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
        };
        if ((side(a, b, c) > 0) != (side(a, b, d) > 0) && (side(c, d, a) > 0) != (side(c, d, b) > 0))
            return 0;
        nearest =
            std::min({nearest, segmentDistance(c, a, b), segmentDistance(a, c, d), segmentDistance(b, c, d)});
    }
    return nearest;
}

struct Anchor {
    QString text;
    QPointF at;
    bool ofPoint;
};

// Names go where they keep clear of the lines and of each other, preferring the side away from the solid's
// middle: the first name placed keeps its best place, so vertices (placed first) stay where a student
// expects.
std::vector<Annotations::Name> placeNames(const std::vector<Anchor>& anchors, QPointF middle,
                                          const std::vector<std::pair<QPointF, QPointF>>& pieces,
                                          const std::vector<QPointF>& marks, double markRadius,
                                          const std::function<QRectF(const QString&)>& textBox, int gap) {
    constexpr int kDirections = 24;
    constexpr double kEnoughClearance = 3; // pixels: farther is no better
    // How much farther than the gap a name may go to find room, in pixels.
    constexpr std::array<double, 6> kFarther{0, 3, 7, 12, 18, 26};
    // Lines and marks farther than this from a name's point cannot touch any of its boxes.
    constexpr double kReach = 80;
    std::vector<Annotations::Name> placed;
    for (const Anchor& anchor : anchors) {
        const QRectF size = textBox(anchor.text);
        QPointF outward = anchor.at - middle;
        const double outwardLength = std::hypot(outward.x(), outward.y());
        outward = outwardLength > 0 ? outward / outwardLength : QPointF(0, -1);
        double bestScore = -std::numeric_limits<double>::infinity();
        QRectF best;
        std::vector<std::pair<QPointF, QPointF>> near;
        for (const auto& [a, b] : pieces)
            if (segmentDistance(anchor.at, a, b) < kReach)
                near.push_back({a, b});
        for (double farther : kFarther)
            for (int k = 0; k < kDirections; ++k) {
                const double angle = 2 * std::numbers::pi * k / kDirections;
                const QPointF direction(std::cos(angle), std::sin(angle));
                // The box's nearest point to the anchor lies gap (and farther) pixels out along the
                // direction.
                const double reach = gap + farther +
                                     std::min(size.width() / 2 / std::max(std::fabs(direction.x()), 1e-9),
                                              size.height() / 2 / std::max(std::fabs(direction.y()), 1e-9));
                const QPointF centre = anchor.at + direction * reach;
                const QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                 size.height());
                bool overlaps = false;
                for (const Annotations::Name& other : placed)
                    overlaps = overlaps || box.intersects(other.box.adjusted(-1, -1, 1, 1));
                double clearance = kEnoughClearance;
                for (const auto& [a, b] : near)
                    clearance = std::min(clearance, boxClearance(box, a, b));
                for (const QPointF& mark : marks) {
                    const double dx = std::max({box.left() - mark.x(), 0.0, mark.x() - box.right()});
                    const double dy = std::max({box.top() - mark.y(), 0.0, mark.y() - box.bottom()});
                    clearance = std::min(clearance, std::max(0.0, std::hypot(dx, dy) - markRadius));
                }
                // Clear of others first, then of the lines, then near its point, then outwards.
                const double score = (overlaps ? -1000 : 0) + 100 * clearance - 3 * farther +
                                     QPointF::dotProduct(direction, outward);
                if (score > bestScore) {
                    bestScore = score;
                    best = box;
                }
            }
        placed.push_back({anchor.text, best, anchor.ofPoint});
    }
    return placed;
}
} // namespace

Annotations annotate(const Construction& c, const DrawnObjects& objects, const Projection& projection,
                     const DrawingOptions& options, bool sectionComplete,
                     const std::function<QRectF(const QString&)>& textBox, int gap, int markRadius) {
    Annotations result;
    result.dashed.assign(size_t(objects.lineCount()), false);
    if (options.dashedHidden)
        result.dashed = dashedLines(c, objects, projection);
    auto screen = [&projection](Vector3 p) {
        const Vector2 v = projection.toScreen(p);
        return QPointF(v.x, v.y);
    };
    if (options.filledSection && sectionComplete && !objects.replayStep()) {
        std::vector<QPointF> corners;
        for (const SectionPoint& p : c.sectionPoints())
            corners.push_back(screen(p.position));
        result.fill = convexHull(std::move(corners));
    }
    if (options.names) {
        const Solid& solid = c.solid();
        std::vector<Anchor> anchors;
        QPointF middle;
        for (int v = 0; v < solid.vertexCount(); ++v) {
            anchors.push_back({vertexName(solid, v), screen(solid.vertex(v)), false});
            middle += anchors.back().at / solid.vertexCount();
        }
        int named = 0;
        for (int i = 0; i < objects.pointCount(); ++i) {
            const bool given = i < c.givenCount();
            if (!given && c.sectionPoint(i).location.isVertex())
                continue; // the vertex's own name stands for it
            anchors.push_back({sectionPointName(solid, given ? i : c.givenCount() + named++),
                               screen(objects.point(i).position), true});
        }
        std::vector<std::pair<QPointF, QPointF>> pieces;
        for (int i = 0; i < objects.lineCount(); ++i) {
            const ScreenEnds ends = screenEnds(*objects.line(i).line, projection);
            pieces.push_back({QPointF(ends.a.x, ends.a.y), QPointF(ends.b.x, ends.b.y)});
        }
        std::vector<QPointF> marks;
        for (int i = 0; i < objects.pointCount(); ++i)
            marks.push_back(screen(objects.point(i).position));
        result.names = placeNames(anchors, middle, pieces, marks, markRadius, textBox, gap);
    }
    return result;
}
