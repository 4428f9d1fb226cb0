// SPDX-License-Identifier: GPL-3.0-or-later
// The cube's numbering written out by hand: vertices, edges, faces and their incidences, which the tests
// compare with what the solid (geometry/solid.h) computes for the cube and use to aim at its edges.
//
// Vertex v is the corner plus the edge length along x, y and z for bits 0, 1 and 2 of v:
//
//          6 --------- 7        z
//         /|          /|        |  y
//        4 --------- 5 |        | /
//        | 2 --------|-3        |/
//        |/          |/         +----- x
//        0 --------- 1
//
// Edges are numbered by their end vertices in ascending order (kEdgeVertices): 0 (0-1), 1 (0-2), 2 (0-4),
// 3 (1-3), 4 (1-5), 5 (2-3), 6 (2-6), 7 (3-7), 8 (4-5), 9 (4-6), 10 (5-7), 11 (6-7); along x: 0, 5, 8, 11,
// along y: 1, 3, 9, 10, along z: 2, 4, 6, 7.
// Faces: 0 z = 0 (bottom), 1 y = 0 (front), 2 x = 0 (left), 3 x = 1 (right), 4 y = 1 (back), 5 z = 1 (top),
// so that face f is opposite face 5 - f.
#pragma once

#include "construction/location.h"
#include "tutor/edge_set.h"

#include <array>
#include <cstdint>

// The cube's edge sets fit in 16 bits.
using CubeEdgeSet = uint16_t;
constexpr CubeEdgeSet kAllEdges = 0x0FFF;

// First vertex (A) and second vertex (B) of each edge.
constexpr std::array<std::array<int, 2>, 12> kEdgeVertices{{
    {0, 1},
    {0, 2},
    {0, 4},
    {1, 3},
    {1, 5},
    {2, 3},
    {2, 6},
    {3, 7},
    {4, 5},
    {4, 6},
    {5, 7},
    {6, 7},
}};

// Edges that share a face with edge e, e itself excluded.
constexpr std::array<CubeEdgeSet, 12> kEdgeNeighbours{
    0x013E, 0x026D, 0x0353, 0x04B3, 0x058D, 0x08CB, 0x0AA6, 0x0C78, 0x0E15, 0x0D46, 0x0B98, 0x07E0,
};

// Face f is opposite face 5 - f.
constexpr std::array<CubeEdgeSet, 6> kFaceEdges{0x002B, 0x0115, 0x0246, 0x0498, 0x08E0, 0x0F00};

// Vertices of each face in cyclic order around it.
constexpr std::array<std::array<uint8_t, 4>, 6> kFaceVertices{{
    {0, 1, 3, 2},
    {0, 1, 5, 4},
    {0, 2, 6, 4},
    {1, 3, 7, 5},
    {2, 3, 7, 6},
    {4, 5, 7, 6},
}};

// The three edges at each vertex.
constexpr std::array<CubeEdgeSet, 8> kVertexEdges{0x0007, 0x0019, 0x0062, 0x00A8,
                                                  0x0304, 0x0510, 0x0A40, 0x0C80};

// The edges through a location: its edge, or the three edges of its vertex.
constexpr CubeEdgeSet edgesAt(Location where) {
    switch (where.kind) {
    case Location::Kind::Vertex:
        return kVertexEdges[where.index];
    case Location::Kind::Edge:
        return CubeEdgeSet(1u << where.index);
    }
    return 0;
}

// Parallel edges bounding one face; rows 0-3 run along x, 4-7 along y, 8-11 along z.
constexpr std::array<std::array<uint8_t, 2>, 12> kParallelPairs{{
    {0, 5},
    {5, 11},
    {11, 8},
    {8, 0},
    {1, 3},
    {3, 10},
    {10, 9},
    {9, 1},
    {2, 4},
    {4, 7},
    {7, 6},
    {6, 2},
}};

// Every triple of pairwise skew edges.
constexpr std::array<std::array<uint8_t, 3>, 8> kSkewTriples{{
    {0, 7, 9},
    {0, 6, 10},
    {1, 4, 11},
    {1, 7, 8},
    {2, 3, 11},
    {2, 5, 10},
    {3, 6, 8},
    {4, 5, 9},
}};

// The tables agree with each other; checked here so that a typo cannot compile.
constexpr bool tablesAgree() {
    for (int v = 0; v < 8; ++v) {
        CubeEdgeSet s = 0;
        for (int e = 0; e < 12; ++e)
            if (kEdgeVertices[e][0] == v || kEdgeVertices[e][1] == v)
                s |= CubeEdgeSet(1u << e);
        if (s != kVertexEdges[v])
            return false;
    }
    for (int e = 0; e < 12; ++e) {
        CubeEdgeSet s = 0;
        for (int f = 0; f < 6; ++f)
            if (hasEdge(kFaceEdges[f], e))
                s |= kFaceEdges[f];
        s &= CubeEdgeSet(~(1u << e));
        if (s != kEdgeNeighbours[e])
            return false;
    }
    for (int f = 0; f < 6; ++f) {
        if (kFaceEdges[f] & kFaceEdges[5 - f])
            return false;
        for (int k = 0; k < 4; ++k) {
            const int a = kFaceVertices[f][k], b = kFaceVertices[f][(k + 1) % 4];
            bool found = false;
            for (int e = 0; e < 12; ++e)
                if (hasEdge(kFaceEdges[f], e) && ((kEdgeVertices[e][0] == a && kEdgeVertices[e][1] == b) ||
                                                  (kEdgeVertices[e][0] == b && kEdgeVertices[e][1] == a)))
                    found = true;
            if (!found)
                return false;
        }
    }
    for (const auto& t : kSkewTriples)
        if (hasEdge(kEdgeNeighbours[t[0]], t[1]) || hasEdge(kEdgeNeighbours[t[1]], t[2]) ||
            hasEdge(kEdgeNeighbours[t[0]], t[2]))
            return false;
    for (const auto& p : kParallelPairs)
        if (!hasEdge(kEdgeNeighbours[p[0]], p[1]))
            return false;
    return true;
}
static_assert(tablesAgree(), "cube topology tables disagree");
