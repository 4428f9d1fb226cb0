// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and segments in space, their images clipped to the picture, distances and intersections.
#pragma once

#include "geometry/projection.h"
#include "geometry/vector.h"

#include <cmath>
#include <limits>
#include <memory>

class Line {
  public:
    Line(Vector3 a, Vector3 b) : m_a(a), m_b(b) {}
    virtual ~Line() = default;
    Line(const Line&) = default;
    Line& operator=(const Line&) = default;
    // The line through a point with the direction of another line (or segment).
    static std::unique_ptr<Line> parallelThrough(Vector3 point, const Line& line);

    Vector3 a() const { return m_a; }
    Vector3 b() const { return m_b; }
    virtual bool isSegment() const { return false; }

    // Distance in space from p to the line (a segment measures to its ends beyond them).
    virtual double distanceTo(Vector3 p) const;

    struct Meeting {
        Vector3 point; // the point of the other line nearest to this one
        bool crosses;  // the lines (a segment within its ends) really meet there
    };
    Meeting intersect(const Line& other) const;

  protected:
    Vector3 m_a, m_b;
};

class Segment : public Line {
  public:
    Segment(Vector3 a, Vector3 b) : Line(a, b) {}

    bool isSegment() const override { return true; }
    double distanceTo(Vector3 p) const override;
};

// The image of a line in a picture, pixels: a line clipped to the picture, a segment from end to end. A line
// that misses the picture has the piece (-1, -1)-(-1, -1).
struct ScreenEnds {
    Vector2 a, b;
};
ScreenEnds screenEnds(const Line& line, const Projection& projection);

// A line's drawn piece in one view, with what distances and crossings need of it, worked out once.
struct LinePiece {
    LinePiece(const Line& line, const Projection& projection);
    Vector2 a, b, d;      // ends and b - a, pixels
    double lengthSquared; // of d
    double length;
    bool missesPicture; // a line (not a segment) whose piece is the marker of no piece
};

// Distance in pixels from p to the drawn piece of a line in the view.
double screenDistance(const Line& line, Vector2 p, const Projection& projection);

// The same distance to a piece. Written out rather than through vector.h, operation for operation the same so
// that it is the same to the last bit: the search for crossings calls it for nearly every pair of lines.
inline double pieceDistance(const LinePiece& piece, Vector2 p) {
    auto dist = [](Vector2 from, Vector2 to) {
        const Vector2 e{to.x - from.x, to.y - from.y};
        return std::sqrt(e.x * e.x + e.y * e.y);
    };
    const Vector2 d = piece.d;
    if (piece.lengthSquared == 0) {
        // A piece of zero length: a line that misses the picture is infinitely far from every click;
        // a piece that is a single point (a corner, or a segment seen end-on) is measured to that point.
        return piece.missesPicture ? std::numeric_limits<double>::infinity() : dist(p, piece.a);
    }
    const Vector2 w{p.x - piece.a.x, p.y - piece.a.y};
    if (d.x * w.x + d.y * w.y < 0)
        return dist(p, piece.a);
    if (d.x * (p.x - piece.b.x) + d.y * (p.y - piece.b.y) > 0)
        return dist(p, piece.b);
    return std::fabs(d.x * w.y - d.y * w.x) / piece.length;
}

// The space point of the segment whose image in the view is nearest to p along the image, clamped to the
// ends.
Vector3 liftToSegment(const Segment& segment, Vector2 p, const Projection& projection);
