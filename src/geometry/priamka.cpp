// Clipping, drawing, distances and intersections of lines and segments.
#include "geometry/priamka.h"

#include "platform/canvas.h"
#include "scene/t3dmain.h"

#include <cmath>

namespace {
// Below this sine of the angle between two directions the lines count as parallel (compared squared).
constexpr double kParallelSine2 = 1.0e-6;
// Two lines meet when the nearest point lies closer than this, in cube units.
constexpr double kMeet = 1.0e-4;
// A segment is met slightly beyond its ends: parameter range [-kSegmentSlack, 1 + kSegmentSlack].
constexpr double kSegmentSlack = 1.0e-4;
// Two clipping candidates closer than this in x and in y are the same picture corner.
constexpr double kSameCorner = 1.0;

const T2DVektor kNoPiece{-1, -1};

void DrawPiece(TCanvas& canvas, T2DVektor a, T2DVektor b) {
    canvas.MoveTo(RoundPixel(a.x), RoundPixel(a.y));
    canvas.LineTo(RoundPixel(b.x), RoundPixel(b.y));
}
} // namespace

TPriamka::TPriamka(T3DVektor a, T3DVektor b, t3dmain* scene) : T3DObject(scene), A(a), B(b) {}

std::unique_ptr<TPriamka> TPriamka::CreateParallel(T3DVektor point, const TPriamka& line, t3dmain* scene) {
    return std::make_unique<TPriamka>(point, Add3(point, Sub3(line.B, line.A)), scene);
}

void TPriamka::Project() {
    const T2DVektor P = Scene->ToScreen(A);
    const T2DVektor Q = Scene->ToScreen(B);
    const double dx = Q.x - P.x;
    const double dy = Q.y - P.y;
    const double maxX = Scene->MaxX;
    const double maxY = Scene->MaxY;

    T2DVektor cand[4];
    int n = 0;
    if (dx != 0) {
        const double yL = P.y - (P.x / dx) * dy;
        const double yR = P.y + ((maxX - P.x) / dx) * dy;
        if (0 <= yL && yL <= maxY)
            cand[n++] = {0, yL};
        if (0 <= yR && yR <= maxY)
            cand[n++] = {maxX, yR};
    }
    if (dy != 0) {
        const double xT = P.x - (P.y / dy) * dx;
        const double xB = P.x + ((maxY - P.y) / dy) * dx;
        if (0 <= xT && xT <= maxX)
            cand[n++] = {xT, 0};
        if (0 <= xB && xB <= maxX)
            cand[n++] = {xB, maxY};
    }

    switch (n) {
    case 0:
        ScreenA = ScreenB = kNoPiece;
        break;
    case 1:
        ScreenA = ScreenB = cand[0];
        break;
    case 3:
        // Through a corner that two picture edges both reported: take the other end.
        ScreenA = cand[0];
        if (std::fabs(cand[0].x - cand[1].x) < kSameCorner && std::fabs(cand[0].y - cand[1].y) < kSameCorner)
            ScreenB = cand[2];
        else
            ScreenB = cand[1];
        break;
    default: // 2, or 4 for a diagonal through two opposite corners
        ScreenA = cand[0];
        ScreenB = cand[1];
        break;
    }
}

void TPriamka::Draw(TCanvas& canvas) {
    canvas.PenColor = Qt::black;
    DrawPiece(canvas, ScreenA, ScreenB);
}

void TPriamka::DrawHighlighted(TCanvas& canvas) {
    canvas.PenColor = QColor(0, 255, 0);
    DrawPiece(canvas, ScreenA, ScreenB);
}

double TPriamka::DistanceTo(T3DVektor p) const {
    const T3DVektor d = Sub3(B, A);
    const double dd = Dot3(d, d);
    if (dd == 0) // a degenerate line is its one point
        return Dist3(p, A);
    const T3DVektor c = Cross3(Sub3(p, A), d);
    return std::sqrt(Dot3(c, c) / dd);
}

T3DVektor TPriamka::Intersect(const TPriamka& other) {
    const T3DVektor d1 = Sub3(B, A);
    const T3DVektor d2 = Sub3(other.B, other.A);
    const T3DVektor n = Cross3(d1, d2);
    const double nn = Dot3(n, n);
    // nn == 0 also catches a degenerate line, whose direction is zero.
    if (nn == 0 || nn < kParallelSine2 * Dot3(d1, d1) * Dot3(d2, d2)) {
        Crosses = false;
        return {0, 0, 0};
    }
    const T3DVektor m = Cross3(n, d1);
    const double s0 = Dot3(A, m);
    const double s1 = Dot3(other.A, m);
    const double s2 = Dot3(other.B, m);
    const double t = (s0 - s1) / (s2 - s1);
    const T3DVektor x = Add3(other.A, Scale3(d2, t));
    Crosses = DistanceTo(x) < kMeet;
    if (dynamic_cast<const TUsecka*>(&other))
        Crosses = Crosses && -kSegmentSlack <= t && t <= 1 + kSegmentSlack;
    return x;
}

TUsecka::TUsecka(T3DVektor a, T3DVektor b, t3dmain* scene, uint8_t kind) : TPriamka(a, b, scene), Kind(kind) {}

void TUsecka::Project() {
    ScreenA = Scene->ToScreen(A);
    ScreenB = Scene->ToScreen(B);
}

void TUsecka::Draw(TCanvas& canvas) {
    if (Kind == kEdge || Kind == kSection) {
        canvas.PenColor = Kind == kEdge ? QColor(0, 0, 0) : QColor(255, 0, 0);
        canvas.PenWidth = 2;
    }
    DrawPiece(canvas, ScreenA, ScreenB);
    canvas.PenWidth = 1;
}

void TUsecka::DrawHighlighted(TCanvas& canvas) {
    canvas.PenWidth = 2;
    canvas.PenColor = QColor(0, 255, 0);
    DrawPiece(canvas, ScreenA, ScreenB);
    canvas.PenWidth = 1;
}

double TUsecka::DistanceTo(T3DVektor p) const {
    const T3DVektor d = Sub3(B, A);
    if (Dot3(d, Sub3(p, A)) < 0)
        return Dist3(p, A);
    if (Dot3(d, Sub3(p, B)) > 0)
        return Dist3(p, B);
    return TPriamka::DistanceTo(p);
}

TPiece::TPiece(const TPriamka& line) : A(line.ScreenA), B(line.ScreenB) {
    D = {B.x - A.x, B.y - A.y};
    LengthSquared = D.x * D.x + D.y * D.y;
    Length = std::sqrt(LengthSquared);
    MissesPicture = !dynamic_cast<const TUsecka*>(&line) && A.x == kNoPiece.x && A.y == kNoPiece.y;
}

double ScreenDistance(TPriamka& line, T2DVektor p) {
    line.Project();
    return PieceDistance(TPiece(line), p);
}

T3DVektor LiftToSegment(const TUsecka& segment, T2DVektor p) {
    const T2DVektor a = segment.ScreenA;
    const T2DVektor d = Sub2(segment.ScreenB, a);
    const double dd = Dot2(d, d);
    if (dd == 0) // seen end-on: the nearer end cannot be told, take the first
        return segment.A;
    const double r = Dot2(d, Sub2(p, a)) / dd;
    if (r > 1)
        return segment.B;
    if (r < 0)
        return segment.A;
    return Add3(segment.A, Scale3(Sub3(segment.B, segment.A), r));
}
