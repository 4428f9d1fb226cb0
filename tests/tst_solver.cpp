// The solver on worked tasks: which step runs, which points it appends, which sides it draws and joins.
#include "cube_fixture.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"

#include <QtTest>

namespace {
// Each step's explanation names the step that ran.
const QString kJoin = QStringLiteral("Spojil som 2 body rezu v jednej stene");
const QString kWholeFace =
    QStringLiteral("3 body rezu sú v jednej stene, teda rez kocky je presne táto stena");
const QString kWholeEdge = QStringLiteral("2 body rezu sú na hrane, teda táto hrana patrí rezu celá");
const QString kParallel = QStringLiteral(
    "Ďalšiu úsečku rezu som dostal tak, že som už urobil rovnobežku s rezom v protiľahlej stene");
const QString kExtend =
    QStringLiteral("Niekedy treba predĺžiť hranu kocky a úsečku patriacu rezu, čím sa získa "
                   "ďalší bod rezu (mimo kocky). Ten už stačí spojiť s iným bodom.");
const QString kSkew =
    QStringLiteral("Keď žiadne 2 zadané body roviny nie sú v tej istej stene kocky, treba to "
                   "riešiť pomerne zložitým postupom, ktorý som práve ukázal. Pokračovanie je "
                   "už ľahšie.");

constexpr double kSame = 1e-9; // cube units; computed crossings of exact lines agree far closer

T3DVektor V(int v) {
    return Vektor3(v & 1 ? 10 : -10, v & 2 ? 10 : -10, v & 4 ? 10 : -10);
}
int AtVertex(int v) {
    return -1 - v;
}

struct TNewPoint {
    T3DVektor Pos;
    int Code;
};

using TPairs = QList<QPair<int, int>>;

struct TStep {
    QString Text; // the explanation, which tells the step
    QList<TNewPoint> Points;
    TPairs Joins; // pairs i < j joined by this step
    bool Complete;
};

struct TTask {
    std::array<T3DVektor, 3> Points;
    std::array<int, 3> Codes;
};

// What the scene holds: construction lines, red segments, red points.
struct TSceneCounts {
    int Lines = 0, RedSegments = 0, RedPoints = 0;
};

TSceneCounts Count(const t3dmain& scene) {
    TSceneCounts c;
    for (int i = 0; i < scene.ObjectCount; ++i) {
        const T3DObject* o = scene.Objects[i].get();
        if (auto* s = dynamic_cast<const TUsecka*>(o))
            c.RedSegments += s->Kind == TUsecka::kSection;
        else if (dynamic_cast<const TPriamka*>(o))
            ++c.Lines;
        else if (auto* b = dynamic_cast<const TBod*>(o))
            c.RedPoints += b->Kind == TBod::kSection;
    }
    return c;
}

// The objects each step adds, by its rules: lines, red segments, red points.
TSceneCounts Added(const TStep& step) {
    const int points = int(step.Points.size());
    if (step.Text == kJoin)
        return {0, 1, 0};
    if (step.Text == kWholeEdge)
        return {0, 1, points};
    if (step.Text == kParallel)
        return {1, 1, 1};
    if (step.Text == kExtend)
        return {3, 1, 1};
    return {4, 0, 1}; // the skew construction leaves P, Q, R and S
}

TPairs JoinedPairs(const TKocka& c) {
    TPairs pairs;
    for (int i = 0; i < TKocka::kMaxSection; ++i)
        for (int j = i + 1; j < TKocka::kMaxSection; ++j)
            if (c.Joined[i][j])
                pairs.append({i, j});
    return pairs;
}

bool Symmetric(const TKocka& c) {
    for (int i = 0; i < TKocka::kMaxSection; ++i)
        for (int j = 0; j < TKocka::kMaxSection; ++j)
            if (c.Joined[i][j] != c.Joined[j][i])
                return false;
    return true;
}

bool Near(T3DVektor a, T3DVektor b) {
    return Dist3(a, b) < kSame;
}

// Everything a step may write: the section record and the scene's objects.
struct TRecord {
    int Count;
    std::array<T3DVektor, TKocka::kMaxSection> Pos;
    std::array<int, TKocka::kMaxSection> Codes;
    TPairs Joined;
    std::vector<const T3DObject*> Objects;

    bool operator==(const TRecord& o) const {
        if (Count != o.Count || Codes != o.Codes || Joined != o.Joined || Objects != o.Objects)
            return false;
        for (int i = 0; i < TKocka::kMaxSection; ++i)
            if (Dist3(Pos[i], o.Pos[i]) != 0)
                return false;
        return true;
    }
};

TRecord Snapshot(const TCubeFixture& f) {
    const TKocka& c = *f.Cube;
    TRecord r{c.SectionCount, c.SectionPos, c.SectionEdge, JoinedPairs(c), {}};
    for (int i = 0; i < f.Scene->ObjectCount; ++i)
        r.Objects.push_back(f.Scene->Objects[i].get());
    return r;
}

QByteArray Text(T3DVektor p) {
    return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z).toUtf8();
}

// Runs the expected steps one SolveStep each, then, if stops, one more call that must do nothing.
void RunSteps(const TTask& task, const QList<TStep>& steps, bool stops, bool advice) {
    TCubeFixture f;
    TKocka& c = *f.Cube;
    f.SetTask(task.Points, task.Codes);
    c.AdviceMode = advice;
    QVERIFY(c.HasThreePoints());

    for (int s = 0; s < steps.size(); ++s) {
        const TStep& step = steps[s];
        const QByteArray where = "step " + QByteArray::number(s + 1);
        const int n = c.SectionCount;
        const TPairs joinedBefore = JoinedPairs(c);
        const TSceneCounts before = Count(*f.Scene);
        const qsizetype messages = f.Text.Messages.size();
        const int disabled = f.DisableCount;
        const qsizetype texts = f.Text.Texts.size();

        QVERIFY2(c.SolveStep(), where);

        if (advice) {
            QCOMPARE(f.Text.Messages.size(), messages + 1);
            QCOMPARE(f.Text.Messages.last(), step.Text);
        } else {
            QCOMPARE(f.Text.Messages.size(), messages);
        }
        QCOMPARE(c.SectionCount, n + int(step.Points.size()));
        for (int k = 0; k < step.Points.size(); ++k) {
            QVERIFY2(Near(c.SectionPos[n + k], step.Points[k].Pos),
                     where + ": point at " + Text(c.SectionPos[n + k]));
            QCOMPARE(c.SectionEdge[n + k], step.Points[k].Code);
        }
        TPairs joined = JoinedPairs(c);
        for (const auto& p : joinedBefore)
            joined.removeOne(p);
        TPairs expected = step.Joins;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(joined, expected);
        QVERIFY(Symmetric(c));

        const TSceneCounts add = Added(step);
        const TSceneCounts after = Count(*f.Scene);
        QCOMPARE(after.Lines - before.Lines, add.Lines);
        QCOMPARE(after.RedSegments - before.RedSegments, add.RedSegments);
        QCOMPARE(after.RedPoints - before.RedPoints, add.RedPoints);

        QCOMPARE(c.SectionComplete(), step.Complete);
        QCOMPARE(f.DisableCount, disabled + (step.Complete ? 1 : 0));
        QCOMPARE(f.Text.Texts.size(), texts + (step.Complete ? 1 : 0));
        if (step.Complete)
            QCOMPARE(f.Text.Texts.last(), 8);
    }
    if (!stops)
        return;

    const int n = c.SectionCount;
    const int objects = f.Scene->ObjectCount;
    const TPairs joined = JoinedPairs(c);
    const qsizetype messages = f.Text.Messages.size();
    const int disabled = f.DisableCount;
    QVERIFY(!c.SolveStep());
    QCOMPARE(c.SectionCount, n);
    QCOMPARE(f.Scene->ObjectCount, objects);
    QCOMPARE(JoinedPairs(c), joined);
    QCOMPARE(f.Text.Messages.size(), messages);
    // The driver checks completeness after every call, a fruitless one included.
    const bool complete = !steps.isEmpty() && steps.last().Complete;
    QCOMPARE(f.DisableCount, disabled + (complete ? 1 : 0));
}
} // namespace

using TStepFn = bool (TKocka::*)();

Q_DECLARE_METATYPE(TTask)
Q_DECLARE_METATYPE(TStepFn)
Q_DECLARE_METATYPE(QList<TNewPoint>)
Q_DECLARE_METATYPE(QList<TStep>)

class tst_Solver : public QObject {
    Q_OBJECT
  private slots:
    void workedTasks_data();
    void workedTasks();
    void wholeFace_data();
    void wholeFace();
    void nearlyParallelSkew();
    void sectionComplete_data();
    void sectionComplete();
    void noTaskNoStep();
    void eighthPointNeverWritten_data();
    void eighthPointNeverWritten();
};

void tst_Solver::workedTasks_data() {
    QTest::addColumn<TTask>("task");
    QTest::addColumn<QList<TStep>>("steps");
    QTest::addColumn<bool>("stops"); // after the listed steps no step applies

    QTest::newRow("triangle at vertex 0")
        << TTask{{Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(-10, -10, 0)}, {0, 1, 2}}
        << QList<TStep>{{kJoin, {}, {{0, 1}}, false},
                        {kJoin, {}, {{0, 2}}, false},
                        {kJoin, {}, {{1, 2}}, true}}
        << true;

    // Two points on edge 0 and one on edge 11: the rectangle through both edges.
    QTest::newRow("rectangle through edges 0 and 11")
        << TTask{{Vektor3(-4, -10, -10), Vektor3(2, -10, -10), Vektor3(0, 10, 10)}, {0, 0, 11}}
        << QList<TStep>{{kWholeEdge,
                         {{V(0), AtVertex(0)}, {V(1), AtVertex(1)}},
                         {{0, 1}, {0, 3}, {0, 4}, {1, 3}, {1, 4}, {3, 4}},
                         false},
                        // The parallel along edge 11's line meets edge 9 at vertex 6.
                        {kParallel, {{V(6), AtVertex(6)}}, {{2, 5}}, false},
                        {kWholeEdge, {{V(7), AtVertex(7)}}, {{2, 6}, {5, 6}}, false},
                        {kJoin, {}, {{3, 5}}, false},
                        {kJoin, {}, {{4, 6}}, true}}
        << true;

    QTest::newRow("whole edge from a given vertex")
        << TTask{{V(0), Vektor3(0, -10, -10), Vektor3(10, 10, 0)}, {AtVertex(0), 0, 7}}
        << QList<TStep>{{kWholeEdge, {{V(1), AtVertex(1)}}, {{0, 1}, {0, 3}, {1, 3}}, false},
                        {kJoin, {}, {{2, 3}}, false},
                        {kParallel, {{Vektor3(-10, 10, 0), 6}}, {{0, 4}}, false},
                        {kJoin, {}, {{2, 4}}, true}}
        << true;

    QTest::newRow("parallel in face 5")
        << TTask{{Vektor3(0, -10, -10), Vektor3(-4, 10, -10), Vektor3(2, 10, 10)}, {0, 5, 11}}
        << QList<TStep>{{kJoin, {}, {{0, 1}}, false},
                        {kJoin, {}, {{1, 2}}, false},
                        {kParallel, {{Vektor3(6, -10, 10), 8}}, {{2, 3}}, false},
                        {kJoin, {}, {{0, 3}}, true}}
        << true;

    // The section line of face 5 is edge 9 itself: the parallel meets edge 8 at its end, vertex 4.
    QTest::newRow("parallel along edge 9")
        << TTask{{Vektor3(0, -10, -10), Vektor3(0, 10, -10), Vektor3(-10, 0, 10)}, {0, 5, 9}}
        << QList<TStep>{{kJoin, {}, {{0, 1}}, false},
                        {kParallel, {{V(4), AtVertex(4)}}, {{2, 3}}, false},
                        {kWholeEdge, {{V(6), AtVertex(6)}}, {{2, 4}, {3, 4}}, false},
                        {kJoin, {}, {{0, 3}}, false},
                        {kJoin, {}, {{1, 4}}, true}}
        << true;

    // The new point lands 0.005 from vertex 5 and becomes it; from then on vertex 5 is a corner.
    QTest::newRow("parallel 0.005 from vertex 5")
        << TTask{{Vektor3(0, -10, -10), Vektor3(-4, 10, -10), Vektor3(5.995, 10, 10)}, {0, 5, 11}}
        << QList<TStep>{{kJoin, {}, {{0, 1}}, false},
                        {kJoin, {}, {{1, 2}}, false},
                        {kParallel, {{V(5), AtVertex(5)}}, {{2, 3}}, false},
                        {kJoin, {}, {{0, 3}}, true}}
        << true;

    QTest::newRow("parallel 0.02 from vertex 5")
        << TTask{{Vektor3(0, -10, -10), Vektor3(-4, 10, -10), Vektor3(5.98, 10, 10)}, {0, 5, 11}}
        << QList<TStep>{{kJoin, {}, {{0, 1}}, false},
                        {kJoin, {}, {{1, 2}}, false},
                        {kParallel, {{Vektor3(9.98, -10, 10), 8}}, {{2, 3}}, false},
                        {kJoin, {}, {{0, 3}}, true}}
        << true;

    // Point 0 lies 0.012 from vertex 0 and keeps its edge. The parallel meets edge 6 0.006 from vertex 2,
    // which becomes the corner and shares edge 1 with point 1; but vertex 0, the other end of edge 1,
    // lies 0.005 off the plane: no whole edge is drawn. The last join runs along the side (0, 4).
    QTest::newRow("snapped vertex beside a point of its edge")
        << TTask{{Vektor3(-9.988, -10, -10), Vektor3(-10, 0, -10), Vektor3(10, -10, 0)}, {0, 1, 4}}
        << QList<TStep>{{kJoin, {}, {{0, 1}}, false},
                        {kJoin, {}, {{0, 2}}, false},
                        {kExtend, {{Vektor3(10, 10, 2001.2 / 199.88 - 10), 7}}, {{2, 3}}, false},
                        {kParallel, {{V(2), AtVertex(2)}}, {{3, 4}}, false},
                        {kJoin, {}, {{0, 4}}, true},
                        {kJoin, {}, {{1, 4}}, true}}
        << true;

    // The extended edge 3 meets the section line at (10, -20, -10), outside the cube.
    QTest::newRow("pentagon by extending edge 3")
        << TTask{{Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(10, 10, 0)}, {0, 1, 7}}
        << QList<TStep>{{kJoin, {}, {{0, 1}}, false},
                        {kExtend, {{Vektor3(10, -10, -20.0 / 3), 4}}, {{2, 3}}, false},
                        {kJoin, {}, {{0, 3}}, false},
                        {kParallel, {{Vektor3(-10, 10, -20.0 / 3), 6}}, {{2, 4}}, false},
                        {kJoin, {}, {{1, 4}}, true}}
        << true;

    QTest::newRow("hexagon through a skew triple")
        << TTask{{Vektor3(0, -10, -10), Vektor3(10, 10, 0), Vektor3(-10, 0, 10)}, {0, 7, 9}}
        << QList<TStep>{{kSkew, {{Vektor3(-10, -10, 0), 2}}, {}, false},
                        {kJoin, {}, {{0, 3}}, false},
                        {kJoin, {}, {{2, 3}}, false},
                        {kParallel, {{Vektor3(0, 10, 10), 11}}, {{1, 4}}, false},
                        {kJoin, {}, {{2, 4}}, false},
                        {kParallel, {{Vektor3(10, 0, -10), 3}}, {{1, 5}}, false},
                        {kJoin, {}, {{0, 5}}, true}}
        << true;
}

void tst_Solver::workedTasks() {
    QFETCH(TTask, task);
    QFETCH(QList<TStep>, steps);
    QFETCH(bool, stops);
    for (bool advice : {true, false}) {
        RunSteps(task, steps, stops, advice);
        if (QTest::currentTestFailed()) {
            qWarning("with AdviceMode %s", advice ? "on" : "off");
            return;
        }
    }
}

void tst_Solver::wholeFace_data() {
    QTest::addColumn<TTask>("task");
    QTest::addColumn<QList<int>>("appended"); // vertices, in the face's cyclic order

    QTest::newRow("inside three edges of face 0")
        << TTask{{Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(10, 0, -10)}, {0, 1, 3}}
        << QList<int>{0, 1, 3, 2};
    QTest::newRow("vertex 0 given") << TTask{{V(0), Vektor3(10, 0, -10), Vektor3(0, 10, -10)},
                                             {AtVertex(0), 3, 5}}
                                    << QList<int>{1, 3, 2};
    QTest::newRow("face 3 with two vertices given")
        << TTask{{V(7), Vektor3(10, -10, 4), V(1)}, {AtVertex(7), 4, AtVertex(1)}} << QList<int>{3, 5};
}

void tst_Solver::wholeFace() {
    QFETCH(TTask, task);
    QFETCH(QList<int>, appended);
    TCubeFixture f;
    TKocka& c = *f.Cube;
    f.SetTask(task.Points, task.Codes);
    QVERIFY(c.InOneFace);
    c.AdviceMode = true;
    const TSceneCounts before = Count(*f.Scene);

    QVERIFY(c.SolveStep());
    QCOMPARE(c.SectionCount, 3 + int(appended.size()));
    for (int k = 0; k < appended.size(); ++k) {
        QCOMPARE(Dist3(c.SectionPos[3 + k], V(appended[k])), 0.0);
        QCOMPARE(c.SectionEdge[3 + k], AtVertex(appended[k]));
    }
    const TSceneCounts after = Count(*f.Scene);
    QCOMPARE(after.Lines, before.Lines);
    QCOMPARE(after.RedSegments, before.RedSegments + 4);
    QCOMPARE(after.RedPoints, before.RedPoints + int(appended.size()));
    QCOMPARE(JoinedPairs(c).size(), TKocka::kMaxSection * (TKocka::kMaxSection - 1) / 2);
    QVERIFY(c.SectionComplete());
    QCOMPARE(f.DisableCount, 1);
    QCOMPARE(f.Text.Texts, QList<int>{8});
    QCOMPARE(f.Text.Messages, QStringList{kWholeFace});

    // Nothing is left to draw; the step still explains the face, and nothing else is tried.
    const int objects = f.Scene->ObjectCount;
    QVERIFY(!c.SolveStep());
    QCOMPARE(c.SectionCount, 3 + int(appended.size()));
    QCOMPARE(f.Scene->ObjectCount, objects);
    QCOMPARE(f.Text.Messages, (QStringList{kWholeFace, kWholeFace}));
}

void tst_Solver::nearlyParallelSkew() {
    // A lies 0.02 from vertex 1, the end of edge 0 away from face G: Q and R are nearly parallel.
    TCubeFixture f;
    TKocka& c = *f.Cube;
    f.SetTask({Vektor3(9.98, -10, -10), Vektor3(10, 10, 0), Vektor3(-10, 0, 10)}, {0, 7, 9});
    c.AdviceMode = true;
    const TRecord before = Snapshot(f);

    QVERIFY(!c.StepSkew());
    QVERIFY(Snapshot(f) == before);
    QVERIFY(!c.SolveStep());
    QVERIFY(Snapshot(f) == before);
    QVERIFY(f.Text.Messages.isEmpty());
    QVERIFY(!c.SectionComplete());
    QCOMPARE(f.DisableCount, 0);
}

void tst_Solver::sectionComplete_data() {
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("inOneFace");
    QTest::addColumn<TPairs>("joins");
    QTest::addColumn<bool>("complete");

    const QList<int> triangle{0, 1, 2};
    QTest::newRow("triangle with three sides") << triangle << false << TPairs{{0, 1}, {0, 2}, {1, 2}} << true;
    QTest::newRow("triangle with two sides") << triangle << false << TPairs{{0, 1}, {0, 2}} << false;
    const QList<int> corners{AtVertex(0), AtVertex(1), AtVertex(3)};
    QTest::newRow("three vertices joined") << corners << false << TPairs{{0, 1}, {0, 2}, {1, 2}} << true;
    QTest::newRow("three vertices of a face task")
        << corners << true << TPairs{{0, 1}, {0, 2}, {1, 2}} << false;
    // Points 0 and 1 lie inside edge 0, whose ends are points 2 and 3: they need no sides.
    const QList<int> rectangle{0, 0, AtVertex(0), AtVertex(1), AtVertex(6), AtVertex(7)};
    QTest::newRow("rectangle, points inside a whole edge unjoined")
        << rectangle << false << TPairs{{2, 3}, {2, 4}, {3, 5}, {4, 5}} << true;
    QTest::newRow("rectangle missing a side")
        << rectangle << false << TPairs{{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}} << false;
    // A join to a point that does not count is no side.
    QTest::newRow("side to an uncounted point") << QList<int>{0, AtVertex(0), AtVertex(1), 11} << false
                                                << TPairs{{1, 2}, {0, 2}, {1, 3}, {0, 3}} << false;
}

void tst_Solver::sectionComplete() {
    QFETCH(QList<int>, codes);
    QFETCH(bool, inOneFace);
    QFETCH(TPairs, joins);
    QFETCH(bool, complete);
    TCubeFixture f;
    TKocka& c = *f.Cube;
    c.SectionCount = int(codes.size());
    for (int i = 0; i < codes.size(); ++i)
        c.SectionEdge[i] = codes[i];
    c.InOneFace = inOneFace;
    for (const auto& [i, j] : joins)
        c.Joined[i][j] = c.Joined[j][i] = true;
    QCOMPARE(c.SectionComplete(), complete);
}

void tst_Solver::noTaskNoStep() {
    // Three collinear points fix no plane: no step is tried, although two of them share an edge.
    TCubeFixture f;
    TKocka& c = *f.Cube;
    f.SetTask({V(0), Vektor3(0, -10, -10), V(1)}, {AtVertex(0), 0, AtVertex(1)});
    QVERIFY(c.PointsCollinear());
    const int objects = f.Scene->ObjectCount;
    QVERIFY(!c.SolveStep());
    QCOMPARE(c.SectionCount, 3);
    QCOMPARE(f.Scene->ObjectCount, objects);
}

void tst_Solver::eighthPointNeverWritten_data() {
    QTest::addColumn<TTask>("task");
    QTest::addColumn<QList<TNewPoint>>("marked"); // written into the record by hand, up to seven points
    QTest::addColumn<TPairs>("joins");
    QTest::addColumn<TStepFn>("step"); // the step that would append past the seventh point

    // The plane y = z holds edges 0 and 11 wholly; every pair lies on one of them, and each would bring in
    // ends of its edge.
    const TTask rectangle{{Vektor3(-4, -10, -10), Vektor3(2, -10, -10), Vektor3(0, 10, 10)}, {0, 0, 11}};
    QTest::newRow("whole edges need both ends") << rectangle
                                                << QList<TNewPoint>{{Vektor3(-6, 10, 10), 11},
                                                                    {Vektor3(-2, 10, 10), 11},
                                                                    {Vektor3(4, 10, 10), 11},
                                                                    {Vektor3(8, 10, 10), 11}}
                                                << TPairs{} << TStepFn(&TKocka::StepWholeEdge);
    QTest::newRow("whole edge needs one end") << rectangle
                                              << QList<TNewPoint>{{V(0), AtVertex(0)},
                                                                  {Vektor3(-6, 10, 10), 11},
                                                                  {Vektor3(4, 10, 10), 11},
                                                                  {Vektor3(8, 10, 10), 11}}
                                              << TPairs{} << TStepFn(&TKocka::StepWholeEdge);
    // Face 5, opposite face 0 of points 0 and 1, holds only point 2: the parallel would cross edge 8.
    QTest::newRow("parallel") << TTask{{Vektor3(0, -10, -10), Vektor3(-4, 10, -10), Vektor3(2, 10, 10)},
                                       {0, 5, 11}}
                              << QList<TNewPoint>{{V(0), AtVertex(0)},
                                                  {V(1), AtVertex(1)},
                                                  {V(2), AtVertex(2)},
                                                  {V(3), AtVertex(3)}}
                              << TPairs{} << TStepFn(&TKocka::StepOppositeParallel);
    // Edge 3 extended meets the drawn side (0, 1); face 3 holds only point 2: edge 4 would be crossed.
    QTest::newRow("extension") << TTask{{Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(10, 10, 0)},
                                        {0, 1, 7}}
                               << QList<TNewPoint>{{V(0), AtVertex(0)},
                                                   {V(2), AtVertex(2)},
                                                   {V(4), AtVertex(4)},
                                                   {V(6), AtVertex(6)}}
                               << TPairs{{0, 1}} << TStepFn(&TKocka::StepExtendEdge);
    // Two more points on face 0's edges leave room for three of its four corners.
    QTest::newRow("whole face") << TTask{{Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(10, 0, -10)},
                                         {0, 1, 3}}
                                << QList<TNewPoint>{{Vektor3(0, 10, -10), 5}, {Vektor3(5, -10, -10), 0}}
                                << TPairs{} << TStepFn(&TKocka::StepWholeFace);
}

void tst_Solver::eighthPointNeverWritten() {
    QFETCH(TTask, task);
    QFETCH(QList<TNewPoint>, marked);
    QFETCH(TPairs, joins);
    QFETCH(TStepFn, step);
    TCubeFixture f;
    TKocka& c = *f.Cube;
    f.SetTask(task.Points, task.Codes);
    for (const TNewPoint& p : marked) {
        c.SectionPos[c.SectionCount] = p.Pos;
        c.SectionEdge[c.SectionCount] = p.Code;
        ++c.SectionCount;
    }
    for (const auto& [i, j] : joins)
        c.Joined[i][j] = c.Joined[j][i] = true;
    c.AdviceMode = true;

    const TRecord before = Snapshot(f);
    QVERIFY(!(c.*step)());
    QVERIFY(Snapshot(f) == before);
    QVERIFY(f.Text.Messages.isEmpty());

    // Whatever else the driver still does, it never writes past the record.
    for (int s = 0; s < 30 && c.SolveStep(); ++s)
        QVERIFY(c.SectionCount <= TKocka::kMaxSection);
    QVERIFY(!c.SolveStep());
    QVERIFY(c.SectionCount <= TKocka::kMaxSection);
}

QTEST_MAIN(tst_Solver)
#include "tst_solver.moc"
