// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutor/solid_tables.h"

#include "construction/construction.h"

SolidTables::SolidTables(std::shared_ptr<const Solid> held) : solid(std::move(held)) {
    const Solid& s = *solid;
    // An EdgeSet keeps one bit per edge index, so the sets built below can only describe a solid
    // of up to 64 edges.
    Q_ASSERT(s.edgeCount() <= 64);
    for (int f = 0; f < s.faceCount(); ++f) {
        EdgeSet set = 0;
        for (int e : s.faceEdges(f))
            set |= edgeBit(e);
        faceEdges.push_back(set);
    }
    for (int v = 0; v < s.vertexCount(); ++v) {
        EdgeSet set = 0;
        for (int e : s.vertexEdges(v))
            set |= edgeBit(e);
        vertexEdges.push_back(set);
    }
    for (int e = 0; e < s.edgeCount(); ++e) {
        EdgeSet set = 0;
        for (int f : s.edgeFaces(e))
            set |= faceEdges[size_t(f)];
        // The union over the edge's faces contains e itself, so its bit is cleared: on a cube two
        // faces of 4 edges share e, giving 7 edges and 6 neighbours.
        edgeNeighbours.push_back(set & ~edgeBit(e));
        edges.emplace_back(s.vertex(s.edgeVertices(e)[0]), s.vertex(s.edgeVertices(e)[1]));
    }
}

const SolidTables& ConstructionTables::tables() const {
    // A rebuild drops the old tables, so a returned reference must not be kept across a change of
    // solid.
    if (!m_tables || m_tables->solid != m_construction->sharedSolid())
        m_tables = std::make_shared<const SolidTables>(m_construction->sharedSolid());
    return *m_tables;
}
