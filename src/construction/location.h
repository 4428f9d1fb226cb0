// SPDX-License-Identifier: GPL-3.0-or-later
// Where a section point lies on the solid: at a vertex or on an edge, numbered as the solid numbers them
// (geometry/solid.h).
#pragma once

#include <QtGlobal>

struct Location {
    // A face can join these when a point may lie inside one; every switch over Kind then says what to do.
    enum class Kind { Vertex, Edge };
    Kind kind = Kind::Edge;
    int index = 0; // the vertex or the edge

    static constexpr Location vertex(int v) { return {Kind::Vertex, v}; }
    static constexpr Location edge(int e) { return {Kind::Edge, e}; }
    constexpr bool isVertex() const { return kind == Kind::Vertex; }
    constexpr bool isEdge() const { return kind == Kind::Edge; }
    // The vertex or edge itself, for a caller that has already asked which.
    constexpr int vertexIndex() const { return Q_ASSERT(isVertex()), index; }
    constexpr int edgeIndex() const { return Q_ASSERT(isEdge()), index; }

    friend constexpr bool operator==(const Location&, const Location&) = default;
};
