// The solver against the section computed straight from the plane: many generated tasks, all skew triples.
#include "cube_fixture.h"

#include "geometry/priamka.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using TEdges = std::array<int, 3>; // edges of the given points, in order

namespace {
constexpr int kTasksPerKind = 5000;
constexpr int kStepBound = 30; // far more than any section needs: 7 points and 7 sides

// Cube units (edge 20). The solver's points are crossings of lines through earlier section points;
// Intersect refuses lines whose angle has a sine below 0.001, so rounding (1e-16 relative on
// coordinates of at most some 1e4 for an outside point) stays below 1e-9. A wrong construction, a
// wrong edge or a parallel in the wrong face, misses by far more than 1e-6.
constexpr double kTolerance = 1e-6;
// A vertex lies on the plane when closer than this; the given points are exact to a few ulps.
constexpr double kVertexOnPlane = 1e-9;
// The solver moves a point closer than this to a vertex onto the vertex, by design.
constexpr double kSnapReach = 0.01;
// When the exact section passes that near a vertex, the vertex stands for its corner and for corners that
// the plane cuts off beside it, and points constructed from the vertex inherit its offset: the drawn
// section then differs from the exact one by hundredths (0.063 at most in 20000 tasks of each kind).
// A wrong construction, such as a whole edge drawn from a snapped vertex, misses by whole units.
constexpr double kNearTolerance = 0.1;

T3DVektor Normalized(T3DVektor v) {
    return Scale3(v, 1 / std::sqrt(Dot3(v, v)));
}

double SegmentDistance(T3DVektor p, T3DVektor a, T3DVektor b) {
    const T3DVektor d = Sub3(b, a);
    const double t = std::clamp(Dot3(Sub3(p, a), d) / Dot3(d, d), 0.0, 1.0);
    return Dist3(p, Add3(a, Scale3(d, t)));
}

QString Text(T3DVektor p) {
    return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z);
}

// The plane through the three given points and the convex polygon in which it cuts the cube.
struct TSection {
    T3DVektor Origin, Normal; // unit normal
    QList<T3DVektor> Corners; // in order around the polygon
    bool NearVertex = false;  // a corner lies within snapping reach of a vertex, not at it

    double PlaneDistance(T3DVektor p) const { return std::fabs(Dot3(Sub3(p, Origin), Normal)); }
    T3DVektor Corner(qsizetype i) const { return Corners[i % Corners.size()]; }
};

TSection SectionOf(const TKocka& c) {
    TSection s;
    const T3DVektor p0 = c.SectionPos[0];
    s.Origin = p0;
    s.Normal = Normalized(Cross3(Sub3(c.SectionPos[1], p0), Sub3(c.SectionPos[2], p0)));
    auto side = [&](T3DVektor v) { return Dot3(Sub3(v, p0), s.Normal); };
    for (const T3DVektor& v : c.Vertices)
        if (std::fabs(side(v)) < kVertexOnPlane)
            s.Corners.append(v);
    for (int e = 0; e < 12; ++e) {
        const T3DVektor a = c.Vertices[EdgeVertices[e][0]];
        const T3DVektor b = c.Vertices[EdgeVertices[e][1]];
        const double sa = side(a), sb = side(b);
        if (std::fabs(sa) >= kVertexOnPlane && std::fabs(sb) >= kVertexOnPlane && (sa < 0) != (sb < 0))
            s.Corners.append(Add3(a, Scale3(Sub3(b, a), sa / (sa - sb))));
    }
    // Convex and planar: sorting by angle about the centroid gives the order around it.
    T3DVektor centre{0, 0, 0};
    for (const T3DVektor& p : s.Corners)
        centre = Add3(centre, Scale3(p, 1.0 / s.Corners.size()));
    const T3DVektor u = Normalized(Sub3(s.Corners[0], centre));
    const T3DVektor w = Cross3(s.Normal, u);
    auto angle = [&](T3DVektor p) { return std::atan2(Dot3(Sub3(p, centre), w), Dot3(Sub3(p, centre), u)); };
    std::sort(s.Corners.begin(), s.Corners.end(),
              [&](T3DVektor a, T3DVektor b) { return angle(a) < angle(b); });

    // A corner that the solver would snap is that vertex; corners snapped to one vertex merge.
    QList<T3DVektor> corners;
    for (T3DVektor p : s.Corners) {
        for (const T3DVektor& v : c.Vertices)
            if (const double d = Dist3(p, v); d < kSnapReach + kTolerance) {
                s.NearVertex = s.NearVertex || d > kTolerance;
                p = v;
            }
        if (corners.isEmpty() || Dist3(corners.last(), p) >= kTolerance)
            corners.append(p);
    }
    if (corners.size() > 1 && Dist3(corners.first(), corners.last()) < kTolerance)
        corners.removeLast();
    s.Corners = corners;
    return s;
}

QList<const TUsecka*> RedSegments(const t3dmain& scene) {
    QList<const TUsecka*> red;
    for (int i = 0; i < scene.ObjectCount; ++i)
        if (auto* s = dynamic_cast<const TUsecka*>(scene.Objects[i].get()); s && s->Kind == TUsecka::kSection)
            red.append(s);
    return red;
}

// Solves with repeated SolveStep and returns what is wrong with the result, or an empty string.
QString SolveAndCheck(TCubeFixture& f) {
    TKocka& c = *f.Cube;
    const TSection s = SectionOf(c);
    const double tolerance = s.NearVertex ? kNearTolerance : kTolerance;

    int steps = 0;
    while (steps < kStepBound && c.SolveStep())
        ++steps;
    if (steps == kStepBound)
        return QStringLiteral("the solver does not stop");
    if (!c.SectionComplete())
        return QStringLiteral("incomplete after %1 steps").arg(steps);
    if (c.SectionCount > TKocka::kMaxSection)
        return QStringLiteral("%1 section points").arg(c.SectionCount);

    for (int i = 0; i < c.SectionCount; ++i) {
        const T3DVektor p = c.SectionPos[i];
        const int code = c.SectionEdge[i];
        if (s.PlaneDistance(p) >= tolerance)
            return QStringLiteral("point %1 %2 off the plane").arg(i).arg(Text(p));
        const bool onPlace = code >= 0 ? SegmentDistance(p, c.Edges[code]->A, c.Edges[code]->B) < kTolerance
                                       : Dist3(p, c.Vertices[-1 - code]) == 0;
        if (!onPlace)
            return QStringLiteral("point %1 %2 not at its code %3").arg(i).arg(Text(p)).arg(code);
    }

    // Every red segment lies along one side; together they cover every side.
    QList<QList<QPair<double, double>>> covered(s.Corners.size());
    for (const TUsecka* r : RedSegments(*f.Scene)) {
        qsizetype side = -1;
        for (qsizetype k = 0; k < s.Corners.size() && side == -1; ++k)
            if (SegmentDistance(r->A, s.Corner(k), s.Corner(k + 1)) < tolerance &&
                SegmentDistance(r->B, s.Corner(k), s.Corner(k + 1)) < tolerance)
                side = k;
        if (side == -1)
            return QStringLiteral("red segment %1-%2 off the boundary").arg(Text(r->A), Text(r->B));
        const T3DVektor a = s.Corner(side);
        const T3DVektor d = Sub3(s.Corner(side + 1), a);
        const double t0 = Dot3(Sub3(r->A, a), d) / Dot3(d, d);
        const double t1 = Dot3(Sub3(r->B, a), d) / Dot3(d, d);
        covered[side].append(qMakePair(std::min(t0, t1), std::max(t0, t1)));
    }
    for (qsizetype k = 0; k < s.Corners.size(); ++k) {
        auto pieces = covered[k];
        std::sort(pieces.begin(), pieces.end());
        const double length = Dist3(s.Corner(k), s.Corner(k + 1));
        double reached = 0;
        for (const auto& [from, to] : pieces)
            if (from * length <= reached * length + tolerance)
                reached = std::max(reached, to);
        if ((1 - reached) * length >= tolerance)
            return QStringLiteral("side %1-%2 not covered").arg(Text(s.Corner(k)), Text(s.Corner(k + 1)));
    }
    return {};
}

QString TaskText(const TKocka& c) {
    QString t;
    for (int i = 0; i < 3; ++i)
        t += Text(c.SectionPos[i]) + QStringLiteral(" on edge %1; ").arg(c.SectionEdge[i]);
    return t;
}

// A generated task of one kind from a fixed seed, solved and checked.
void CheckGenerated(TSettings& settings, int kind, uint64_t seed, int* nearVertex = nullptr) {
    settings.TaskKinds = uint8_t(1u << kind);
    TCubeFixture f(621, 469, seed);
    f.Cube->Settings = &settings;
    QVERIFY(f.Cube->GenerateTask());
    const QString task = TaskText(*f.Cube);
    if (nearVertex && SectionOf(*f.Cube).NearVertex)
        ++*nearVertex;
    const QString fault = SolveAndCheck(f);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, task %2: %3").arg(seed).arg(task, fault)));
}
} // namespace

Q_DECLARE_METATYPE(TEdges)

class tst_SolverCheck : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void generatedTasks_data();
    void generatedTasks();
    void generatedNearVertex_data();
    void generatedNearVertex();
    void skewTriples_data();
    void skewTriples();

  private:
    QTemporaryDir Dir;
    std::unique_ptr<TSettings> Settings; // writes its file into Dir
};

void tst_SolverCheck::initTestCase() {
    QVERIFY(Dir.isValid());
    Settings = std::make_unique<TSettings>(Dir.filePath(QStringLiteral("Tovmar.ini")));
}

void tst_SolverCheck::generatedTasks_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("join") << 0;
    QTest::newRow("parallel") << 1;
    QTest::newRow("extend") << 2;
    QTest::newRow("skew") << 3;
}

void tst_SolverCheck::generatedTasks() {
    QFETCH(int, kind);
    int nearVertex = 0;
    for (int i = 0; i < kTasksPerKind; ++i) {
        CheckGenerated(*Settings, kind, uint64_t(kind) * 100000 + i, &nearVertex);
        if (QTest::currentTestFailed())
            return;
    }
    // Nearly all tasks are checked to the tight tolerance.
    QVERIFY(nearVertex < kTasksPerKind / 100);
}

void tst_SolverCheck::generatedNearVertex_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint64_t>("seed");
    // The parallel meets edge 11 0.0099 from vertex 6, which then shares edge 9 with point 3, 0.023 from
    // vertex 6: no whole edge, since edge 9's far end lies 5.5 off the plane.
    QTest::newRow("extend, snapped vertex 6 beside point 3 on edge 9") << 2 << uint64_t(211355);
    QTest::newRow("extend, corner on edge 6 cut off by snapped vertex 2") << 2 << uint64_t(209883);
    QTest::newRow("parallel, corner on edge 1 cut off by snapped vertex 0") << 1 << uint64_t(109102);
}

void tst_SolverCheck::generatedNearVertex() {
    QFETCH(int, kind);
    QFETCH(uint64_t, seed);
    CheckGenerated(*Settings, kind, seed);
}

void tst_SolverCheck::skewTriples_data() {
    QTest::addColumn<TEdges>("edges");
    for (const auto& t : SkewTriples) {
        TEdges e{t[0], t[1], t[2]};
        std::sort(e.begin(), e.end());
        do
            QTest::addRow("edges %d %d %d", e[0], e[1], e[2]) << e;
        while (std::next_permutation(e.begin(), e.end()));
    }
}

void tst_SolverCheck::skewTriples() {
    QFETCH(TEdges, edges);
    TCubeFixture f;
    std::array<T3DVektor, 3> midpoints;
    for (int i = 0; i < 3; ++i)
        midpoints[i] = Scale3(Add3(f.Cube->Edges[edges[i]]->A, f.Cube->Edges[edges[i]]->B), 0.5);
    f.SetTask(midpoints, edges);
    const QString fault = SolveAndCheck(f);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(tst_SolverCheck)
#include "tst_solver_check.moc"
