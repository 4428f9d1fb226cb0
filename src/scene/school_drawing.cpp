// SPDX-License-Identifier: GPL-3.0-or-later
// Visibility from the view, the section's outline in the picture, and the placing of names.
#include "scene/school_drawing.h"

#include "construction/construction.h"
#include "construction/step_words.h"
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

// std::hypot guards against overflow that picture coordinates never reach, at many times the cost.
double length(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF q = a + d * t;
    return length(p.x() - q.x(), p.y() - q.y());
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

// From the point to the nearest point of the box: 0 inside.
double boxDistance(const QRectF& box, QPointF p) {
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return length(dx, dy);
}

struct Anchor {
    QString text;
    QPointF at;
    bool ofPoint;
};

// A drawn line in the picture: a segment (an edge, a side) measured to its ends, or a line across the picture
// (a construction line) measured along its normal, which is cheap enough for hundreds of them.
struct Piece {
    QPointF a, b;
    bool segment;
    QPointF normal; // unit, for a line
};

// Farther than this is room enough (pixels): the measure stops there.
constexpr double kEnoughClearance = 3;

double clearance(const Piece& piece, const QRectF& box) {
    if (piece.segment) {
        // Most segments lie well away from a name's box: their bounds tell so without measuring.
        if (std::max(piece.a.x(), piece.b.x()) < box.left() - kEnoughClearance ||
            std::min(piece.a.x(), piece.b.x()) > box.right() + kEnoughClearance ||
            std::max(piece.a.y(), piece.b.y()) < box.top() - kEnoughClearance ||
            std::min(piece.a.y(), piece.b.y()) > box.bottom() + kEnoughClearance)
            return kEnoughClearance;
        return boxClearance(box, piece.a, piece.b);
    }
    const QPointF c = box.center();
    const double across = std::fabs(QPointF::dotProduct(c - piece.a, piece.normal));
    const double halfExtent =
        std::fabs(piece.normal.x()) * box.width() / 2 + std::fabs(piece.normal.y()) * box.height() / 2;
    return std::max(0.0, across - halfExtent);
}

// Names go where they keep clear of the lines, the marks and each other, as near their point as they can and
// on the side away from the solid's middle. The first name placed keeps its best place, so vertices (placed
// first) stay where a student expects them. The rings of places are tried from the nearest out, each from the
// most outward direction round: the first place with room is the best one.
std::vector<Annotations::Name> placeNames(const std::vector<Anchor>& anchors, QPointF middle,
                                          const std::vector<Piece>& pieces, const std::vector<QPointF>& marks,
                                          double markRadius,
                                          const std::function<QRectF(const QString&)>& textBox, int gap) {
    constexpr int kDirections = 16;
    // How much farther than the gap a name may go to find room, in pixels.
    constexpr std::array<double, 7> kFarther{0, 4, 9, 16, 26, 38, 52};
    std::vector<Annotations::Name> placed;
    for (const Anchor& anchor : anchors) {
        const QRectF size = textBox(anchor.text);
        QPointF outward = anchor.at - middle;
        const double outwardLength = length(outward.x(), outward.y());
        outward = outwardLength > 0 ? outward / outwardLength : QPointF(0, -1);
        // Only what can come near one of the boxes matters.
        const double reach = gap + kFarther.back() + size.width() + size.height() + kEnoughClearance;
        std::vector<const Piece*> near;
        for (const Piece& piece : pieces) {
            const double d = piece.segment
                                 ? segmentDistance(anchor.at, piece.a, piece.b)
                                 : std::fabs(QPointF::dotProduct(anchor.at - piece.a, piece.normal));
            if (d < reach)
                near.push_back(&piece);
        }
        std::array<QPointF, kDirections> directions;
        for (int k = 0; k < kDirections; ++k) {
            const double angle = 2 * std::numbers::pi * k / kDirections;
            directions[size_t(k)] = QPointF(std::cos(angle), std::sin(angle));
        }
        std::stable_sort(directions.begin(), directions.end(), [&outward](QPointF u, QPointF v) {
            return QPointF::dotProduct(u, outward) > QPointF::dotProduct(v, outward);
        });
        double bestScore = -std::numeric_limits<double>::infinity();
        QRectF best;
        bool roomFound = false;
        for (double farther : kFarther) {
            for (const QPointF& direction : directions) {
                // The box's nearest point to the anchor lies gap (and farther) pixels out along the
                // direction.
                const double out = gap + farther +
                                   std::min(size.width() / 2 / std::max(std::fabs(direction.x()), 1e-9),
                                            size.height() / 2 / std::max(std::fabs(direction.y()), 1e-9));
                const QPointF centre = anchor.at + direction * out;
                const QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                 size.height());
                bool overlaps = false;
                for (const Annotations::Name& other : placed)
                    overlaps = overlaps || box.intersects(other.box.adjusted(-1, -1, 1, 1));
                double room = kEnoughClearance;
                for (const Piece* piece : near) {
                    room = std::min(room, clearance(*piece, box));
                    if (room == 0)
                        break;
                }
                for (const QPointF& mark : marks)
                    room = std::min(room, std::max(0.0, boxDistance(box, mark) - markRadius));
                // A name nearer to another vertex or point than to its own reads as that one's.
                const double own = boxDistance(box, anchor.at);
                bool misread = false;
                for (const Anchor& other : anchors)
                    misread = misread || (&other != &anchor && boxDistance(box, other.at) < own);
                if (!overlaps && !misread && room >= kEnoughClearance) {
                    best = box;
                    roomFound = true;
                    break;
                }
                // Where no place has room: clear of other names first, then of the lines, then nearer its own
                // point than any other, then near.
                const double score = (overlaps ? -1000 : 0) + (misread ? -100 : 0) + 100 * room -
                                     3 * farther + QPointF::dotProduct(direction, outward);
                if (score > bestScore) {
                    bestScore = score;
                    best = box;
                }
            }
            if (roomFound)
                break;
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
        const QStringList names = sectionPointNames(c);
        for (int i = 0; i < objects.pointCount(); ++i) {
            if (i >= c.givenCount() && c.sectionPoint(i).location.isVertex())
                continue; // the vertex's own name stands for it
            anchors.push_back({names[i], screen(objects.point(i).position), true});
        }
        const QStringList auxiliary = auxiliaryPointNames(c);
        for (int k = 0; k < objects.auxiliaryPointCount(); ++k)
            anchors.push_back({auxiliary[k], screen(objects.auxiliaryPoint(k).position), true});
        std::vector<Piece> pieces;
        for (int i = 0; i < objects.lineCount(); ++i) {
            const Line& line = *objects.line(i).line;
            const ScreenEnds ends = screenEnds(line, projection);
            Piece piece{QPointF(ends.a.x, ends.a.y), QPointF(ends.b.x, ends.b.y), line.isSegment(), {}};
            const QPointF d = piece.b - piece.a;
            const double extent = length(d.x(), d.y());
            if (extent == 0)
                piece.segment = true; // a point: measured as one
            else
                piece.normal = QPointF(-d.y() / extent, d.x() / extent);
            pieces.push_back(piece);
        }
        std::vector<QPointF> marks;
        for (int i = 0; i < objects.pointCount(); ++i)
            marks.push_back(screen(objects.point(i).position));
        for (int k = 0; k < objects.auxiliaryPointCount(); ++k)
            marks.push_back(screen(objects.auxiliaryPoint(k).position));
        result.names = placeNames(anchors, middle, pieces, marks, markRadius, textBox, gap);
    }
    return result;
}
