// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the worksheet's tasks at nice ratios: every given point at a midpoint, third or quarter of its edge,
// each kind still needing its technique on every solid that can have it, the same seed giving the same task,
// and the words that say where each point lies.
#include "test_main.h"
#include "solid_kinds.h"
#include "construction/task_words.h"
#include "geometry/school_names.h"
#include "tutor/random_source.h"
#include "tutor/tutor.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {
// Draws per solid and kind: enough to meet each of the five ratios on several edges.
constexpr int kNiceSeeds = 12;

Construction niceConstruction(SolidKind solid) {
    return Construction(std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(solid))));
}

// The steps a solution of the kind must use (one of them) and must not use.
struct NiceKindSteps {
    QList<SolverStep> needsOneOf, never;
};

NiceKindSteps niceKindSteps(TaskKind kind) {
    // An auxiliary plane: the cube's construction or any solid's (AuxiliaryPlane and the other parts).
    QList<SolverStep> skew{SolverStep::PlaneOfTwoEdges};
    for (int step = 0; step <= int(SolverStep::AuxiliaryPlane); ++step)
        if (isSkewPart(SolverStep(step)))
            skew << SolverStep(step);
    const QList<SolverStep> extend{SolverStep::ExtendEdge, SolverStep::ParallelToEdge};
    switch (kind) {
    case TaskKind::Join:
        return {{SolverStep::JoinInFace}, skew + extend + QList<SolverStep>{SolverStep::OppositeParallel}};
    case TaskKind::Parallel:
        return {{SolverStep::OppositeParallel}, skew + extend};
    case TaskKind::ExtendEdge:
        return {extend, skew};
    case TaskKind::Skew:
        return {skew, {}};
    }
    return {};
}
} // namespace

class tst_NiceTasks : public QObject {
    Q_OBJECT
  private slots:
    void pointsAtNiceRatiosKeepTheKind_data();
    void pointsAtNiceRatiosKeepTheKind();
    void sameSeedSameTask();
    void kindTheSolidCannotHave();
    void placeWords_data();
    void placeWords();
    void sentence_data();
    void sentence();
};

void tst_NiceTasks::pointsAtNiceRatiosKeepTheKind_data() {
    QTest::addColumn<SolidKind>("solid");
    QTest::addColumn<int>("kind");
    for (SolidKind solidKind : solidKinds()) {
        Construction probe = niceConstruction(solidKind);
        const uint8_t available = Tutor(&probe).generator().availableTaskKinds();
        for (TaskKind kind : kTaskKinds)
            if (available & taskKindBit(kind))
                QTest::addRow("%s, kind %d", solidKind->name, int(kind) + 1) << solidKind << int(kind);
    }
}

void tst_NiceTasks::pointsAtNiceRatiosKeepTheKind() {
    QFETCH(SolidKind, solid);
    QFETCH(int, kind);
    const NiceKindSteps steps = niceKindSteps(TaskKind(kind));
    for (uint64_t seed = 1; seed <= kNiceSeeds; ++seed) {
        Construction c = niceConstruction(solid);
        RandomSource random(seed);
        Tutor tutor(&c);
        tutor.generator().setRandom(&random);
        QVERIFY2(tutor.generator().generateNiceTask(TaskKind(kind)),
                 qPrintable(QStringLiteral("seed %1").arg(seed)));
        QCOMPARE(c.givenCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const SectionPoint& p = c.sectionPoint(i);
            QVERIFY(p.location.isEdge());
            const auto [a, b] = c.solid().edgeVertices(p.location.edgeIndex());
            const Vector3 from = c.solid().vertex(a), to = c.solid().vertex(b);
            const double t = distance(from, p.position) / distance(from, to);
            // On the edge itself, not beside it, and at a half, a third or a quarter.
            QVERIFY(std::fabs(distance(from, p.position) + distance(p.position, to) - distance(from, to)) <
                    1e-9);
            bool nice = false;
            for (double r : {1.0 / 2, 1.0 / 3, 2.0 / 3, 1.0 / 4, 3.0 / 4})
                nice = nice || std::fabs(t - r) < 1e-9;
            QVERIFY2(nice, qPrintable(QStringLiteral("seed %1, point %2 at %3").arg(seed).arg(i).arg(t)));
        }
        while (tutor.solveStep()) {
        }
        QVERIFY(tutor.sectionComplete());
        bool needed = false;
        for (const ConstructionStep& step : c.steps()) {
            if (step.kind != ConstructionStep::Kind::Solver)
                continue;
            needed = needed || steps.needsOneOf.contains(step.solverStep);
            QVERIFY2(!steps.never.contains(step.solverStep),
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(int(step.solverStep))));
        }
        QVERIFY2(needed, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void tst_NiceTasks::sameSeedSameTask() {
    auto taskOf = [](uint64_t seed) {
        Construction c = niceConstruction(kindNamed("hranol6"));
        RandomSource random(seed);
        Tutor tutor(&c);
        tutor.generator().setRandom(&random);
        tutor.generator().generateNiceTask(TaskKind::ExtendEdge);
        return c;
    };
    QCOMPARE(taskOf(5), taskOf(5));
    QVERIFY(!(taskOf(5) == taskOf(6)));
}

void tst_NiceTasks::kindTheSolidCannotHave() {
    // No parallel faces, no three pairwise skew edges: the tetrahedron's given points stay as they were.
    Construction c = niceConstruction(kindNamed("stvorsten"));
    c.appendGivenPoint({c.solid().vertex(0), Location::vertex(0)});
    const Construction before = c;
    RandomSource random(1);
    Tutor tutor(&c);
    tutor.generator().setRandom(&random);
    QVERIFY(!tutor.generator().generateNiceTask(TaskKind::Parallel));
    QVERIFY(!tutor.generator().generateNiceTask(TaskKind::Skew));
    QCOMPARE(c, before);
}

void tst_NiceTasks::placeWords_data() {
    // The cube numbers its vertices by their coordinates: vertex 3 is A, vertex 2 is E (edge AE), vertex 1 is
    // B. An edge's first vertex by number is not always its first by name.
    QTest::addColumn<SolidKind>("solid");
    QTest::addColumn<int>("from"); // the point at `along` of the way from vertex `from` to vertex `to`
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("along");
    QTest::addColumn<QString>("words");
    const SolidKind cube = kindNamed("kocka");
    QTest::newRow("midpoint") << cube << 3 << 2 << 0.5 << QStringLiteral("K je stred hrany AE.");
    QTest::newRow("quarter from the first name")
        << cube << 3 << 2 << 0.25 << QStringLiteral("|AK| : |KE| = 1 : 3.");
    QTest::newRow("quarter from the second name")
        << cube << 2 << 3 << 0.25 << QStringLiteral("|AK| : |KE| = 3 : 1.");
    QTest::newRow("two thirds") << cube << 3 << 1 << 2.0 / 3 << QStringLiteral("|AK| : |KB| = 2 : 1.");
    QTest::newRow("not nice") << cube << 3 << 1 << 0.37 << QStringLiteral("|AK| : |KB| = 0,37 : 0,63.");
    QTest::newRow("not nice, from the second name")
        << cube << 1 << 3 << 0.123 << QStringLiteral("|AK| : |KB| = 0,88 : 0,12.");
    QTest::newRow("pyramid's apex") << kindNamed("ihlan") << 4 << 0 << 1.0 / 3
                                    << QStringLiteral("|AK| : |KV| = 2 : 1.");
    QTest::newRow("hexagonal prism's P")
        << kindNamed("hranol6") << 0 << 6 << 0.75 << QStringLiteral("|AP| : |PG| = 3 : 1.");
    QTest::newRow("pentagonal prism's F above A")
        << kindNamed("hranol5") << 0 << 5 << 0.5 << QStringLiteral("K je stred hrany AF.");
    QTest::newRow("frustum's E above A")
        << kindNamed("zrezany") << 4 << 0 << 0.25 << QStringLiteral("|AK| : |KE| = 3 : 1.");
}

void tst_NiceTasks::placeWords() {
    QFETCH(SolidKind, solid);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, along);
    QFETCH(QString, words);
    Construction c = niceConstruction(solid);
    int edge = -1;
    for (int e = 0; e < c.solid().edgeCount(); ++e) {
        const auto ends = c.solid().edgeVertices(e);
        if ((ends[0] == from && ends[1] == to) || (ends[0] == to && ends[1] == from))
            edge = e;
    }
    QVERIFY(edge >= 0);
    const Vector3 a = c.solid().vertex(from), b = c.solid().vertex(to);
    c.appendGivenPoint({a + (b - a) * along, Location::edge(edge)});
    QCOMPARE(givenPointPlace(c, 0), words);
}

void tst_NiceTasks::sentence_data() {
    QTest::addColumn<SolidKind>("solid");
    QTest::addColumn<QString>("words");
    QTest::newRow("cube") << kindNamed("kocka")
                          << QStringLiteral("Zostrojte rez kocky ABCDEFGH rovinou KLM.");
    QTest::newRow("cuboid") << kindNamed("kvader")
                            << QStringLiteral("Zostrojte rez kvádra ABCDEFGH rovinou KLM.");
    QTest::newRow("triangular prism")
        << kindNamed("hranol3") << QStringLiteral("Zostrojte rez hranola ABCDEF rovinou KLM.");
    QTest::newRow("hexagonal prism") << kindNamed("hranol6")
                                     << QStringLiteral("Zostrojte rez hranola ABCDEFGHIJKL rovinou PQR.");
    QTest::newRow("pyramid") << kindNamed("ihlan")
                             << QStringLiteral("Zostrojte rez ihlana ABCDV rovinou KLM.");
    QTest::newRow("tetrahedron") << kindNamed("stvorsten")
                                 << QStringLiteral("Zostrojte rez štvorstena ABCD rovinou KLM.");
    QTest::newRow("pentagonal prism")
        << kindNamed("hranol5") << QStringLiteral("Zostrojte rez hranola ABCDEFGHIJ rovinou KLM.");
    QTest::newRow("triangular pyramid")
        << kindNamed("ihlan3") << QStringLiteral("Zostrojte rez ihlana ABCV rovinou KLM.");
    QTest::newRow("hexagonal pyramid")
        << kindNamed("ihlan6") << QStringLiteral("Zostrojte rez ihlana ABCDEFV rovinou KLM.");
    QTest::newRow("frustum") << kindNamed("zrezany")
                             << QStringLiteral("Zostrojte rez zrezaného ihlana ABCDEFGH rovinou KLM.");
}

void tst_NiceTasks::sentence() {
    QFETCH(SolidKind, solid);
    QFETCH(QString, words);
    Construction c = niceConstruction(solid);
    // A vertex given: "K = B." names the vertex, not an edge.
    c.appendGivenPoint({c.solid().vertex(1), Location::vertex(1)});
    for (int e : {2, 3})
        c.appendGivenPoint({c.solid().vertex(c.solid().edgeVertices(e)[0]) * 0.5 +
                                c.solid().vertex(c.solid().edgeVertices(e)[1]) * 0.5,
                            Location::edge(e)});
    QCOMPARE(taskSentence(c), words);
    QCOMPARE(givenPointPlace(c, 0),
             QStringLiteral("%1 = %2.").arg(sectionPointName(c.solid(), 0), vertexName(c.solid(), 1)));
}

TOVMAR_MATHS_TEST_MAIN(tst_NiceTasks)
#include "tst_nice_tasks.moc"
