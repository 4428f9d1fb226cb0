// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the random task generator: the edges of each kind, the order of draws, the points' places and the
// kinds' weights.
#include "cube_numbering.h"
#include "test_main.h"
#include "metatypes.h"
#include "cube_fixture.h"

#include <QList>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cmath>
#include <memory>
#include <set>

namespace {

// Returns queued draws (then 0 and a fixed fraction) and logs every draw: "I<n>" or "F".
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(QList<int> indices = {}, QList<double> fractions = {}, double fraction = 0.5)
        : RandomSource(0), indices(std::move(indices)), fractions(std::move(fractions)), fraction(fraction) {}

    int randomIndex(int n) override {
        log.append(QStringLiteral("I%1").arg(n));
        const int r = indices.isEmpty() ? 0 : indices.takeFirst();
        if (r < 0 || r >= n)
            outOfRange = true;
        return r;
    }
    double randomFraction() override {
        log.append(QStringLiteral("F"));
        return fractions.isEmpty() ? fraction : fractions.takeFirst();
    }

    QList<int> indices;
    QList<double> fractions;
    double fraction;
    QStringList log;
    bool outOfRange = false; // a scripted index outside 0..n-1: a fault of the test table
};

// The cube with options whose kinds the test chooses; the options file lives in a temporary folder.
class GeneratorFixture : public CubeFixture {
  public:
    void enableKinds(int mask) {
        if (!options)
            options = std::make_unique<Settings>(dir.filePath(QStringLiteral("Tovmar.ini")));
        options->setTaskKinds(uint8_t(mask));
        tutor->generator().setTaskKinds(options.get());
    }
    // Forgets the task, as a new cube does, so that the generator can run again.
    void clearTask() { construction = Construction(); }
    // The edges of the three given points; -1 for one at a vertex, where no generated point lies.
    QList<int> givenEdges() const {
        QList<int> edges;
        for (int i = 0; i < 3; ++i) {
            const Location where = construction.sectionPoint(i).location;
            edges << (where.isEdge() ? where.index : -1);
        }
        return edges;
    }

    QTemporaryDir dir; // declared before the options, so it outlives their writing at destruction
    std::unique_ptr<Settings> options;
};

// How far along edge e point p lies, from the edge's first vertex; NaN when p is off the edge's line.
double fractionOnEdge(const Tutor& c, int e, Vector3 p) {
    const Vector3 a = c.solid().vertex(kEdgeVertices[e][0]);
    const Vector3 d = c.solid().vertex(kEdgeVertices[e][1]) - a;
    const Vector3 off = cross(p - a, d);
    if (dot(off, off) != 0)
        return std::nan("");
    return dot(p - a, d) / dot(d, d);
}

// Empty when the cube holds a task of three generated points, each on its edge within [0.1, 0.9] of the way
// and drawn blue after the edges, and the scene holds nothing else but the edges; otherwise what is wrong. (A
// fraction just under 0.9 may round to the 0.9 point, so positions can only be held to the closed range.)
QString taskError(const CubeFixture& f) {
    const Tutor& c = *f.tutor;
    const Construction& record = f.construction;
    if (record.givenCount() != 3 || record.sectionPointCount() != 3)
        return QStringLiteral("%1 given, %2 section points")
            .arg(record.givenCount())
            .arg(record.sectionPointCount());
    if (!c.hasThreePoints() || c.view().pointsCollinear() || c.view().inOneFace())
        return QStringLiteral("task flags wrong");
    if (f.scene->objects().count() != 15)
        return QStringLiteral("%1 objects in the scene").arg(f.scene->objects().count());
    for (int i = 0; i < 3; ++i) {
        const Location where = record.sectionPoint(i).location;
        if (!where.isEdge() || where.index > 11)
            return QStringLiteral("point %1 at vertex or edge %2").arg(i).arg(where.index);
        const int e = where.index;
        const Vector3 p = record.sectionPoint(i).position;
        const double fraction = fractionOnEdge(c, e, p);
        if (!(fraction >= 0.1 && fraction <= 0.9))
            return QStringLiteral("point %1 at fraction %2 of edge %3").arg(i).arg(fraction).arg(e);
        if (f.scene->objects().lineCount() != 12 || i >= f.scene->objects().pointCount())
            return QStringLiteral("the points in the scene are not the given points");
        const DrawnPoint& o = f.scene->objects().point(i);
        if (o.kind != DrawnPoint::Kind::Given || o.position != p)
            return QStringLiteral("given point %1 not drawn, not blue or elsewhere").arg(i);
    }
    return {};
}

bool shareFace(int a, int b) {
    for (EdgeSet face : kFaceEdges)
        if (hasEdge(face, a) && hasEdge(face, b))
            return true;
    return false;
}

int commonVertex(int a, int b) {
    for (int v = 0; v < 8; ++v)
        if (hasEdge(kVertexEdges[v], a) && hasEdge(kVertexEdges[v], b))
            return v;
    return -1;
}

// The kind a task of three edges belongs to, told by which of its edges share a face.
int kindOf(const QList<int>& e) {
    const int shared = shareFace(e[0], e[1]) + shareFace(e[0], e[2]) + shareFace(e[1], e[2]);
    if (shared == 3)
        return 0;
    if (shared == 0)
        return 3;
    return commonVertex(e[0], e[1]) == -1 ? 1 : 2;
}

// The draws of an extension task that the generator keeps: edges 2 and 0 at vertex 0, and edge 11.
const QList<int> kExtendCandidate{0, 2, 0, 8};

// Empty when three edges follow the rule of their kind; otherwise what is wrong.
QString kindRuleError(int kind, const QList<int>& e) {
    if (e[0] == e[1] || e[0] == e[2] || e[1] == e[2])
        return QStringLiteral("an edge twice");
    const bool s01 = shareFace(e[0], e[1]), s02 = shareFace(e[0], e[2]), s12 = shareFace(e[1], e[2]);
    const int v = commonVertex(e[0], e[1]);
    switch (kind) {
    case 0:
        if (v == -1 || !hasEdge(kVertexEdges[v], e[2]))
            return QStringLiteral("not the three edges of a vertex");
        return {};
    case 1:
        if (!s01 || v != -1)
            return QStringLiteral("first two edges not parallel in one face");
        if (s02 == s12)
            return QStringLiteral("third edge shares a face with both or neither");
        return {};
    case 2:
        if (v == -1)
            return QStringLiteral("first two edges do not meet");
        if (hasEdge(kVertexEdges[v], e[2]))
            return QStringLiteral("third edge meets the vertex");
        return {};
    default:
        if (s01 || s02 || s12)
            return QStringLiteral("two edges share a face");
        return {};
    }
}

// Takes a snapshot of what the generator may change: the record (with the flags derived from it) and what the
// scene draws.
struct TaskState {
    explicit TaskState(const CubeFixture& f)
        : construction(f.construction), flags{f.tutor->view().pointsCollinear(), f.tutor->view().inOneFace()},
          objectCount(f.scene->objects().count()), points(drawnPoints(*f.scene)) {}
    bool operator==(const TaskState&) const = default;

    Construction construction;
    QList<bool> flags;
    int objectCount;
    QList<QPair<DrawnPoint::Kind, QList<double>>> points;
};

} // namespace

class tst_Generator : public QObject {
    Q_OBJECT
  private slots:
    void kinds_data();
    void kinds();
    void kindChoice_data();
    void kindChoice();
    void everyDrawGivesItsKind_data();
    void everyDrawGivesItsKind();
    void pointFraction_data();
    void pointFraction();
    void randomPointsOnEdges();
    void kindWeights_data();
    void kindWeights();
    void replacesEnteredPoints_data();
    void replacesEnteredPoints();
    void refusedAfterTask_data();
    void refusedAfterTask();
};

void tst_Generator::kinds_data() {
    QTest::addColumn<QList<int>>("indices"); // the kind's draw first, 0..7 with all kinds on
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("draws");

    // The edges by the kind's rule on the cube's incidences, then the points' places on them.
    const QString join = QStringLiteral("I8 I8 F F F");
    const QString parallel = QStringLiteral("I8 I12 I2 I3 F F F");
    const QString extend = QStringLiteral("I8 I8 I3 I2 I9 F F F");
    const QString skew = QStringLiteral("I8 I8 F F F");

    QTest::newRow("join, vertex 0") << QList<int>{0, 0} << 0 << join;
    QTest::newRow("join, vertex 5") << QList<int>{0, 5} << 0 << join;
    QTest::newRow("join, vertex 7") << QList<int>{0, 7} << 0 << join;
    QTest::newRow("parallel, pair 0, kept") << QList<int>{1, 0, 1, 0} << 1 << parallel;
    QTest::newRow("parallel, pair 0, exchanged") << QList<int>{2, 0, 0, 2} << 1 << parallel;
    QTest::newRow("parallel, pair 11") << QList<int>{2, 11, 1, 1} << 1 << parallel;
    QTest::newRow("extend, vertex 0") << QList<int>{3, 0, 2, 0, 8} << 2 << extend;
    QTest::newRow("extend, vertex 7") << QList<int>{5, 7, 0, 1, 1} << 2 << extend;
    QTest::newRow("skew, triple 0") << QList<int>{6, 0} << 3 << skew;
    QTest::newRow("skew, triple 7") << QList<int>{7, 7} << 3 << skew;
}

// A scripted draw that the kind's rule keeps gives its task at once: the kind's edges, each point at its
// scripted fraction.
void tst_Generator::kinds() {
    QFETCH(QList<int>, indices);
    QFETCH(int, kind);
    QFETCH(QString, draws);
    GeneratorFixture f;
    // Distinct fractions show which draw each point took.
    ScriptedRandom random(indices, {0.0, 0.25, 0.5});
    f.tutor->generator().setRandom(&random);

    QVERIFY(f.tutor->generator().generateTask());
    QVERIFY(!random.outOfRange);
    QCOMPARE(random.log.join(QLatin1Char(' ')), draws);
    const QList<int> edges = f.givenEdges();
    const QString ruleError = kindRuleError(kind, edges);
    QVERIFY2(ruleError.isEmpty(), qPrintable(ruleError));
    QCOMPARE(kindOf(edges), kind);
    const double fractions[3] = {0.1, 0.3, 0.5};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::fabs(fractionOnEdge(*f.tutor, edges[i], f.construction.sectionPoint(i).position) -
                           fractions[i]) < 1e-12,
                 qPrintable(QStringLiteral("point %1").arg(i)));
    const QString error = taskError(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Generator::kindChoice_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("range"); // the kind's draw, from the sum of the enabled weights
    QTest::addColumn<int>("kind");

    QTest::newRow("kinds 0, 2: draw 0") << 0b0101 << 0 << "I4" << 0;
    QTest::newRow("kinds 0, 2: draw 1") << 0b0101 << 1 << "I4" << 2;
    QTest::newRow("kinds 0, 2: draw 3") << 0b0101 << 3 << "I4" << 2;
    QTest::newRow("kinds 1, 3: draw 1") << 0b1010 << 1 << "I4" << 1;
    QTest::newRow("kinds 1, 3: draw 2") << 0b1010 << 2 << "I4" << 3;
    QTest::newRow("kinds 1, 2: draw 1") << 0b0110 << 1 << "I5" << 1;
    QTest::newRow("kinds 1, 2: draw 2") << 0b0110 << 2 << "I5" << 2;
    QTest::newRow("kind 0 only") << 0b0001 << 0 << "I1" << 0;
    QTest::newRow("kind 3 only: draw 1") << 0b1000 << 1 << "I2" << 3;
}

void tst_Generator::kindChoice() {
    QFETCH(int, mask);
    QFETCH(int, draw);
    QFETCH(QString, range);
    QFETCH(int, kind);
    GeneratorFixture f;
    f.enableKinds(mask);
    // Past the kind's draw, zeros give each kind a task it keeps; the extension's needs its own.
    ScriptedRandom random(QList<int>{draw} + (kind == 2 ? kExtendCandidate : QList<int>{}));
    f.tutor->generator().setRandom(&random);

    QVERIFY(f.tutor->generator().generateTask());
    QVERIFY(!random.outOfRange);
    QCOMPARE(random.log.first(), range);
    QCOMPARE(kindOf(f.givenEdges()), kind);
}

void tst_Generator::everyDrawGivesItsKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("kindDraw");
    QTest::addColumn<QList<int>>("ranges"); // the kind's own index draws
    QTest::addColumn<bool>("allKept");

    QTest::newRow("join") << 0 << 0 << QList<int>{8} << true;
    QTest::newRow("parallel") << 1 << 1 << QList<int>{12, 2, 3} << true;
    // Two edges at a vertex and any other: a third edge parallel to one of them, or in their face, spares
    // the extension; the generator then draws again (kExtendCandidate).
    QTest::newRow("extend") << 2 << 3 << QList<int>{8, 3, 2, 9} << false;
    QTest::newRow("skew") << 3 << 6 << QList<int>{8} << true;
}

// Every combination of the kind's draws gives three edges by the kind's rule, and each combination kept at
// its first draw a different task.
void tst_Generator::everyDrawGivesItsKind() {
    QFETCH(int, kind);
    QFETCH(int, kindDraw);
    QFETCH(QList<int>, ranges);
    QFETCH(bool, allKept);
    int combinations = 1;
    for (int n : ranges)
        combinations *= n;

    std::set<std::array<int, 3>> tasks;
    int kept = 0;
    for (int k = 0; k < combinations; ++k) {
        QList<int> indices{kindDraw};
        for (int rest = k; int n : ranges) {
            indices.append(rest % n);
            rest /= n;
        }
        GeneratorFixture f;
        ScriptedRandom random(indices + (kind == 2 ? kExtendCandidate : QList<int>{}));
        f.tutor->generator().setRandom(&random);
        QVERIFY(f.tutor->generator().generateTask());
        QVERIFY(!random.outOfRange);
        const QList<int> edges = f.givenEdges();
        const QString ruleError = kindRuleError(kind, edges);
        QVERIFY2(ruleError.isEmpty(), qPrintable(ruleError));
        QCOMPARE(kindOf(edges), kind);
        QCOMPARE(f.tutor->view().commonFace({0, 1, 2}), -1);
        const QString error = taskError(f);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        if (random.log.size() == 1 + ranges.size() + 3) {
            tasks.insert({edges[0], edges[1], edges[2]});
            ++kept;
        }
    }
    QCOMPARE(int(tasks.size()), kept);
    QVERIFY(allKept ? kept == combinations : kept > 0 && kept < combinations);
}

void tst_Generator::pointFraction_data() {
    QTest::addColumn<double>("draw");
    QTest::addColumn<double>("fraction");

    QTest::newRow("draw 0") << 0.0 << 0.1;
    QTest::newRow("draw 1/2") << 0.5 << 0.5;
    QTest::newRow("draw just below 1") << std::nextafter(1.0, 0.0) << 0.9;
}

void tst_Generator::pointFraction() {
    QFETCH(double, draw);
    QFETCH(double, fraction);
    GeneratorFixture f;
    // Skew triple 0: edges 0, 7, 9, one along each axis, two of them starting at other vertices than 0.
    ScriptedRandom random({6, 0}, {}, draw);
    f.tutor->generator().setRandom(&random);

    QVERIFY(f.tutor->generator().generateTask());
    for (int i = 0; i < 3; ++i) {
        const double at = fractionOnEdge(*f.tutor, f.construction.sectionPoint(i).location.index,
                                         f.construction.sectionPoint(i).position);
        QVERIFY2(std::fabs(at - fraction) < 1e-12,
                 qPrintable(QStringLiteral("point %1 at %2").arg(i).arg(at)));
    }
    const QString error = taskError(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Generator::randomPointsOnEdges() {
    GeneratorFixture f;
    double lowest = 1, highest = 0;
    for (int task = 0; task < 1000; ++task) {
        QVERIFY(f.tutor->generator().generateTask());
        const QString error = taskError(f);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (int i = 0; i < 3; ++i) {
            const double at = fractionOnEdge(*f.tutor, f.construction.sectionPoint(i).location.index,
                                             f.construction.sectionPoint(i).position);
            lowest = std::min(lowest, at);
            highest = std::max(highest, at);
        }
        f.clearTask();
    }
    // 3000 uniform fractions miss a hundredth at either end with probability (79/80)^3000 < 1e-16.
    QVERIFY2(lowest < 0.11 && highest > 0.89,
             qPrintable(QStringLiteral("%1 .. %2").arg(lowest).arg(highest)));
}

void tst_Generator::kindWeights_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<double>>("chances");

    QTest::newRow("all kinds") << 0b1111 << QList<double>{1 / 8., 2 / 8., 3 / 8., 2 / 8.};
    QTest::newRow("kinds 0, 2") << 0b0101 << QList<double>{1 / 4., 0, 3 / 4., 0};
    QTest::newRow("kinds 1, 3") << 0b1010 << QList<double>{0, 1 / 2., 0, 1 / 2.};
    QTest::newRow("kind 2 only") << 0b0100 << QList<double>{0, 0, 1, 0};
}

void tst_Generator::kindWeights() {
    QFETCH(int, mask);
    QFETCH(QList<double>, chances);
    GeneratorFixture f;
    f.enableKinds(mask);

    // Hoeffding: the share of n independent tasks of one kind strays from its chance by tol or more with
    // probability at most 2 exp(-2 n tol^2). There are at most 8 uncertain shares over all rows; with
    // 2 exp(-2 n tol^2) = 1e-6 / 8 each, all pass together in all but one run in a million, whatever the
    // seed. A disabled kind must not occur at all, a sole kind every time. Each task is solved to check its
    // kind, so 5000 of them (1000 in the slower sanitizer build): the tolerance (about 0.04, or 0.09) still
    // tells each weight's share from its neighbours'.
    const int kTasks = underSanitizers() ? 1000 : 5000;
    constexpr int kUncertainShares = 8;
    const double tolerance = std::sqrt(std::log(2 * kUncertainShares / 1e-6) / (2.0 * kTasks));
    int counts[4] = {};
    for (int task = 0; task < kTasks; ++task) {
        QVERIFY(f.tutor->generator().generateTask());
        ++counts[kindOf(f.givenEdges())];
        f.clearTask();
    }
    for (int k = 0; k < 4; ++k) {
        const double share = double(counts[k]) / kTasks;
        const QString shown =
            QStringLiteral("kind %1: share %2, chance %3").arg(k).arg(share).arg(chances[k]);
        if (chances[k] == 0 || chances[k] == 1)
            QVERIFY2(share == chances[k], qPrintable(shown));
        else
            QVERIFY2(std::fabs(share - chances[k]) < tolerance, qPrintable(shown));
    }
}

void tst_Generator::replacesEnteredPoints_data() {
    QTest::addColumn<QList<Vector3>>("clicks");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("generated");

    const Vector3 v0 = Vector3{-10, -10, -10}, v1 = Vector3{10, -10, -10}, v7 = Vector3{10, 10, 10};
    const Vector3 edge0Middle = Vector3{0, -10, -10};
    QTest::newRow("none entered, kinds off") << QList<Vector3>{} << 0 << false;
    QTest::newRow("one entered, kinds off") << QList<Vector3>{v7} << 0 << false;
    QTest::newRow("three collinear, kinds off") << QList<Vector3>{v0, edge0Middle, v1} << 0 << false;
    QTest::newRow("two entered, kinds on") << QList<Vector3>{v0, v7} << 0b1111 << true;
    QTest::newRow("three collinear, kinds on") << QList<Vector3>{v0, edge0Middle, v1} << 0b1111 << true;
}

void tst_Generator::replacesEnteredPoints() {
    QFETCH(QList<Vector3>, clicks);
    QFETCH(int, mask);
    QFETCH(bool, generated);
    GeneratorFixture f;
    f.enableKinds(mask);
    ScriptedRandom random;
    f.tutor->generator().setRandom(&random);
    for (Vector3 p : clicks)
        QVERIFY(f.clickAt(p));
    QCOMPARE(f.construction.givenCount(), int(clicks.size()));
    QCOMPARE(f.tutor->view().pointsCollinear(), clicks.size() == 3);

    QCOMPARE(f.tutor->generator().generateTask(), generated);
    QVERIFY(!f.tutor->view().pointsCollinear());
    if (generated) {
        const QString error = taskError(f);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else {
        QVERIFY(random.log.isEmpty());
        QCOMPARE(f.construction.givenCount(), 0);
        QCOMPARE(f.construction.sectionPointCount(), 0);
        QCOMPARE(f.scene->objects().count(), 12);
    }
}

void tst_Generator::refusedAfterTask_data() {
    QTest::addColumn<bool>("byClicks");

    QTest::newRow("task generated") << false;
    QTest::newRow("task clicked, in one face") << true;
}

void tst_Generator::refusedAfterTask() {
    QFETCH(bool, byClicks);
    GeneratorFixture f;
    ScriptedRandom random;
    f.tutor->generator().setRandom(&random);
    if (byClicks) {
        for (int v : {0, 1, 3})
            QVERIFY(f.clickAt(f.tutor->solid().vertex(v)));
        QVERIFY(f.tutor->view().inOneFace());
    } else {
        QVERIFY(f.tutor->generator().generateTask());
    }
    QVERIFY(f.tutor->hasThreePoints());
    const TaskState before(f);
    const qsizetype drawsBefore = random.log.size();

    QVERIFY(!f.tutor->generator().generateTask());
    QVERIFY(TaskState(f) == before);
    QCOMPARE(random.log.size(), drawsBefore);
}

TOVMAR_TEST_MAIN(tst_Generator)
#include "tst_generator.moc"
