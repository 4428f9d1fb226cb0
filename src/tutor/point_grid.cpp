// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/point_grid.h"

#include <cmath>

// Files each point in a hash table under its home cell alone, leaving lookups to probe
// neighbouring cells, and chains the points of each pair through indices into one vector.
PointGrid::PointGrid(double near) : m_cell(2 * near), m_entries(64, {0, -1}) {}

PointGrid::Cells PointGrid::cellsAround(Vector3 at) const {
    Cells cells;
    const std::array<double, 3> scaled{at.x / m_cell, at.y / m_cell, at.z / m_cell};
    for (size_t i = 0; i < 3; ++i) {
        cells.home[i] = int64_t(std::floor(scaled[i]));
        // With near = 1, x = 2.5 scales to 1.25: home is 1 and toward 0.
        cells.toward[i] = scaled[i] - double(cells.home[i]) < 0.5 ? cells.home[i] - 1 : cells.home[i] + 1;
    }
    return cells;
}

size_t PointGrid::slotOf(int64_t cell) const {
    // The mask works as a modulo only while the size is a power of two.
    return size_t(uint64_t(cell) * 0x9E3779B97F4A7C15ull >> 20) & (m_entries.size() - 1);
}

void PointGrid::add(Vector3 at, int point) {
    const Cells cells = cellsAround(at);
    // Every probe ends at an empty slot, so 64 slots double at the 32nd point.
    if (2 * (m_count + 1) >= m_entries.size()) {
        std::vector<Entry> old(m_entries.size() * 2, {0, -1});
        old.swap(m_entries);
        // Slots depend on the table's size, so entries are placed afresh; m_count stays.
        for (const Entry& e : old)
            if (e.point != -1)
                insert(e.cell, e.point);
    }
    insert(key(cells.home[0], cells.home[1], cells.home[2]), point);
    ++m_count;
}

void PointGrid::insert(int64_t cell, int point) {
    const size_t mask = m_entries.size() - 1;
    size_t slot = slotOf(cell);
    while (m_entries[slot].point != -1)
        slot = (slot + 1) & mask;
    m_entries[slot] = {cell, point};
}

PointsOnPairs::PointsOnPairs(int pairs) : m_first(size_t(pairs), -1), m_last(size_t(pairs), -1) {}

void PointsOnPairs::add(int pair, int point) {
    const int entry = int(m_entries.size());
    m_entries.push_back({point, -1});
    // An empty chain starts in m_first; otherwise the old tail links on, keeping the order of
    // adding.
    int& last = m_last[size_t(pair)];
    (last == -1 ? m_first[size_t(pair)] : m_entries[size_t(last)].next) = entry;
    last = entry;
}
