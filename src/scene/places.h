// SPDX-License-Identifier: GPL-3.0-or-later
// The clickable places of the scene: its points first, then the crossings of its drawn lines, with the quick
// insert of one new line's crossings.
#pragma once

#include "geometry/crossing.h"
#include "geometry/projection.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class DrawnObjects;

class Places {
  public:
    bool valid() const { return m_valid; }
    // Stale after a change of the view; the places are kept until the next build.
    void invalidate() { m_valid = false; }
    // Drops them: they point into drawn objects that are about to go.
    void clear();
    // Every place of the objects in the view, unless they are valid.
    void build(const DrawnObjects& objects, const Projection& projection);
    // Line k has just been inserted as the last construction line: its crossings go where build() would put
    // them, so that the order (and which of two equally near places a click takes) is the same.
    void insertCrossingsOf(int k, const DrawnObjects& objects, const Projection& projection);

    int count() const { return int(m_places.size()); }
    const Crossing& at(int i) const { return *m_places[size_t(i)]; }
    // The nearest place strictly within radius pixels of the click, or -1. Ties go to the lower index: points
    // are listed first, so a point wins over a crossing at the same spot.
    int nearest(Vector2 click, double radius) const;

  private:
    // The places by the square of the picture (a pick radius wide) that they lie in, so that a pick looks at
    // the nine squares around it rather than at every place: the keyboard's steps ask for thousands of picks.
    // Made at the first pick after a change.
    void sortIntoSquares() const;

    std::vector<std::unique_ptr<Crossing>> m_places;
    bool m_valid = false;
    mutable std::unordered_map<std::int64_t, std::vector<int>> m_squares;
    mutable bool m_squaresValid = false;
    // Where the crossings of each construction line's row (the pairs (i, j), j > i, in order) start in
    // m_places, one more for the first row of another line; and where in each such row the partners j that
    // are no construction lines begin. A new line's crossings are inserted there.
    std::vector<int> m_rowStart;
    std::vector<int> m_rowSplit;
};
