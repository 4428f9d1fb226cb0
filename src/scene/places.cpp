// SPDX-License-Identifier: GPL-3.0-or-later
// The places: a full build from the drawn objects, and the insert of a new line's crossings.
#include "scene/places.h"

#include "geometry/tolerances.h"
#include "scene/drawn_objects.h"

#include <cmath>

namespace {
// Each line is projected once here rather than once for every pair it belongs to.
constexpr double kSquarePixels = Tolerance::kPickRadiusPixels;

// The column fills the upper 32 bits and the row the lower ones. The mask matters for negative
// rows: -1 would otherwise set all the upper bits too and garble the column.
std::int64_t squareKey(std::int64_t column, std::int64_t row) {
    return (column << 32) ^ (row & 0xffffffff);
}

// Rounds down, not towards zero, so that the squares on both sides of zero keep the same width:
// -0.5 of a square falls into square -1.
std::int64_t squareOf(double coordinate) {
    return std::int64_t(std::floor(coordinate / kSquarePixels));
}

// Piece i belongs to drawn line i; the callers index both alike.
std::vector<LinePiece> piecesOf(const DrawnObjects& objects, const Projection& projection) {
    std::vector<LinePiece> pieces;
    pieces.reserve(size_t(objects.lineCount()));
    for (int i = 0; i < objects.lineCount(); ++i)
        pieces.emplace_back(*objects.line(i).line, projection);
    return pieces;
}
} // namespace

void Places::clear() {
    m_places.clear();
    m_valid = false;
    m_squaresValid = false;
}

// Does nothing while the places are valid, so a changed view or changed objects need invalidate()
// or clear() first.
void Places::build(const DrawnObjects& objects, const Projection& projection) {
    if (m_valid)
        return;
    m_places.clear();
    m_squaresValid = false;
    for (int i = 0; i < objects.pointCount(); ++i)
        m_places.push_back(std::make_unique<PointCrossing>(objects.point(i).position, projection));
    // A place is made only for a pair whose pieces cross.
    const std::vector<LinePiece> pieces = piecesOf(objects, projection);
    const int lines = objects.lineCount();
    // With 2 construction lines among 4 lines the pairs run (0,1) (0,2) (0,3) (1,2) (1,3) (2,3).
    // Rows 0, 1 and 2 get a start; the splits fall before (0,2) and before (1,2).
    const int rows = objects.constructionLineCount();
    m_rowStart.clear();
    m_rowSplit.clear();
    for (int i = 0; i < lines; ++i) {
        if (i <= rows)
            m_rowStart.push_back(int(m_places.size()));
        for (int j = i + 1; j < lines; ++j) {
            if (j == rows)
                m_rowSplit.push_back(int(m_places.size()));
            Vector2 screen;
            if (crossPieces(pieces[size_t(i)], pieces[size_t(j)], screen))
                m_places.push_back(std::make_unique<Crossing>(objects.line(i).line.get(),
                                                              objects.line(j).line.get(), screen));
        }
    }
    // Without edges and segments every row ends at its split.
    if (int(m_rowStart.size()) == rows)
        m_rowStart.push_back(int(m_places.size()));
    // This runs only when all lines are construction lines: j never reached rows, so no split was
    // recorded above.
    for (int i = int(m_rowSplit.size()); i < rows; ++i)
        m_rowSplit.push_back(m_rowStart[size_t(i) + 1]);
    m_valid = true;
}

// Needs the places and row tables as they stood before the insert, with line k already in objects.
// Old places are moved over, not computed again, and only pairs with line k are crossed.
void Places::insertCrossingsOf(int k, const DrawnObjects& objects, const Projection& projection) {
    const std::vector<LinePiece> pieces = piecesOf(objects, projection);
    const int lines = objects.lineCount();
    auto lineAt = [&objects](int i) { return objects.line(i).line.get(); };
    const LinePiece& added = pieces[size_t(k)];
    std::vector<std::unique_ptr<Crossing>> places;
    places.reserve(m_places.size() + size_t(lines));
    size_t from = 0;
    // Moves the old places from where the last call stopped up to old index end, so each is moved
    // once and in order.
    auto keepUpTo = [&](int end) {
        for (; from < size_t(end); ++from)
            places.push_back(std::move(m_places[from]));
    };
    std::vector<int> rowStart, rowSplit;
    rowStart.reserve(size_t(k) + 2);
    rowSplit.reserve(size_t(k) + 1);
    keepUpTo(m_rowStart[0]); // the points
    for (int i = 0; i < k; ++i) {
        rowStart.push_back(int(places.size()));
        // First the row's crossings with older construction lines, then the one with line k, then
        // those with edges and segments. The new split comes after line k's crossing, ready for
        // the next insert.
        keepUpTo(m_rowSplit[size_t(i)]);
        Vector2 screen;
        if (crossPieces(pieces[size_t(i)], added, screen))
            places.push_back(std::make_unique<Crossing>(lineAt(i), lineAt(k), screen));
        rowSplit.push_back(int(places.size()));
        keepUpTo(m_rowStart[size_t(i) + 1]);
    }
    // The new line's own row: its partners are all edges and segments.
    rowStart.push_back(int(places.size()));
    rowSplit.push_back(int(places.size()));
    for (int j = k + 1; j < lines; ++j) {
        Vector2 screen;
        if (crossPieces(added, pieces[size_t(j)], screen))
            places.push_back(std::make_unique<Crossing>(lineAt(k), lineAt(j), screen));
    }
    // Start of the first row that belongs to no construction line; the untouched crossings among
    // edges and segments follow.
    rowStart.push_back(int(places.size()));
    keepUpTo(int(m_places.size()));
    m_places = std::move(places);
    // Indexes behind the first inserted crossing have shifted, so the stored squares no longer
    // fit.
    m_squaresValid = false;
    m_rowStart = std::move(rowStart);
    m_rowSplit = std::move(rowSplit);
}

void Places::sortIntoSquares() const {
    m_squares.clear();
    for (int i = 0; i < count(); ++i) {
        const Vector2 p = m_places[size_t(i)]->screen();
        m_squares[squareKey(squareOf(p.x), squareOf(p.y))].push_back(i);
    }
    m_squaresValid = true;
}

// Starting best at the radius makes the limit strict: a place at exactly that distance fails d <
// best, and in the tie test no index is below -1.
int Places::nearest(Vector2 click, double radius) const {
    double best = radius;
    int pick = -1;
    // Of equally near places the lower index, whatever order they are looked at in.
    auto consider = [&](int i) {
        const double d = distance(click, m_places[size_t(i)]->screen());
        if (d < best || (d == best && i < pick)) {
            best = d;
            pick = i;
        }
    };
    // The nine squares reach at least one square's width from the click in each direction, so they
    // suffice only up to that radius; a wider one looks at all places.
    if (radius > kSquarePixels) {
        for (int i = 0; i < count(); ++i)
            consider(i);
        return pick;
    }
    if (!m_squaresValid)
        sortIntoSquares();
    const std::int64_t column = squareOf(click.x);
    const std::int64_t row = squareOf(click.y);
    // Goes by squares and not by index, which is why consider has to settle ties itself.
    for (std::int64_t c = column - 1; c <= column + 1; ++c)
        for (std::int64_t r = row - 1; r <= row + 1; ++r) {
            const auto square = m_squares.find(squareKey(c, r));
            if (square != m_squares.end())
                for (int i : square->second)
                    consider(i);
        }
    return pick;
}
