// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against the section computed straight from the plane: many generated tasks, all skew triples.
#include "cube_numbering.h"
#include "test_main.h"
#include "metatypes.h"
#include "section_oracle.h"

#include "geometry/line.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using Edges = std::array<int, 3>; // edges of the given points, in order

namespace {
// The sanitizer build runs ten times slower: it checks every fortieth task of the same sequence (the release
// build checks them all).
const int kTaskStride = underSanitizers() ? 40 : 1;
constexpr int kTasksPerKind = 5000;

// A generated task of one kind from a fixed seed, solved and checked.
void checkGenerated(Settings& settings, int kind, uint64_t seed, int* nearVertex = nullptr) {
    settings.setTaskKinds(uint8_t(1u << kind));
    CubeFixture f(621, 469, seed);
    f.tutor->generator().setTaskKinds(&settings);
    QVERIFY(f.tutor->generator().generateTask());
    const QString task = taskText(*f.tutor);
    if (nearVertex && sectionOf(*f.tutor).nearVertex)
        ++*nearVertex;
    const QString fault = solveAndCheck(f, kStepBound);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, task %2: %3").arg(seed).arg(task, fault)));
}
} // namespace

Q_DECLARE_METATYPE(Edges)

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
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings; // writes its file into dir
};

void tst_SolverCheck::initTestCase() {
    QVERIFY(dir.isValid());
    settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("Tovmar.ini")));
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
    for (int i = 0; i < kTasksPerKind; i += kTaskStride) {
        checkGenerated(*settings, kind, uint64_t(kind) * 100000 + i, &nearVertex);
        if (QTest::currentTestFailed())
            return;
    }
    // The entry settles a plane beside a vertex through it or refuses it: all are checked tightly.
    QCOMPARE(nearVertex, 0);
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
    checkGenerated(*settings, kind, seed);
}

void tst_SolverCheck::skewTriples_data() {
    QTest::addColumn<Edges>("edges");
    for (const auto& t : kSkewTriples) {
        Edges e{t[0], t[1], t[2]};
        std::sort(e.begin(), e.end());
        do
            QTest::addRow("edges %d %d %d", e[0], e[1], e[2]) << e;
        while (std::next_permutation(e.begin(), e.end()));
    }
}

void tst_SolverCheck::skewTriples() {
    QFETCH(Edges, edges);
    CubeFixture f;
    std::array<Vector3, 3> midpoints;
    for (int i = 0; i < 3; ++i)
        midpoints[i] = (f.tutor->view().edge(edges[i]).a() + f.tutor->view().edge(edges[i]).b()) * 0.5;
    f.setTask(midpoints, edges);
    const QString fault = solveAndCheck(f, kStepBound);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

TOVMAR_TEST_MAIN(tst_SolverCheck)
#include "tst_solver_check.moc"
