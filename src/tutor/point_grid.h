// SPDX-License-Identifier: GPL-3.0-or-later
// Two small tables of the planes' search, flat so that a search allocates little: the points found by a grid
// of cells (to tell a point found again), and per pair of planes the points on both, in the order found.
#pragma once

#include "geometry/vector.h"

#include <array>
#include <cstdint>
#include <vector>

class PointGrid {
  public:
    // near: points closer than this are looked for together.
    explicit PointGrid(double near);

    void add(Vector3 at, int point);
    // Whether same(point) holds for a point added within `near` of at (and maybe some farther ones).
    template <class Same> bool anyNear(Vector3 at, Same&& same) const {
        const Cells cells = cellsAround(at);
        for (int64_t x : {cells.home[0], cells.toward[0]})
            for (int64_t y : {cells.home[1], cells.toward[1]})
                for (int64_t z : {cells.home[2], cells.toward[2]})
                    if (anyInCell(key(x, y, z), same))
                        return true;
        return false;
    }

  private:
    struct Entry {
        int64_t cell;
        int point; // -1: empty
    };
    struct Cells {
        std::array<int64_t, 3> home, toward;
    };
    // In cells twice `near` wide, a point nearer than that lies in the same cell or in a neighbouring one on
    // the side of the nearer border.
    Cells cellsAround(Vector3 at) const;
    static int64_t key(int64_t x, int64_t y, int64_t z) {
        return (x * 73856093) ^ (y * 19349663) ^ (z * 83492791);
    }
    size_t slotOf(int64_t cell) const;
    void insert(int64_t cell, int point);
    template <class Same> bool anyInCell(int64_t cell, Same& same) const {
        const size_t mask = m_entries.size() - 1;
        for (size_t slot = slotOf(cell); m_entries[slot].point != -1; slot = (slot + 1) & mask)
            if (m_entries[slot].cell == cell && same(m_entries[slot].point))
                return true;
        return false;
    }

    double m_cell;
    size_t m_count = 0;
    std::vector<Entry> m_entries; // open addressing, at most half full
};

class PointsOnPairs {
  public:
    explicit PointsOnPairs(int pairs);
    void add(int pair, int point);
    template <class Visit> void forEach(int pair, Visit&& visit) const {
        for (int e = m_first[size_t(pair)]; e != -1; e = m_entries[size_t(e)].next)
            visit(m_entries[size_t(e)].point);
    }

  private:
    struct Entry {
        int point, next;
    };
    std::vector<Entry> m_entries;
    std::vector<int> m_first, m_last;
};
