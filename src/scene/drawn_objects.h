// SPDX-License-Identifier: GPL-3.0-or-later
// What the scene draws, built from the construction in drawing order: construction lines, the solid's edges,
// section segments, then the given and the other section points; in a replay only what the step shows.
#pragma once

#include "geometry/line.h"
#include "geometry/vector.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Construction;
struct ConstructionLine;

struct DrawnLine {
    enum class Kind { Construction, Edge, Section };
    // Owned here; the places point at it, so it stays put while lines are inserted before it.
    std::unique_ptr<Line> line;
    Kind kind;
    bool emphasized; // added by the replayed or emphasized step
};

struct DrawnPoint {
    enum class Kind { Given, Section, Auxiliary };
    Vector3 position;
    Kind kind;
    bool emphasized;
};

class DrawnObjects {
  public:
    void setEdges(std::vector<std::pair<Vector3, Vector3>> edges);
    int edgeCount() const { return int(m_edges.size()); }

    // Replay: the construction as it was after step k (0: the given points alone), what that step added
    // emphasized; nothing: the whole construction.
    void setReplayStep(std::optional<int> step, const Construction& construction);
    std::optional<int> replayStep() const { return m_replayStep; }
    // The last recorded step emphasized over the whole construction, until switched off or another step
    // comes.
    void emphasizeLastStep(bool on, const Construction& construction);
    bool lastStepEmphasized(const Construction& construction) const;
    // The solid's edges drawn emphasized (a face "Nápoveda" points to), by their index.
    void emphasizeEdges(std::vector<int> edges);

    // Whether the objects show the construction as it is now.
    bool upToDate(const Construction& construction) const;
    // Whether the construction only gained lines at the end since the objects were built (a tool's pick), so
    // that appending them keeps everything else as it is.
    bool onlyLinesAppended(const Construction& construction) const;
    // Appends the next construction line after the old ones, before the edges.
    void appendConstructionLine(const ConstructionLine& line);
    // The objects now show this revision of the construction.
    void markSynced(const Construction& construction);
    void rebuild(const Construction& construction);

    // Lines and segments first, in the drawing order.
    // Lines and segments, then points.
    int count() const { return lineCount() + pointCount(); }
    int lineCount() const { return int(m_lines.size()); }
    const DrawnLine& line(int i) const { return m_lines[size_t(i)]; }
    int constructionLineCount() const { return m_constructionLineCount; }
    int pointCount() const { return int(m_points.size()); }
    const DrawnPoint& point(int i) const { return m_points[size_t(i)]; }
    // The points the steps constructed that are no section points: marked and named, never picked as one.
    int auxiliaryPointCount() const { return int(m_auxiliaryPoints.size()); }
    const DrawnPoint& auxiliaryPoint(int k) const { return m_auxiliaryPoints[size_t(k)]; }

  private:
    std::vector<std::pair<Vector3, Vector3>> m_edges;
    bool m_built = false;
    unsigned long long m_syncedRevision = 0;
    std::vector<DrawnLine> m_lines;
    std::vector<DrawnPoint> m_points;
    std::vector<DrawnPoint> m_auxiliaryPoints;
    int m_constructionLineCount = 0; // at the front of m_lines
    std::optional<int> m_replayStep;
    std::optional<int> m_emphasizedStep; // the number of the step whose objects are emphasized
    std::vector<int> m_emphasizedEdges;
};
