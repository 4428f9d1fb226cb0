// Lines and segments in space, their images clipped to the picture, distances and intersections.
#pragma once

#include "geometry/t3dobject.h"
#include "scene/vektor.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

class TPriamka : public T3DObject {
public:
    TPriamka(T3DVektor a, T3DVektor b, t3dmain* scene);
    // The line through a point with the direction of another line (or segment).
    static std::unique_ptr<TPriamka> CreateParallel(T3DVektor point, const TPriamka& line, t3dmain* scene);

    void Draw(TCanvas& canvas) override;
    void Project() override;
    void DrawHighlighted(TCanvas& canvas) override;

    // Distance in space from p to the line (a segment measures to its ends beyond them).
    virtual double DistanceTo(T3DVektor p) const;
    // Sets Crosses and returns the point of the other line nearest to this one.
    T3DVektor Intersect(const TPriamka& other);

    T3DVektor A, B;
    T2DVektor ScreenA, ScreenB; // ends of the drawn piece, pixels
    bool Crosses = false;       // result of the latest Intersect on this object
};

class TUsecka : public TPriamka {
public:
    static constexpr uint8_t kEdge = 0;
    static constexpr uint8_t kSection = 1;

    TUsecka(T3DVektor a, T3DVektor b, t3dmain* scene, uint8_t kind);

    void Draw(TCanvas& canvas) override;
    void Project() override;
    void DrawHighlighted(TCanvas& canvas) override;
    double DistanceTo(T3DVektor p) const override;

    uint8_t Kind;
};

// A line's drawn piece as last projected, with what distances and crossings need of it, worked out once.
struct TPiece {
    explicit TPiece(const TPriamka& line);
    T2DVektor A, B, D;    // ends and B - A, pixels
    double LengthSquared; // of D
    double Length;
    bool MissesPicture; // a line (not a segment) whose piece is the marker of no piece
};

// Distance in pixels from p to the drawn piece of a line; projects the line first.
double ScreenDistance(TPriamka& line, T2DVektor p);

// The same distance to a piece. Written out rather than through vektor.h, operation for operation the same so
// that it is the same to the last bit: the search for crossings calls it for nearly every pair of lines.
inline double PieceDistance(const TPiece& piece, T2DVektor p) {
    auto dist = [](T2DVektor from, T2DVektor to) {
        const T2DVektor e{to.x - from.x, to.y - from.y};
        return std::sqrt(e.x * e.x + e.y * e.y);
    };
    const T2DVektor d = piece.D;
    if (piece.LengthSquared == 0) {
        // A piece of zero length: a line that misses the picture is infinitely far from every click;
        // a piece that is a single point (a corner, or a segment seen end-on) is measured to that point.
        return piece.MissesPicture ? std::numeric_limits<double>::infinity() : dist(p, piece.A);
    }
    const T2DVektor w{p.x - piece.A.x, p.y - piece.A.y};
    if (d.x * w.x + d.y * w.y < 0)
        return dist(p, piece.A);
    if (d.x * (p.x - piece.B.x) + d.y * (p.y - piece.B.y) > 0)
        return dist(p, piece.B);
    return std::fabs(d.x * w.y - d.y * w.x) / piece.Length;
}

// The space point of the segment whose image is nearest to p along the image, clamped to the ends.
T3DVektor LiftToSegment(const TUsecka& segment, T2DVektor p);
