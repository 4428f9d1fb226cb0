// Clickable places: the crossing of two drawn lines, or a point of the scene.
#pragma once

#include "geometry/priamka.h"
#include "scene/vektor.h"

#include <cmath>
#include <cstddef>

class TBod;

class TPriesecnik {
public:
    // Pieces whose spanned area (square pixels) is below this are parallel or degenerate.
    static constexpr double kParallelArea = 1.0e-4;
    // The crossing may lie this fraction of the second piece beyond either of its ends...
    static constexpr double kPieceSlack = 3.0e-4;
    // ...and must lie closer than this (pixels) to the first piece.
    static constexpr double kOnFirstPiece = 0.1;

    // Builds the crossing of the two drawn pieces; InImage tells whether it exists.
    TPriesecnik(TPriamka* line1, TPriamka* line2);
    // A crossing already found by CrossPieces: InImage is true. Does not project.
    TPriesecnik(TPriamka* line1, TPriamka* line2, T2DVektor screen)
        : Screen(screen), InImage(true), Line1(line1), Line2(line2) {}
    virtual ~TPriesecnik() = default;
    TPriesecnik(const TPriesecnik&) = delete;
    TPriesecnik& operator=(const TPriesecnik&) = delete;

    // The space point of the place; sets InSpace: true when it is a real common point of the lines.
    virtual T3DVektor GetPoint3D();

    // Crossings come from a pool of equal blocks: a rebuild of the places makes and releases them by the
    // hundred thousand. Only on the user-interface thread.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    T2DVektor Screen; // pixels
    bool InSpace = false;
    bool InImage = false;
    TPriamka* Line1 = nullptr; // not owned
    TPriamka* Line2 = nullptr;

protected:
    TPriesecnik() = default;
};

// Whether two drawn pieces cross in the picture, and where (screen, pixels; left alone when the pieces are
// parallel). The scene projects every line once and then tries all pairs, so this is written out rather than
// through vektor.h, operation for operation the same so that the crossing is the same to the last bit.
inline bool CrossPieces(const TPiece& first, const TPiece& second, T2DVektor& screen) {
    const T2DVektor a1 = first.A;
    const T2DVektor a2 = second.A;
    const T2DVektor b2 = second.B;
    const T2DVektor nrm{first.D.y, -first.D.x};
    const double s0 = nrm.x * a1.x + nrm.y * a1.y;
    const double s1 = nrm.x * a2.x + nrm.y * a2.y;
    const double s2 = nrm.x * b2.x + nrm.y * b2.y;
    if (std::fabs(s2 - s1) < TPriesecnik::kParallelArea)
        return false;
    const double t = (s0 - s1) / (s2 - s1); // along the second piece: 0 at A, 1 at B
    screen = {a2.x + second.D.x * t, a2.y + second.D.y * t};
    if (!(-TPriesecnik::kPieceSlack < t && t < 1 + TPriesecnik::kPieceSlack))
        return false;
    return PieceDistance(first, screen) < TPriesecnik::kOnFirstPiece;
}

class TAkozePriesecnik : public TPriesecnik {
public:
    explicit TAkozePriesecnik(TBod& point);
    T3DVektor GetPoint3D() override;

    T3DVektor Pos;
};
