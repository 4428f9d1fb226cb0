// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise as the user sees it, as one value: the solid, the given points, the construction lines with
// how each was made, the section points and segments, which section points are joined, and the current mark.
#pragma once

#include "construction/location.h"
#include "construction/solver_step.h"
#include "geometry/solid.h"
#include "geometry/vector.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

struct SectionPoint {
    Vector3 position;
    Location location;
    friend bool operator==(const SectionPoint&, const SectionPoint&) = default;
};

// A line that a construction line was drawn parallel to.
struct LineReference {
    enum class Kind { ConstructionLine, Edge, SectionSegment };
    Kind kind = Kind::ConstructionLine;
    int index = 0; // among the lines of that kind
    friend bool operator==(const LineReference&, const LineReference&) = default;
};

struct ConstructionLine {
    enum class Origin { ThroughTwoPlaces, Parallel, SolverStep };
    Vector3 a, b;
    Origin origin = Origin::ThroughTwoPlaces;
    LineReference parallelTo;                      // for Origin::Parallel
    SolverStep solverStep = SolverStep::WholeFace; // for Origin::SolverStep: the step that drew it
    friend bool operator==(const ConstructionLine&, const ConstructionLine&) = default;
};

struct SectionSegment {
    Vector3 a, b;
    // The face the step drew it in (a side along an edge lies in two); -1 where none was told: a side along
    // a whole edge, a student's mark, a file that kept no face.
    int face = -1;
    friend bool operator==(const SectionSegment&, const SectionSegment&) = default;
};

// One step of the construction as the replay shows it: what it drew is told by the totals after it.
struct ConstructionStep {
    enum class Kind { Line, Parallel, Mark, Solver };
    Kind kind = Kind::Line;
    SolverStep solverStep = SolverStep::WholeFace; // for Kind::Solver
    QString userSentence; // for the user's own steps: what was done; a solver step's words come from its kind
    int lineCount = 0;
    int sectionPointCount = 0;
    int segmentCount = 0;
    int auxiliaryPointCount = 0;
    friend bool operator==(const ConstructionStep&, const ConstructionStep&) = default;
};

// What the step did and why, for the instruction window, on a solid of this kind, in the user's language.
QString stepExplanation(const ConstructionStep& step, SolidKind kind = {});

class Construction {
  public:
    // Room for the section points of any solid; the solid's own limit is sectionPointLimit().
    // A file's own solid of at most 30 vertices and 64 edges has at most 36 faces, and so 37 section points.
    static constexpr int kSectionPointCapacity = 40;
    static constexpr int kMaxGivenPoints = 3;

    // On the program's cube.
    Construction();
    // solid: a valid solid, shared by the copies of this construction.
    explicit Construction(std::shared_ptr<const Solid> solid);

    const Solid& solid() const { return *m_solid; }
    const std::shared_ptr<const Solid>& sharedSolid() const { return m_solid; }
    // The kind the words name: a solid of no school kind is spoken of as a solid.
    SolidKind solidKind() const { return m_solid->kind(); }
    // The most section points this construction records.
    int sectionPointLimit() const { return m_sectionPointLimit; }

    // The first givenCount() section points are the given points.
    int givenCount() const { return m_givenCount; }
    int sectionPointCount() const { return int(m_sectionPoints.size()); }
    const SectionPoint& sectionPoint(int i) const { return m_sectionPoints[i]; }
    const std::vector<SectionPoint>& sectionPoints() const { return m_sectionPoints; }
    const std::vector<ConstructionLine>& lines() const { return m_lines; }
    const std::vector<SectionSegment>& sectionSegments() const { return m_sectionSegments; }
    // The points the solver's steps constructed that are no section points (where an extended edge meets a
    // side's line, a point of an auxiliary plane), in the order found: named and marked as the section's.
    const std::vector<Vector3>& auxiliaryPoints() const { return m_auxiliaryPoints; }
    bool joined(int i, int j) const { return m_joined[i][j]; }
    // The steps after the given points, in order.
    const std::vector<ConstructionStep>& steps() const { return m_steps; }
    int currentMark() const { return m_currentMark; }

    // Given points may be added only while no other section point is recorded; each returns the new index.
    int appendGivenPoint(SectionPoint point);
    // The last given point takes the removed one's slot.
    void removeGivenPoint(int i);
    void removeAllGivenPoints();
    // At most sectionPointLimit().
    int appendSectionPoint(SectionPoint point);
    void moveSectionPoint(int i, SectionPoint point);
    void addLine(ConstructionLine line);
    void addSectionSegment(SectionSegment segment);
    void appendAuxiliaryPoint(Vector3 point);
    void setJoined(int i, int j);
    void setCurrentMark(int i);
    // Every pair of slots, used or not, counts as joined: nothing is left to join.
    void joinAll();
    // Records what has been drawn since the previous step as one step: the user's, with its sentence, or the
    // solver's.
    void recordStep(ConstructionStep::Kind kind, const QString& sentence);
    void recordSolverStep(SolverStep step);
    // For a reader that has checked the steps against the construction.
    void setSteps(std::vector<ConstructionStep> steps);

    // A stamp that every change renews, unique across all constructions of the run, so that a view of a
    // construction (also of one assigned anew) can tell whether it is still current. Not part of the value.
    unsigned long long revision() const { return m_revision; }

    friend bool operator==(const Construction& a, const Construction& b) {
        return (a.m_solid == b.m_solid || *a.m_solid == *b.m_solid) && a.m_givenCount == b.m_givenCount &&
               a.m_sectionPoints == b.m_sectionPoints && a.m_lines == b.m_lines &&
               a.m_sectionSegments == b.m_sectionSegments && a.m_auxiliaryPoints == b.m_auxiliaryPoints &&
               a.m_joined == b.m_joined && a.m_currentMark == b.m_currentMark && a.m_steps == b.m_steps;
    }

  private:
    void changed();

    std::shared_ptr<const Solid> m_solid;
    int m_sectionPointLimit = 0;
    int m_givenCount = 0;
    std::vector<SectionPoint> m_sectionPoints;
    std::vector<ConstructionLine> m_lines;
    std::vector<SectionSegment> m_sectionSegments;
    std::vector<Vector3> m_auxiliaryPoints;
    std::array<std::array<bool, kSectionPointCapacity>, kSectionPointCapacity> m_joined{};
    int m_currentMark = 0;
    std::vector<ConstructionStep> m_steps;
    unsigned long long m_revision = 0;
};
