// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on worked tasks: which step runs, which points it appends, which sides it draws and joins.
#include "cube_numbering.h"
#include "test_main.h"
#include "solid_kinds.h"
#include "enabled_kinds.h"
#include "metatypes.h"
#include "cube_fixture.h"
#include "construction/step_words.h"
#include "section_oracle.h"
#include "tutor/solver_rules.h"

#include "geometry/line.h"
#include "geometry/school_names.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
// The steps, short for the tables.
constexpr SolverStep kJoin = SolverStep::JoinInFace;
constexpr SolverStep kWholeEdge = SolverStep::WholeEdge;
constexpr SolverStep kParallel = SolverStep::OppositeParallel;
constexpr SolverStep kExtend = SolverStep::ExtendEdge;
constexpr SolverStep kSkew = SolverStep::Skew;

constexpr double kSame = 1e-9; // cube units; computed crossings of exact lines agree far closer

Vector3 V(int v) {
    return Vector3{v & 1 ? 10.0 : -10.0, v & 2 ? 10.0 : -10.0, v & 4 ? 10.0 : -10.0};
}

struct NewPoint {
    Vector3 pos;
    Location location;
};

using Pairs = QList<QPair<int, int>>;

struct Step {
    SolverStep step; // the step that runs
    QList<NewPoint> points;
    Pairs joins; // pairs i < j joined by this step
    bool complete;
};

struct Task {
    std::array<Vector3, 3> points;
    std::array<Location, 3> locations;
};

// What the scene draws: construction lines, red segments, red points.
struct SceneCounts {
    int lines = 0, redSegments = 0, redPoints = 0;
};

SceneCounts count(const Scene& scene) {
    SceneCounts c;
    for (int i = 0; i < scene.objects().lineCount(); ++i) {
        c.redSegments += scene.objects().line(i).kind == DrawnLine::Kind::Section;
        c.lines += scene.objects().line(i).kind == DrawnLine::Kind::Construction;
    }
    for (int i = 0; i < scene.objects().pointCount(); ++i)
        c.redPoints += scene.objects().point(i).kind == DrawnPoint::Kind::Section;
    return c;
}

// The same counted in the construction, which the scene draws.
SceneCounts count(const Construction& c) {
    return {int(c.lines().size()), int(c.sectionSegments().size()), c.sectionPointCount() - c.givenCount()};
}

// The objects each step adds, by its rules: lines, red segments, red points.
SceneCounts added(const Step& step) {
    const int points = int(step.points.size());
    if (step.step == kJoin)
        return {0, 1, 0};
    if (step.step == kWholeEdge)
        return {0, 1, points};
    if (step.step == kParallel)
        return {1, 1, 1};
    if (step.step == kExtend)
        return {3, 1, 1};
    // The skew construction draws the parallel through B, XE, AB and YC, a line a part; the last gives the
    // point.
    return {1, 0, step.step == kSkew ? 1 : 0};
}

// The cube's.
const int kMaxSection = Construction().sectionPointLimit();

Pairs joinedPairs(const Construction& c) {
    Pairs pairs;
    for (int i = 0; i < kMaxSection; ++i)
        for (int j = i + 1; j < kMaxSection; ++j)
            if (c.joined(i, j))
                pairs.append({i, j});
    return pairs;
}

bool symmetric(const Construction& c) {
    for (int i = 0; i < kMaxSection; ++i)
        for (int j = 0; j < kMaxSection; ++j)
            if (c.joined(i, j) != c.joined(j, i))
                return false;
    return true;
}

// A point at a location: the vertex, or the middle of the edge.
SectionPoint pointAt(Location where) {
    if (where.isVertex())
        return {V(where.index), where};
    const Vector3 a = V(kEdgeVertices[where.index][0]), b = V(kEdgeVertices[where.index][1]);
    return {(a + b) * 0.5, where};
}

bool near(Vector3 a, Vector3 b) {
    return distance(a, b) < kSame;
}

// Everything a step may write: the construction, and what the scene draws of it.
struct Record {
    Construction construction;
    int objects;
    bool operator==(const Record&) const = default;
};

Record snapshot(const CubeFixture& f) {
    return {f.construction, f.scene->objects().count()};
}

QByteArray text(Vector3 p) {
    return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z).toUtf8();
}

// Runs the expected steps one solveStep each, then, if stops, one more call that must do nothing.
void runSteps(const Task& task, const QList<Step>& steps, bool stops, bool advice) {
    CubeFixture f;
    Tutor& c = *f.tutor;
    const Construction& record = f.construction;
    f.setTask(task.points, task.locations);
    c.setAdviceMode(advice);
    QVERIFY(c.hasThreePoints());

    for (int s = 0; s < steps.size(); ++s) {
        const Step& step = steps[s];
        const QByteArray where = "step " + QByteArray::number(s + 1);
        const int n = record.sectionPointCount();
        const Pairs joinedBefore = joinedPairs(record);
        const SceneCounts before = count(*f.scene);
        const qsizetype messages = f.text.messages.size();
        const int disabled = f.disableCount;
        const qsizetype texts = f.text.texts.size();

        QVERIFY2(c.solveStep(), where);
        QCOMPARE(record.steps().back().solverStep, step.step);

        if (advice) {
            QCOMPARE(f.text.messages.size(), messages + 1);
            QCOMPARE(f.text.messages.last(), stepWords(record, int(record.steps().size()) - 1));
            QVERIFY(f.text.messages.last().startsWith(stepRuleWords(record, int(record.steps().size()) - 1)));
        } else {
            QCOMPARE(f.text.messages.size(), messages);
        }
        QCOMPARE(record.sectionPointCount(), n + int(step.points.size()));
        for (int k = 0; k < step.points.size(); ++k) {
            const SectionPoint& point = record.sectionPoint(n + k);
            QVERIFY2(near(point.position, step.points[k].pos), where + ": point at " + text(point.position));
            QCOMPARE(point.location, step.points[k].location);
        }
        Pairs joined = joinedPairs(record);
        for (const auto& p : joinedBefore)
            joined.removeOne(p);
        Pairs expected = step.joins;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(joined, expected);
        QVERIFY(symmetric(record));

        const SceneCounts add = added(step);
        const SceneCounts after = count(*f.scene);
        QCOMPARE(after.lines - before.lines, add.lines);
        QCOMPARE(after.redSegments - before.redSegments, add.redSegments);
        QCOMPARE(after.redPoints - before.redPoints, add.redPoints);
        // The scene draws what the construction holds.
        const SceneCounts recorded = count(record);
        QCOMPARE(after.lines, recorded.lines);
        QCOMPARE(after.redSegments, recorded.redSegments);
        QCOMPARE(after.redPoints, recorded.redPoints);

        QCOMPARE(c.sectionComplete(), step.complete);
        QCOMPARE(f.disableCount, disabled + (step.complete ? 1 : 0));
        QCOMPARE(f.text.texts.size(), texts + (step.complete ? 1 : 0));
        if (step.complete)
            QCOMPARE(f.text.texts.last(), SituationText::Complete);
    }
    if (!stops)
        return;

    const int n = record.sectionPointCount();
    const int objects = f.scene->objects().count();
    const Pairs joined = joinedPairs(record);
    const qsizetype messages = f.text.messages.size();
    const int disabled = f.disableCount;
    QVERIFY(!c.solveStep());
    QCOMPARE(record.sectionPointCount(), n);
    QCOMPARE(f.scene->objects().count(), objects);
    QCOMPARE(joinedPairs(record), joined);
    QCOMPARE(f.text.messages.size(), messages);
    // The driver checks completeness after every call, a fruitless one included.
    const bool complete = !steps.isEmpty() && steps.last().complete;
    QCOMPARE(f.disableCount, disabled + (complete ? 1 : 0));
}
} // namespace

using StepFn = const SolverRule*;
const WholeEdgeRule kWholeEdgeRule;
const OppositeParallelRule kOppositeParallelRule;
const ExtendEdgeRule kExtendEdgeRule;
const WholeFaceRule kWholeFaceRule;

Q_DECLARE_METATYPE(Task)
Q_DECLARE_METATYPE(StepFn)
Q_DECLARE_METATYPE(QList<NewPoint>)
Q_DECLARE_METATYPE(QList<Step>)

class tst_Solver : public QObject {
    Q_OBJECT
  private slots:
    void workedTasks_data();
    void workedTasks();
    void wholeFace_data();
    void wholeFace();
    void nearlyParallelSkew();
    void skewInParts_data();
    void skewInParts();
    void drawnPartIsSkipped();
    void wordsReadBack();
    void wordsNameOnEverySolid_data();
    void wordsNameOnEverySolid();
    void wordsNameWhatWasDrawn();
    void sectionComplete_data();
    void sectionComplete();
    void noTaskNoStep();
    void eighthPointNeverWritten_data();
    void eighthPointNeverWritten();
};

void tst_Solver::workedTasks_data() {
    QTest::addColumn<Task>("task");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("stops"); // after the listed steps no step applies

    QTest::newRow("triangle at vertex 0")
        << Task{{Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{-10, -10, 0}},
                {Location::edge(0), Location::edge(1), Location::edge(2)}}
        << QList<Step>{{kJoin, {}, {{0, 1}}, false},
                       {kJoin, {}, {{0, 2}}, false},
                       {kJoin, {}, {{1, 2}}, true}}
        << true;

    // Two points on edge 0 and one on edge 11: the rectangle through both edges.
    QTest::newRow("rectangle through edges 0 and 11")
        << Task{{Vector3{-4, -10, -10}, Vector3{2, -10, -10}, Vector3{0, 10, 10}},
                {Location::edge(0), Location::edge(0), Location::edge(11)}}
        << QList<Step>{{kWholeEdge,
                        {{V(0), Location::vertex(0)}, {V(1), Location::vertex(1)}},
                        {{0, 1}, {0, 3}, {0, 4}, {1, 3}, {1, 4}, {3, 4}},
                        false},
                       // The parallel along edge 11's line meets edge 9 at vertex 6.
                       {kParallel, {{V(6), Location::vertex(6)}}, {{2, 5}}, false},
                       {kWholeEdge, {{V(7), Location::vertex(7)}}, {{2, 6}, {5, 6}}, false},
                       {kJoin, {}, {{3, 5}}, false},
                       {kJoin, {}, {{4, 6}}, true}}
        << true;

    QTest::newRow("whole edge from a given vertex")
        << Task{{V(0), Vector3{0, -10, -10}, Vector3{10, 10, 0}},
                {Location::vertex(0), Location::edge(0), Location::edge(7)}}
        << QList<Step>{{kWholeEdge, {{V(1), Location::vertex(1)}}, {{0, 1}, {0, 3}, {1, 3}}, false},
                       {kJoin, {}, {{2, 3}}, false},
                       {kParallel, {{Vector3{-10, 10, 0}, Location::edge(6)}}, {{0, 4}}, false},
                       {kJoin, {}, {{2, 4}}, true}}
        << true;

    QTest::newRow("parallel in face 5")
        << Task{{Vector3{0, -10, -10}, Vector3{-4, 10, -10}, Vector3{2, 10, 10}},
                {Location::edge(0), Location::edge(5), Location::edge(11)}}
        << QList<Step>{{kJoin, {}, {{0, 1}}, false},
                       {kJoin, {}, {{1, 2}}, false},
                       {kParallel, {{Vector3{6, -10, 10}, Location::edge(8)}}, {{2, 3}}, false},
                       {kJoin, {}, {{0, 3}}, true}}
        << true;

    // The section line of face 5 is edge 9 itself: the parallel meets edge 8 at its end, vertex 4.
    QTest::newRow("parallel along edge 9")
        << Task{{Vector3{0, -10, -10}, Vector3{0, 10, -10}, Vector3{-10, 0, 10}},
                {Location::edge(0), Location::edge(5), Location::edge(9)}}
        << QList<Step>{{kJoin, {}, {{0, 1}}, false},
                       {kParallel, {{V(4), Location::vertex(4)}}, {{2, 3}}, false},
                       {kWholeEdge, {{V(6), Location::vertex(6)}}, {{2, 4}, {3, 4}}, false},
                       {kJoin, {}, {{0, 3}}, false},
                       {kJoin, {}, {{1, 4}}, true}}
        << true;

    // The new point lands 0.005 from vertex 5 and becomes it; from then on vertex 5 is a corner.
    QTest::newRow("parallel 0.005 from vertex 5")
        << Task{{Vector3{0, -10, -10}, Vector3{-4, 10, -10}, Vector3{5.995, 10, 10}},
                {Location::edge(0), Location::edge(5), Location::edge(11)}}
        << QList<Step>{{kJoin, {}, {{0, 1}}, false},
                       {kJoin, {}, {{1, 2}}, false},
                       {kParallel, {{V(5), Location::vertex(5)}}, {{2, 3}}, false},
                       {kJoin, {}, {{0, 3}}, true}}
        << true;

    QTest::newRow("parallel 0.02 from vertex 5")
        << Task{{Vector3{0, -10, -10}, Vector3{-4, 10, -10}, Vector3{5.98, 10, 10}},
                {Location::edge(0), Location::edge(5), Location::edge(11)}}
        << QList<Step>{{kJoin, {}, {{0, 1}}, false},
                       {kJoin, {}, {{1, 2}}, false},
                       {kParallel, {{Vector3{9.98, -10, 10}, Location::edge(8)}}, {{2, 3}}, false},
                       {kJoin, {}, {{0, 3}}, true}}
        << true;

    // Point 0 lies 0.012 from vertex 0 and keeps its edge. The parallel meets edge 6 0.006 from vertex 2,
    // which becomes the corner and shares edge 1 with point 1; but vertex 0, the other end of edge 1,
    // lies 0.005 off the plane: no whole edge is drawn, and point 1 is a corner too. The join (0, 4) runs
    // along the sides (0, 1) and (1, 4); the section is complete with the last, along edge 1.
    QTest::newRow("snapped vertex beside a point of its edge")
        << Task{{Vector3{-9.988, -10, -10}, Vector3{-10, 0, -10}, Vector3{10, -10, 0}},
                {Location::edge(0), Location::edge(1), Location::edge(4)}}
        << QList<Step>{{kJoin, {}, {{0, 1}}, false},
                       {kJoin, {}, {{0, 2}}, false},
                       {kExtend,
                        {{Vector3{10, 10, 2001.2 / 199.88 - 10}, Location::edge(7)}},
                        {{2, 3}},
                        false},
                       {kParallel, {{V(2), Location::vertex(2)}}, {{3, 4}}, false},
                       {kJoin, {}, {{0, 4}}, false},
                       {kJoin, {}, {{1, 4}}, true}}
        << true;

    // The extended edge 3 meets the section line at (10, -20, -10), outside the cube.
    QTest::newRow("pentagon by extending edge 3")
        << Task{{Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{10, 10, 0}},
                {Location::edge(0), Location::edge(1), Location::edge(7)}}
        << QList<Step>{{kJoin, {}, {{0, 1}}, false},
                       {kExtend, {{Vector3{10, -10, -20.0 / 3}, Location::edge(4)}}, {{2, 3}}, false},
                       {kJoin, {}, {{0, 3}}, false},
                       {kParallel, {{Vector3{-10, 10, -20.0 / 3}, Location::edge(6)}}, {{2, 4}}, false},
                       {kJoin, {}, {{1, 4}}, true}}
        << true;

    QTest::newRow("hexagon through a skew triple")
        << Task{{Vector3{0, -10, -10}, Vector3{10, 10, 0}, Vector3{-10, 0, 10}},
                {Location::edge(0), Location::edge(7), Location::edge(9)}}
        << QList<Step>{{SolverStep::SkewParallelInFace, {}, {}, false},
                       {SolverStep::SkewTraceInFacePlane, {}, {}, false},
                       {SolverStep::SkewPointInFacePlane, {}, {}, false},
                       {kSkew, {{Vector3{-10, -10, 0}, Location::edge(2)}}, {}, false},
                       {kJoin, {}, {{0, 3}}, false},
                       {kJoin, {}, {{2, 3}}, false},
                       {kParallel, {{Vector3{0, 10, 10}, Location::edge(11)}}, {{1, 4}}, false},
                       {kJoin, {}, {{2, 4}}, false},
                       {kParallel, {{Vector3{10, 0, -10}, Location::edge(3)}}, {{1, 5}}, false},
                       {kJoin, {}, {{0, 5}}, true}}
        << true;
}

void tst_Solver::workedTasks() {
    QFETCH(Task, task);
    QFETCH(QList<Step>, steps);
    QFETCH(bool, stops);
    for (bool advice : {true, false}) {
        runSteps(task, steps, stops, advice);
        if (QTest::currentTestFailed()) {
            qWarning("with advice mode %s", advice ? "on" : "off");
            return;
        }
    }
}

void tst_Solver::wholeFace_data() {
    QTest::addColumn<Task>("task");
    QTest::addColumn<QList<int>>("appended"); // vertices, in the face's cyclic order

    QTest::newRow("inside three edges of face 0")
        << Task{{Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{10, 0, -10}},
                {Location::edge(0), Location::edge(1), Location::edge(3)}}
        << QList<int>{0, 1, 3, 2};
    QTest::newRow("vertex 0 given") << Task{{V(0), Vector3{10, 0, -10}, Vector3{0, 10, -10}},
                                            {Location::vertex(0), Location::edge(3), Location::edge(5)}}
                                    << QList<int>{1, 3, 2};
    QTest::newRow("face 3 with two vertices given")
        << Task{{V(7), Vector3{10, -10, 4}, V(1)},
                {Location::vertex(7), Location::edge(4), Location::vertex(1)}}
        << QList<int>{3, 5};
}

void tst_Solver::wholeFace() {
    QFETCH(Task, task);
    QFETCH(QList<int>, appended);
    CubeFixture f;
    Tutor& c = *f.tutor;
    const Construction& record = f.construction;
    f.setTask(task.points, task.locations);
    QVERIFY(c.view().inOneFace());
    c.setAdviceMode(true);
    const SceneCounts before = count(*f.scene);

    QVERIFY(c.solveStep());
    QCOMPARE(record.steps().back().solverStep, SolverStep::WholeFace);
    QCOMPARE(record.sectionPointCount(), 3 + int(appended.size()));
    for (int k = 0; k < appended.size(); ++k) {
        QCOMPARE(distance(record.sectionPoint(3 + k).position, V(appended[k])), 0.0);
        QCOMPARE(record.sectionPoint(3 + k).location, Location::vertex(appended[k]));
    }
    const SceneCounts after = count(*f.scene);
    QCOMPARE(after.lines, before.lines);
    QCOMPARE(after.redSegments, before.redSegments + 4);
    QCOMPARE(after.redPoints, before.redPoints + int(appended.size()));
    QCOMPARE(joinedPairs(record).size(), kMaxSection * (kMaxSection - 1) / 2);
    QVERIFY(c.sectionComplete());
    QCOMPARE(f.disableCount, 1);
    QCOMPARE(f.text.texts, QList<SituationText>{SituationText::Complete});
    QCOMPARE(f.text.messages, QStringList{stepWords(record, 0)});

    // Nothing is left to draw; the step still explains the face, and nothing else is tried.
    const int objects = f.scene->objects().count();
    QVERIFY(!c.solveStep());
    QCOMPARE(record.sectionPointCount(), 3 + int(appended.size()));
    QCOMPARE(f.scene->objects().count(), objects);
    QCOMPARE(f.text.messages,
             (QStringList{stepWords(record, 0), solverStepExplanation(SolverStep::WholeFace)}));
}

// "Poraď" names the points, the sides and the faces as the picture does: the midpoints of BF, EF and FG, the
// corner at F cut off.
void tst_Solver::wordsNameWhatWasDrawn() {
    CubeFixture f;
    Tutor& c = *f.tutor;
    f.setTask({Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{-10, -10, 0}}, {0, 1, 2});
    c.setAdviceMode(true);
    while (c.solveStep()) {
    }
    const QString join = QStringLiteral("Spojil som 2 body rezu v jednej stene. Nakreslené: strana rezu ");
    QCOMPARE(f.text.messages, (QStringList{join + QStringLiteral("KL v stene ABFE."),
                                           join + QStringLiteral("KM v stene BCGF."),
                                           join + QStringLiteral("LM v stene EFGH.")}));
    // The replay tells the same words.
    for (int step = 0; step < 3; ++step)
        QCOMPARE(stepWords(f.construction, step), f.text.messages[step]);
}

void tst_Solver::nearlyParallelSkew() {
    // A lies 0.02 from vertex 1, the end of edge 0 away from face G: XE and AB are nearly parallel, so the
    // parallel in b's face gives no point; the projection along the side edges does, and the section ends
    // whole.
    CubeFixture f;
    Tutor& c = *f.tutor;
    f.setTask({Vector3{9.98, -10, -10}, Vector3{10, 10, 0}, Vector3{-10, 0, 10}}, {0, 7, 9});
    for (int part = 0; part < 4 && f.construction.sectionPointCount() == 3; ++part)
        QVERIFY(c.applyRule(SkewRule()));
    QCOMPARE(f.construction.sectionPointCount(), 4);
    const QString error = solveAndCheck(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(c.sectionComplete());
    QVERIFY(f.disableCount > 0); // the tools end with the section
}

void tst_Solver::skewInParts_data() {
    QTest::addColumn<SolidShape>("shape");
    QTest::addColumn<SolverStep>("wayExpected"); // the first part of a way that some of the tasks take
    QTest::newRow("cube") << defaultShape("kocka") << SolverStep::SkewParallelInFace;
    QTest::newRow("cuboid") << defaultShape("kvader") << SolverStep::SkewParallelInFace;
    QTest::newRow("hexagonal prism") << defaultShape("hranol6") << SolverStep::SkewProjectionToBase;
}

// "Poraď" shows the auxiliary plane's construction a part at a time, each told by its own rule; only the last
// part gives the new section point, and the rest of the solution is as before.
void tst_Solver::skewInParts() {
    QFETCH(SolidShape, shape);
    QFETCH(SolverStep, wayExpected);
    const QList<QList<SolverStep>> ways{{SolverStep::SkewParallelInFace, SolverStep::SkewTraceInFacePlane,
                                         SolverStep::SkewPointInFacePlane, SolverStep::Skew},
                                        {SolverStep::SkewProjectionToBase, SolverStep::SkewSecondPlane,
                                         SolverStep::SkewPointAbove, SolverStep::Skew}};
    const EnabledKinds choice(TaskKind::Skew);
    bool wayTaken = false;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        CubeFixture f(shape, 621, 469, seed);
        f.tutor->generator().setTaskKinds(&choice);
        QVERIFY(f.tutor->generator().generateTask());
        f.tutor->setAdviceMode(true);
        const QByteArray where = "seed " + QByteArray::number(seed);
        QStringList told;
        QList<SolverStep> parts;
        while (f.construction.sectionPointCount() == 3 && parts.size() < 4) {
            const int lines = int(f.construction.lines().size());
            QVERIFY2(f.tutor->solveStep(), where);
            const SolverStep part = f.construction.steps().back().solverStep;
            parts << part;
            QVERIFY2(int(f.construction.lines().size()) > lines, where);
            const QString rule = stepRuleWords(f.construction, int(f.construction.steps().size()) - 1);
            QVERIFY2(rule.endsWith(QLatin1Char('.')), qPrintable(rule));
            QVERIFY(f.text.messages.last().startsWith(rule));
            QVERIFY2(!told.contains(rule), qPrintable(rule));
            told << rule;
        }
        QVERIFY2(ways.contains(parts), where);
        // The first line of the cube's way is the parallel to the edge of the first point, named so.
        if (parts.first() == SolverStep::SkewParallelInFace)
            QVERIFY2(f.text.messages[0].contains(QStringLiteral("Nakreslené: rovnobežka s hranou ")),
                     qPrintable(f.text.messages[0]));
        wayTaken = wayTaken || parts.first() == wayExpected;
        // Generated planes may pass within snapping reach of a vertex: the outlines are compared.
        const QString error = solveAndCheck(f, kStepBound, NearMatch::Outline);
        QVERIFY2(error.isEmpty(), qPrintable(where + ": " + error));
    }
    QVERIFY(wayTaken);
}

// A line of the construction that the student drew already is not drawn again: "Poraď" goes on to the next
// part.
void tst_Solver::drawnPartIsSkipped() {
    CubeFixture f;
    Tutor& c = *f.tutor;
    // K on AB (edge 0, along x), L on CG, M on EH: the auxiliary plane holds AB and L, its line in face BCGF
    // is the parallel to AB through L.
    f.setTask({Vector3{0, -10, -10}, Vector3{10, 10, 0}, Vector3{-10, 0, 10}}, {0, 7, 9});
    f.construction.addLine(
        {Vector3{-10, 10, 0}, Vector3{10, 10, 0}, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    c.setAdviceMode(true);
    QVERIFY(c.solveStep());
    QCOMPARE(f.construction.steps().back().solverStep, SolverStep::SkewTraceInFacePlane);
    QCOMPARE(f.construction.lines().size(), size_t(2));
    while (f.construction.sectionPointCount() == 3)
        QVERIFY(c.solveStep());
    QCOMPARE(f.construction.steps().back().solverStep, SolverStep::Skew);
    const QString error = solveAndCheck(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A file keeps a solver step by its name: every step's name reads back as that step, and no two steps share
// one.
void tst_Solver::wordsReadBack() {
    QSet<QString> names;
    for (int s = 0; s <= int(SolverStep::AuxiliaryPlane); ++s) {
        const SolverStep step = SolverStep(s);
        const QString name = solverStepName(step);
        QVERIFY(!name.isEmpty());
        QCOMPARE(solverStepNamed(name), std::optional(step));
        names.insert(name);
    }
    QCOMPARE(names.size(), int(SolverStep::AuxiliaryPlane) + 1);
    QCOMPARE(solverStepNamed(QStringLiteral("JoinInFac")), std::nullopt);
}

void tst_Solver::wordsNameOnEverySolid_data() {
    QTest::addColumn<SolidShape>("shape");
    QTest::addColumn<TaskKind>("kind");
    for (SolidKind solidKind : solidKinds()) {
        const SolidShape shape = SolidShape::defaultOf(solidKind);
        Construction probe(std::make_shared<const Solid>(Solid::make(shape)));
        const uint8_t kinds = Tutor(&probe).generator().availableTaskKinds();
        for (TaskKind kind : kTaskKinds)
            if (kinds & taskKindBit(kind))
                QTest::addRow("%s, kind %d", solidKind->name, int(kind)) << shape << kind;
    }
}

// Each "Poraď" of a solved task is whole sentences, names every new section point with its edge (or vertex)
// and every new side with its ends and face as the picture names them, and the replay tells the same.
void tst_Solver::wordsNameOnEverySolid() {
    QFETCH(SolidShape, shape);
    QFETCH(TaskKind, kind);
    const EnabledKinds choice(kind);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        CubeFixture f(shape, 621, 469, seed);
        f.tutor->generator().setTaskKinds(&choice);
        QVERIFY(f.tutor->generator().generateTask());
        f.tutor->setAdviceMode(true);
        f.text.clear();
        int steps = 0;
        while (steps < kStepBound && f.tutor->solveStep())
            ++steps;
        QVERIFY(f.tutor->sectionComplete());
        const Construction& c = f.construction;
        const QStringList names = sectionPointNames(c);
        QCOMPARE(f.text.messages.size(), qsizetype(c.steps().size()));
        for (int step = 0; step < int(c.steps().size()); ++step) {
            const QString& told = f.text.messages[step];
            QCOMPARE(stepWords(c, step), told);
            QVERIFY2(told.endsWith(QLatin1Char('.')), qPrintable(told));
            const ConstructionStep before = step > 0 ? c.steps()[size_t(step - 1)] : ConstructionStep{};
            const ConstructionStep& now = c.steps()[size_t(step)];
            for (int i = std::max(before.sectionPointCount, 3); i < now.sectionPointCount; ++i) {
                const Location where = c.sectionPoint(i).location;
                const QString point = where.isVertex()
                                          ? QStringLiteral("bod rezu vo vrchole %1")
                                                .arg(vertexName(c.solid(), where.vertexIndex()))
                                          : QStringLiteral("bod rezu %1 na hrane %2")
                                                .arg(names[i], edgeName(c.solid(), where.edgeIndex()));
                QVERIFY2(told.contains(point), qPrintable(told + " / " + point));
            }
            const QRegularExpression side(
                QStringLiteral("strana rezu [A-Z]{2} (v stene [A-Z]{3,}|na hrane [A-Z]{2})"));
            QVERIFY2(told.count(side) == now.segmentCount - before.segmentCount, qPrintable(told));
        }
    }
}

// The first three locations are the given points'; whether they lie in one face is derived from them.
void tst_Solver::sectionComplete_data() {
    QTest::addColumn<QList<Location>>("locations");
    QTest::addColumn<bool>("inOneFace");
    QTest::addColumn<Pairs>("joins");
    QTest::addColumn<bool>("complete");

    const QList<Location> triangle{Location::edge(0), Location::edge(1), Location::edge(2)};
    QTest::newRow("triangle with three sides") << triangle << false << Pairs{{0, 1}, {0, 2}, {1, 2}} << true;
    QTest::newRow("triangle with two sides") << triangle << false << Pairs{{0, 1}, {0, 2}} << false;
    // The triangle that cuts off vertex 0, and three vertices of face 0.
    QTest::newRow("three vertices joined")
        << QList<Location>{Location::vertex(1), Location::vertex(2), Location::vertex(4)} << false
        << Pairs{{0, 1}, {0, 2}, {1, 2}} << true;
    QTest::newRow("three vertices of a face task")
        << QList<Location>{Location::vertex(0), Location::vertex(1), Location::vertex(3)} << true
        << Pairs{{0, 1}, {0, 2}, {1, 2}} << false;
    // Points 0 and 1 lie inside edge 0, whose ends are points 2 and 3: they need no sides.
    const QList<Location> rectangle{Location::edge(0),   Location::edge(0),   Location::vertex(0),
                                    Location::vertex(1), Location::vertex(6), Location::vertex(7)};
    QTest::newRow("rectangle, points inside a whole edge unjoined")
        << rectangle << false << Pairs{{2, 3}, {2, 4}, {3, 5}, {4, 5}} << true;
    QTest::newRow("rectangle missing a side")
        << rectangle << false << Pairs{{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}} << false;
    // A join to a point that does not count is no side.
    QTest::newRow("side to an uncounted point")
        << QList<Location>{Location::edge(0), Location::vertex(0), Location::vertex(1), Location::edge(11)}
        << false << Pairs{{1, 2}, {0, 2}, {1, 3}, {0, 3}} << false;
}

void tst_Solver::sectionComplete() {
    QFETCH(QList<Location>, locations);
    QFETCH(bool, inOneFace);
    QFETCH(Pairs, joins);
    QFETCH(bool, complete);
    CubeFixture f;
    for (int i = 0; i < locations.size(); ++i) {
        if (i < 3)
            f.construction.appendGivenPoint(pointAt(locations[i]));
        else
            f.construction.appendSectionPoint(pointAt(locations[i]));
    }
    QCOMPARE(f.tutor->view().inOneFace(), inOneFace);
    for (const auto& [i, j] : joins)
        f.construction.setJoined(i, j);
    QCOMPARE(f.tutor->sectionComplete(), complete);
}

void tst_Solver::noTaskNoStep() {
    // Three collinear points fix no plane: no step is tried, although two of them share an edge.
    CubeFixture f;
    Tutor& c = *f.tutor;
    f.setTask({V(0), Vector3{0, -10, -10}, V(1)},
              {Location::vertex(0), Location::edge(0), Location::vertex(1)});
    QVERIFY(c.view().pointsCollinear());
    const int objects = f.scene->objects().count();
    const Construction before = f.construction;
    QVERIFY(!c.solveStep());
    QCOMPARE(f.construction.sectionPointCount(), 3);
    QVERIFY(f.construction == before);
    QCOMPARE(f.scene->objects().count(), objects);
}

void tst_Solver::eighthPointNeverWritten_data() {
    QTest::addColumn<Task>("task");
    QTest::addColumn<QList<NewPoint>>("marked"); // recorded by hand, up to seven points
    QTest::addColumn<Pairs>("joins");
    QTest::addColumn<StepFn>("step"); // the step that would append past the seventh point

    // The plane y = z holds edges 0 and 11 wholly; every pair lies on one of them, and each would bring in
    // ends of its edge.
    const Task rectangle{{Vector3{-4, -10, -10}, Vector3{2, -10, -10}, Vector3{0, 10, 10}},
                         {Location::edge(0), Location::edge(0), Location::edge(11)}};
    QTest::newRow("whole edges need both ends") << rectangle
                                                << QList<NewPoint>{{Vector3{-6, 10, 10}, Location::edge(11)},
                                                                   {Vector3{-2, 10, 10}, Location::edge(11)},
                                                                   {Vector3{4, 10, 10}, Location::edge(11)},
                                                                   {Vector3{8, 10, 10}, Location::edge(11)}}
                                                << Pairs{} << StepFn(&kWholeEdgeRule);
    QTest::newRow("whole edge needs one end") << rectangle
                                              << QList<NewPoint>{{V(0), Location::vertex(0)},
                                                                 {Vector3{-6, 10, 10}, Location::edge(11)},
                                                                 {Vector3{4, 10, 10}, Location::edge(11)},
                                                                 {Vector3{8, 10, 10}, Location::edge(11)}}
                                              << Pairs{} << StepFn(&kWholeEdgeRule);
    // Face 5, opposite face 0 of points 0 and 1, holds only point 2: the parallel would cross edge 8.
    QTest::newRow("parallel") << Task{{Vector3{0, -10, -10}, Vector3{-4, 10, -10}, Vector3{2, 10, 10}},
                                      {Location::edge(0), Location::edge(5), Location::edge(11)}}
                              << QList<NewPoint>{{V(0), Location::vertex(0)},
                                                 {V(1), Location::vertex(1)},
                                                 {V(2), Location::vertex(2)},
                                                 {V(3), Location::vertex(3)}}
                              << Pairs{} << StepFn(&kOppositeParallelRule);
    // Edge 3 extended meets the drawn side (0, 1); face 3 holds only point 2: edge 4 would be crossed.
    QTest::newRow("extension") << Task{{Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{10, 10, 0}},
                                       {Location::edge(0), Location::edge(1), Location::edge(7)}}
                               << QList<NewPoint>{{V(0), Location::vertex(0)},
                                                  {V(2), Location::vertex(2)},
                                                  {V(4), Location::vertex(4)},
                                                  {V(6), Location::vertex(6)}}
                               << Pairs{{0, 1}} << StepFn(&kExtendEdgeRule);
    // Two more points on face 0's edges leave room for three of its four corners.
    QTest::newRow("whole face") << Task{{Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{10, 0, -10}},
                                        {Location::edge(0), Location::edge(1), Location::edge(3)}}
                                << QList<NewPoint>{{Vector3{0, 10, -10}, Location::edge(5)},
                                                   {Vector3{5, -10, -10}, Location::edge(0)}}
                                << Pairs{} << StepFn(&kWholeFaceRule);
}

void tst_Solver::eighthPointNeverWritten() {
    QFETCH(Task, task);
    QFETCH(QList<NewPoint>, marked);
    QFETCH(Pairs, joins);
    QFETCH(StepFn, step);
    CubeFixture f;
    Tutor& c = *f.tutor;
    f.setTask(task.points, task.locations);
    for (const NewPoint& p : marked)
        f.construction.appendSectionPoint({p.pos, p.location});
    for (const auto& [i, j] : joins)
        f.construction.setJoined(i, j);
    c.setAdviceMode(true);

    const Record before = snapshot(f);
    QVERIFY(!c.applyRule(*step));
    QVERIFY(snapshot(f) == before);
    QVERIFY(f.text.messages.isEmpty());

    // Whatever else the driver still does, it never writes past the record.
    for (int s = 0; s < 30 && c.solveStep(); ++s)
        QVERIFY(f.construction.sectionPointCount() <= kMaxSection);
    QVERIFY(!c.solveStep());
    QVERIFY(f.construction.sectionPointCount() <= kMaxSection);
}

TOVMAR_TEST_MAIN(tst_Solver)
#include "tst_solver.moc"
