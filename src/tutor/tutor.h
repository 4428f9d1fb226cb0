// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the section on the construction's solid: entry of the given points, the task generator, the
// check of the user's marks and the solver. It changes the construction it is given and nothing else.
#pragma once

#include "construction/construction.h"
#include "geometry/line.h"
#include "tutor/section_view.h"
#include "tutor/solid_tables.h"
#include "tutor/task_kind.h"
#include "scene/pick.h"
#include "scene/section_marker.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct Projection;
class RandomSource;
class SolverRule;
class TextSink;
enum class SituationText;

class Tutor : public SectionMarker {
  public:
    // construction: the record the tutor reads and changes, on its own solid (not owned). The construction
    // may be assigned anew, with another solid, between calls.
    explicit Tutor(Construction* construction);
    ~Tutor() override;

    // The rest of the program, as the cube reaches it; each may be left unset.
    void setTextSink(TextSink* text) { m_text = text; }
    void setRandom(RandomSource* random) { m_random = random; }
    void setTaskKinds(const TaskKindChoice* kinds) { m_taskKinds = kinds; }
    // Called when the section is complete: the tools are no longer needed.
    void setCompletionHandler(std::function<void()> handler) { m_onComplete = std::move(handler); }
    // Called when the user's mark is refused, after the message that says why (a test counts them).
    void setMarkRefusedHandler(std::function<void()> handler) { m_onMarkRefused = std::move(handler); }

    const Construction& construction() const { return *m_construction; }
    const Solid& solid() const { return m_construction->solid(); }
    // The longest edge: the size that the tolerances (geometry/tolerances.h) are fractions of.
    double size() const { return solid().size(); }
    Vector3 vertex(int v) const { return solid().vertex(v); }
    const Segment& edge(int e) const { return tables().edges[size_t(e)]; }
    // The ends of the edges, for the scene to draw.
    std::vector<std::pair<Vector3, Vector3>> edgeEnds() const;

    // Entry of the given points by a click near a vertex or an edge (picture pixels); true when a point was
    // placed or removed.
    bool placePoint(Vector2 click, const Projection& projection);
    // What placePoint would do at this pixel, decided by the same rules without changing anything: the point
    // it would add (Pick::Kind::NewPoint), the given point it would remove (RemovedPoint), or nothing.
    Pick entryPick(Vector2 click, const Projection& projection) const;
    // A random task of a kind enabled in the settings and possible on the solid; false when there is none.
    bool generateTask();
    // A task of this kind for a worksheet: each given point at the midpoint, a third or a quarter of its
    // edge, and the solution still needs the kind's technique. False when the solid cannot have such a task.
    bool generateNiceTask(TaskKind kind);
    // The kinds of task the solid can have (taskKindBit each).
    uint8_t availableTaskKinds() const;

    // Marking by the user (the mark tool).
    bool markPoint(const Crossing& place) override;
    void markSectionPoint(const Crossing& place) override;
    MarkOutcome lastMark() const override { return m_lastMark; }
    Vector3 currentMarkPosition() const override;

    // The solver: performs the first step that applies; explains it when advice mode is on.
    void setAdviceMode(bool on) { m_adviceMode = on; }
    bool solveStep();
    bool sectionComplete() const;

    bool hasThreePoints() const { return view().hasThreePoints(); }
    bool pointsCollinear() const { return view().pointsCollinear(); }
    // The three given points lie in one face.
    bool inOneFace() const { return view().inOneFace(); }
    // The normal of the plane of the three given points: the cross product of two sides, not normalised.
    Vector3 planeNormal() const { return view().planeNormal(); }
    // The edges on which section point p lies: its edge, or the edges of its vertex.
    EdgeSet edgeSetOf(int p) const { return view().edgeSetOf(p); }
    // The edges through a location: its edge, or the edges of its vertex.
    EdgeSet edgesAt(Location where) const { return view().edgesAt(where); }
    EdgeSet faceEdges(int f) const { return tables().faceEdges[size_t(f)]; }
    // The edges that share a face with edge e, e itself excluded.
    EdgeSet edgeNeighbours(int e) const { return tables().edgeNeighbours[size_t(e)]; }
    // The highest edge that holds every listed section point, or -1.
    int commonEdge(std::initializer_list<int> points) const { return view().commonEdge(points); }
    bool pointOnFace(int p, int f) const { return view().pointOnFace(p, f); }
    // The lowest face that holds every listed section point, or -1.
    int commonFace(std::initializer_list<int> points) const { return view().commonFace(points); }

    // One rule of the solver on its own, as solveStep would take it (without advice or completion).
    bool applyRule(const SolverRule& rule);

  private:
    // The solid's incidences, made again when the construction's solid changes.
    const SolidTables& tables() const;
    SectionView view() const { return SectionView(*m_construction, tables()); }

    Vector3 position(int i) const { return m_construction->sectionPoint(i).position; }
    Location location(int i) const { return m_construction->sectionPoint(i).location; }
    int sectionCount() const { return m_construction->sectionPointCount(); }
    bool joined(int i, int j) const { return m_construction->joined(i, j); }

    void addGivenOnEdge(int e);
    void addGivenAtNiceRatio(int e);
    // The program's cube, whose tasks come from its fixed tables.
    bool isProgramCube() const;
    std::vector<std::array<int, 3>> skewTriples() const;
    std::array<int, 3> candidateEdges(TaskKind kind) const;
    // nice: the points at nice ratios of their edges (addGivenAtNiceRatio), else anywhere on them.
    bool generateSolidTask(TaskKind kind, bool nice);
    void generateJoinTask();
    void generateParallelTask();
    void generateSkewTask();
    void generateExtendTask();

    // placePoint's decision: add point, remove given point `removed`, or neither.
    struct PointEntry {
        enum class Action { None, Add, Remove };
        Action action = Action::None;
        SectionPoint point; // Add
        int removed = -1;   // Remove
    };
    PointEntry pointEntry(Vector2 click, const Projection& projection) const;
    void snapToVertices(int first);
    SectionPoint snappedGiven(SectionPoint point) const;
    // Records a section point; returns its index.
    int appendSectionPoint(Vector3 x, Location location);
    void showText(SituationText text);
    void message(const QString& text);
    // The message that refuses a mark, and the handler told of it.
    void refuseMark(const QString& text);
    void completeIfDone();

    Construction* m_construction;
    mutable std::shared_ptr<const SolidTables> m_tables;
    bool m_adviceMode = false;
    TextSink* m_text = nullptr;
    RandomSource* m_random = nullptr;
    const TaskKindChoice* m_taskKinds = nullptr;
    MarkOutcome m_lastMark;
    std::function<void()> m_onComplete;
    std::function<void()> m_onMarkRefused;
};
