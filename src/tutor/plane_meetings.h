// SPDX-License-Identifier: GPL-3.0-or-later
// The planes of the faces, the cutting plane and, where one is chosen, an auxiliary plane: the lines in which
// two of them meet (through two common points, or parallel to a line they are known to be parallel to) and
// the points in which two lines of one plane meet, starting from the solid's edges and the section's points
// and sides. Each line and point remembers how it was found, so that the lines that lead to a new corner of
// the section can be drawn, the construction with the fewest lines first.
#pragma once

#include "tutor/point_grid.h"
#include "tutor/section_view.h"

#include <array>
#include <optional>
#include <vector>

class PlaneMeetings {
  public:
    struct DrawnLine {
        Vector3 a, b;
        SolverStep step;
    };
    struct Corner {
        Vector3 at; // on the plane exactly (SectionView::settled)
        Location where;
        std::vector<DrawnLine> lines; // in the order they are drawn
        SolverStep step;              // what the construction needed most: the one it is told as
        std::vector<Vector3> points;  // where the lines meet on the way, to be named
    };

    // auxiliary: three points of an auxiliary plane (two given points and a point off their line), or nothing
    // for none. throughSpace: a line of the cutting plane also meets the plane of each face, as an auxiliary
    // plane through the line finds (its meeting with the face's plane crosses the line there).
    PlaneMeetings(const SectionView& view, const std::optional<std::array<Vector3, 3>>& auxiliary,
                  bool throughSpace = false);

    // A corner of the section that is no section point yet, found with the fewest lines; nothing when the
    // known lines and points lead to none.
    std::optional<Corner> cheapestNewCorner();

  private:
    using Mask = uint64_t;
    struct Plane {
        Vector3 normal; // unit
        double offset;  // dot(normal, x) for x in the plane
    };
    struct Point {
        Vector3 at;
        Mask planes;
        double cost;
        int lineA = -1, lineB = -1; // the lines that meet here, or -1 for a vertex or a section point
        int pierced = -1;           // for lineB == -1: the plane that line A meets here
    };
    struct LineFact {
        enum class Kind { Edge, Side, Through, Parallel };
        int x, y; // the planes, x < y
        Vector3 a, b;
        double cost;
        Kind kind;
        int p = -1, q = -1; // Through: its points; Parallel: p, the point it runs through; Edge: p, the edge
        int direction = -1; // Parallel: the line it runs parallel to
        bool parallelPlanes = false; // Parallel: because its planes meet a third in parallel planes
    };
    struct Direction {
        double cost;
        int line;
        bool parallelPlanes;
    };

    int pair(int x, int y) const { return x < y ? x * m_planeCount + y : y * m_planeCount + x; }
    Mask membership(Vector3 p) const;
    bool holds(Vector3 p, Mask planes) const;
    void queue(double cost, bool line, int index);
    void offerPoint(Point point);
    void offerLine(LineFact line);
    void offerDirection(int x, int y, Direction direction);
    void settlePoint(int index);
    void settleLine(int index);
    std::optional<Corner> cornerOn(int line) const;
    Corner drawn(const LineFact& line, Vector3 at, Location where) const;
    SolverStep stepOf(const LineFact& line) const;
    // The lines that lead to a fact, each once, in the order they can be drawn.
    struct Collected {
        std::vector<bool> seen; // per settled line
        std::vector<DrawnLine> lines;
        bool pierced; // a line met a face's plane through space
        std::vector<Vector3> points;
    };
    void collect(int line, SolverStep context, Collected& c) const;
    void collectPoint(int point, Collected& c) const;

    const SectionView& m_view;
    std::vector<Plane> m_planes; // the faces, the cutting plane, the auxiliary plane
    int m_planeCount;
    int m_cut;            // the cutting plane's index
    int m_auxiliary = -1; // the auxiliary plane's, if any
    bool m_throughSpace;
    Vector3 m_centre;
    std::vector<Point> m_points;                  // settled
    PointGrid m_pointGrid;                        // the settled points, to tell one found again
    std::vector<LineFact> m_lines;                // settled
    std::vector<int> m_lineOfPair;                // per pair of planes: its settled line, or -1
    std::vector<double> m_cheapestOfferOfPair;    // per pair of planes: its cheapest line offered
    std::vector<std::vector<int>> m_linesInPlane; // per plane: its settled lines, in the order settled
    PointsOnPairs m_pointsOnPair;                 // per pair of planes, the settled points on both
    // The planes once more, coordinate by coordinate, for the test of every plane at once.
    std::array<std::vector<double>, 4> m_planeRows;
    std::vector<std::optional<Direction>> m_directionOfPair;
    std::vector<Point> m_pointOffers;
    std::vector<LineFact> m_lineOffers;
    struct Offer {
        bool line;
        int index;
    };
    // Every cost is a whole number of lines: one queue per cost, each first in, first out (of equal costs the
    // earlier offer is settled first).
    static constexpr int kCostCount = 9;
    std::array<std::vector<Offer>, kCostCount> m_queues;
    std::array<size_t, kCostCount> m_nextOfCost{};
    std::optional<Offer> nextOffer();
};
