// SPDX-License-Identifier: GPL-3.0-or-later
// A solid's incidences as edge sets and its edges as segments, made once per solid for the rules.
#pragma once

#include "geometry/line.h"
#include "geometry/solid.h"
#include "tutor/edge_set.h"

#include <memory>
#include <vector>

struct SolidTables {
    // Holds the solid, so that tables made for it stay its own while anyone keeps them.
    explicit SolidTables(std::shared_ptr<const Solid> solid);

    std::shared_ptr<const Solid> solid;
    std::vector<EdgeSet> faceEdges;
    std::vector<EdgeSet> vertexEdges;
    std::vector<EdgeSet> edgeNeighbours; // the edges that share a face with edge e, e itself excluded
    std::vector<Segment> edges;
};

class Construction;
class SectionView;

// The tables of a construction's current solid, made again when the construction is given another solid. The
// tables hold their solid, so a solid at the address they were made for is still that solid.
class ConstructionTables {
  public:
    explicit ConstructionTables(const Construction* construction) : m_construction(construction) {}
    const SolidTables& tables() const;

  private:
    const Construction* m_construction;
    mutable std::shared_ptr<const SolidTables> m_tables;
};
