// Crossings of drawn pieces in the picture, and whether they are points in space.
#include "geometry/priesecnik.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"

#include <cmath>

namespace {
// Pieces whose spanned area (square pixels) is below this are parallel or degenerate.
constexpr double kParallelArea = 1.0e-4;
// The crossing may lie this fraction of the second piece beyond either of its ends.
constexpr double kPieceSlack = 3.0e-4;
// ...and must lie closer than this (pixels) to the first piece.
constexpr double kOnFirstPiece = 0.1;
} // namespace

TPriesecnik::TPriesecnik(TPriamka* line1, TPriamka* line2) : Line1(line1), Line2(line2) {
    Line1->Project();
    Line2->Project();
    const T2DVektor d1 = Sub2(Line1->ScreenB, Line1->ScreenA);
    const T2DVektor d2 = Sub2(Line2->ScreenB, Line2->ScreenA);
    const T2DVektor nrm{d1.y, -d1.x};
    const double s0 = Dot2(nrm, Line1->ScreenA);
    const double s1 = Dot2(nrm, Line2->ScreenA);
    const double s2 = Dot2(nrm, Line2->ScreenB);
    if (std::fabs(s2 - s1) < kParallelArea) {
        InImage = false;
        return;
    }
    const double t = (s0 - s1) / (s2 - s1);
    InImage = -kPieceSlack < t && t < 1 + kPieceSlack;
    Screen = Add2(Line2->ScreenA, Scale2(d2, t));
    if (InImage)
        InImage = ScreenDistance(*Line1, Screen) < kOnFirstPiece;
}

T3DVektor TPriesecnik::GetPoint3D() {
    const T3DVektor p = Line1->Intersect(*Line2);
    InSpace = Line1->Crosses;
    return p;
}

TAkozePriesecnik::TAkozePriesecnik(TBod& point) {
    InImage = true;
    point.Project();
    Screen = point.Screen;
    Pos = point.Pos;
    InSpace = true;
}

T3DVektor TAkozePriesecnik::GetPoint3D() {
    InSpace = true;
    return Pos;
}
