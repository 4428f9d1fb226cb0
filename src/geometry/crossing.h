// SPDX-License-Identifier: GPL-3.0-or-later
// Clickable places: the crossing of two drawn lines, or a point of the scene.
#pragma once

#include "geometry/line.h"
#include "geometry/vector.h"

#include <cmath>
#include <cstddef>
#include <optional>

class Crossing {
  public:
    // Pieces whose spanned area (square pixels) is below this are parallel or degenerate.
    static constexpr double kParallelArea = 1.0e-4;
    // The crossing may lie this fraction of the second piece beyond either of its ends...
    static constexpr double kPieceSlack = 3.0e-4;
    // ...and must lie closer than this (pixels) to the first piece.
    static constexpr double kOnFirstPiece = 0.1;

    // Finds the crossing of the two lines' drawn pieces in the view; inImage() tells whether it exists.
    Crossing(const Line* line1, const Line* line2, const Projection& projection);
    // A crossing already found by crossPieces.
    Crossing(const Line* line1, const Line* line2, Vector2 screen)
        : m_screen(screen), m_inImage(true), m_line1(line1), m_line2(line2) {}
    virtual ~Crossing() = default;
    Crossing(const Crossing&) = delete;
    Crossing& operator=(const Crossing&) = delete;

    // The space point of the place, or nothing when the lines only seem to cross in the picture.
    virtual std::optional<Vector3> spacePoint() const;
    Vector2 screen() const { return m_screen; } // pixels
    bool inImage() const { return m_inImage; }
    // The two lines (not owned); none for a point.
    const Line* line1() const { return m_line1; }
    const Line* line2() const { return m_line2; }

    // Crossings come from a pool of equal blocks: a rebuild of the places makes and releases them by the
    // hundred thousand. Only on the user-interface thread.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

  protected:
    Crossing() = default;

    Vector2 m_screen;
    bool m_inImage = false;

  private:
    const Line* m_line1 = nullptr;
    const Line* m_line2 = nullptr;
};

// A point of the scene, offered as a place like a crossing.
class PointCrossing : public Crossing {
  public:
    // The point at its image in the view.
    PointCrossing(Vector3 position, const Projection& projection);
    std::optional<Vector3> spacePoint() const override;

  private:
    Vector3 m_position;
};

// Whether two drawn pieces cross in the picture, and where (screen, pixels; left alone when the pieces are
// parallel). The scene projects every line once and then tries all pairs, so this is written out rather than
// through vector.h, operation for operation the same so that the crossing is the same to the last bit.
inline bool crossPieces(const LinePiece& first, const LinePiece& second, Vector2& screen) {
    const Vector2 a1 = first.a;
    const Vector2 a2 = second.a;
    const Vector2 b2 = second.b;
    const Vector2 nrm{first.d.y, -first.d.x};
    const double s0 = nrm.x * a1.x + nrm.y * a1.y;
    const double s1 = nrm.x * a2.x + nrm.y * a2.y;
    const double s2 = nrm.x * b2.x + nrm.y * b2.y;
    if (std::fabs(s2 - s1) < Crossing::kParallelArea)
        return false;
    const double t = (s0 - s1) / (s2 - s1); // along the second piece: 0 at a, 1 at b
    screen = {a2.x + second.d.x * t, a2.y + second.d.y * t};
    if (!(-Crossing::kPieceSlack < t && t < 1 + Crossing::kPieceSlack))
        return false;
    return pieceDistance(first, screen) < Crossing::kOnFirstPiece;
}
