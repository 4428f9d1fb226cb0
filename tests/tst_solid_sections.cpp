// SPDX-License-Identifier: GPL-3.0-or-later
// The solver and the mark check on each of the school's six solids against the section computed straight from
// the plane: generated tasks of every kind, clicked triples, and the exact corners marked by hand.
#include "test_main.h"
#include "solid_kinds.h"
#include "enabled_kinds.h"
#include "metatypes.h"
#include "section_oracle.h"

#include "geometry/crossing.h"
#include "geometry/projection.h"
#include "geometry/tolerances.h"

#include <QtTest>

#include <random>

namespace {
// The sanitizer build runs ten times slower: it checks every twentieth task of the same sequence.
const int kSolidTaskStride = underSanitizers() ? 20 : 1;
constexpr int kGeneratedPerKind = 2000;
constexpr int kClickedGeneral = 1500; // triples with no face holding all three
constexpr int kClickedInFace = 300;
// Given points beside a vertex put the plane within the solver's tolerances of vertices that it misses by a
// little: the section is then drawn through them, off the exact one by up to a few thousandths of the size,
// and a corner that small may be cut off (so the outlines are compared, not side by side).
constexpr double kClickedTolerance = 0.01;

const char* kindName(TaskKind kind) {
    switch (kind) {
    case TaskKind::Join:
        return "join";
    case TaskKind::Parallel:
        return "parallel";
    case TaskKind::ExtendEdge:
        return "extend";
    case TaskKind::Skew:
        return "skew";
    }
    return "";
}

// The hardest technique among the solver's steps, by the rank that the options' kinds have.
TaskKind hardestStep(const Construction& solved) {
    TaskKind kind = TaskKind::Join;
    for (const ConstructionStep& step : solved.steps()) {
        if (step.kind != ConstructionStep::Kind::Solver)
            continue;
        if (isSkewPart(step.solverStep))
            return TaskKind::Skew;
        switch (step.solverStep) {
        case SolverStep::PlaneOfTwoEdges:
            return TaskKind::Skew;
        case SolverStep::ExtendEdge:
        case SolverStep::ParallelToEdge:
        case SolverStep::FacePlanesLine:
            kind = TaskKind::ExtendEdge;
            break;
        case SolverStep::OppositeParallel:
            kind = std::max(kind, TaskKind::Parallel);
            break;
        default:
            break;
        }
    }
    return kind;
}

bool usesStep(const Construction& solved, SolverStep step) {
    for (const ConstructionStep& s : solved.steps())
        if (s.kind == ConstructionStep::Kind::Solver && s.solverStep == step)
            return true;
    return false;
}

uint8_t kindsOf(const SolidShape& shape) {
    Construction construction(std::make_shared<const Solid>(Solid::make(shape)));
    return Tutor(&construction).generator().availableTaskKinds();
}

// A view of a thousand pixels per unit at a slant that pictures no two edges of the solids along one line:
// entry then lands on the edge meant, and a vertex's circle of 9 pixels is far inside the distance at which a
// given point becomes the vertex.
constexpr double kPixelsPerUnit = 1000;
constexpr Projection kFineView{{0.27 * kPixelsPerUnit, 0.96 * kPixelsPerUnit},
                               {0.97 * kPixelsPerUnit, -0.21 * kPixelsPerUnit},
                               {-0.43 * kPixelsPerUnit, -0.38 * kPixelsPerUnit},
                               {50000, 50000},
                               100000,
                               100000};

// A point of the edge: anywhere inside, or beside one end, up to twice the distance at which entry makes a
// given point that vertex, so that about half of those become the vertex.
Vector3 randomPointOn(const Segment& edge, double size, std::mt19937& rng) {
    const Vector3 d = edge.b() - edge.a();
    const double length = std::sqrt(dot(d, d));
    std::uniform_real_distribution<double> unit(0, 1);
    double t = unit(rng);
    if (unit(rng) < 0.4) {
        const double fromEnd = 2 * Tolerance::kGivenAtVertex * size * unit(rng) / length;
        t = unit(rng) < 0.5 ? fromEnd : 1 - fromEnd;
    }
    return edge.a() + d * t;
}
} // namespace

class tst_SolidSections : public QObject {
    Q_OBJECT
  private slots:
    void generatedTasks_data();
    void generatedTasks();
    void clickedTasks_data();
    void clickedTasks();
    void markedCorners_data();
    void markedCorners();
    void nearlyAlongAFace_data();
    void nearlyAlongAFace();
};

void tst_SolidSections::generatedTasks_data() {
    QTest::addColumn<SolidShape>("shape");
    QTest::addColumn<TaskKind>("kind");
    for (SolidKind solidKind : solidKinds()) {
        const SolidShape shape = SolidShape::defaultOf(solidKind);
        for (TaskKind kind : kTaskKinds)
            if (kindsOf(shape) & taskKindBit(kind))
                QTest::addRow("%s, %s", solidKind->name, kindName(kind)) << shape << kind;
    }
}

// Each task is set as "Zadanie" sets it and solved as "Urob celý" solves it.
void tst_SolidSections::generatedTasks() {
    QFETCH(SolidShape, shape);
    QFETCH(TaskKind, kind);
    const EnabledKinds choice(kind);
    int tasks = 0, nearVertex = 0;
    for (int i = 0; i < kGeneratedPerKind; i += kSolidTaskStride) {
        const uint64_t seed = uint64_t(kindIndex(shape.kind) * 10 + int(kind)) * 100000 + uint64_t(i);
        CubeFixture f(shape, 1, 1, seed);
        f.tutor->generator().setTaskKinds(&choice);
        QVERIFY2(f.tutor->generator().generateTask(),
                 qPrintable(QStringLiteral("seed %1 sets no task").arg(seed)));
        const QString task = taskText(*f.tutor);
        // The entry settles a plane within snapping reach of a vertex through it, or refuses it.
        nearVertex += sectionOf(*f.tutor).nearVertex;
        const QString fault = solveAndCheck(f, kStepBound, NearMatch::Sides);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, task %2: %3").arg(seed).arg(task, fault)));
        QVERIFY2(kind != TaskKind::ExtendEdge || usesStep(f.construction, SolverStep::ExtendEdge) ||
                     usesStep(f.construction, SolverStep::FacePlanesLine),
                 qPrintable(QStringLiteral("seed %1, task %2: no edge extended").arg(seed).arg(task)));
        QVERIFY2(
            kind != TaskKind::Skew || !usesStep(f.construction, SolverStep::WholeEdge),
            qPrintable(QStringLiteral("seed %1, task %2: a whole edge in the plane").arg(seed).arg(task)));
        QVERIFY2(hardestStep(f.construction) == kind,
                 qPrintable(QStringLiteral("seed %1, task %2: solved as %3")
                                .arg(seed)
                                .arg(task, QLatin1String(kindName(hardestStep(f.construction))))));
        ++tasks;
    }
    QCOMPARE(nearVertex, 0);
    qInfo("%d tasks solved whole and exact", tasks);
}

void tst_SolidSections::clickedTasks_data() {
    QTest::addColumn<SolidShape>("shape");
    for (SolidKind solidKind : solidKinds())
        QTest::newRow(solidKind->name) << SolidShape::defaultOf(solidKind);
}

// Three clicks on random edges through point entry, some beside a vertex, then "Urob celý".
void tst_SolidSections::clickedTasks() {
    QFETCH(SolidShape, shape);
    std::mt19937 rng(uint32_t(kindIndex(shape.kind) + 1));
    int general = 0, inFace = 0, atVertex = 0, refused = 0;
    QStringList faults;
    for (int attempt = 0; general + inFace < (kClickedGeneral + kClickedInFace) / kSolidTaskStride;
         ++attempt) {
        QVERIFY2(attempt < 10 * (kClickedGeneral + kClickedInFace), "too few triples make a task");
        CubeFixture f(shape, 1, 1);
        const Solid& solid = f.tutor->solid();
        // First the general triples, then those in one face.
        const bool wantFace = general >= kClickedGeneral / kSolidTaskStride;
        std::array<int, 3> edges;
        if (wantFace) {
            const std::vector<int>& around =
                solid.faceEdges(std::uniform_int_distribution<int>(0, solid.faceCount() - 1)(rng));
            for (int& e : edges)
                e = around[size_t(std::uniform_int_distribution<int>(0, int(around.size()) - 1)(rng))];
        } else {
            for (int& e : edges)
                e = std::uniform_int_distribution<int>(0, solid.edgeCount() - 1)(rng);
        }
        std::array<Vector3, 3> points;
        for (int k = 0; k < 3; ++k) {
            points[size_t(k)] = randomPointOn(f.tutor->view().edge(edges[size_t(k)]), solid.size(), rng);
            f.tutor->entry().placePoint(kFineView.toScreen(points[size_t(k)]), kFineView);
        }
        // On one edge, or a point that removed an earlier one: no task, as in the window.
        if (!f.tutor->hasThreePoints() || f.tutor->view().pointsCollinear() ||
            f.construction.givenCount() < 3) {
            ++refused;
            continue;
        }
        if (f.tutor->view().inOneFace() != wantFace)
            continue;
        for (int k = 0; k < 3; ++k)
            atVertex += f.construction.sectionPoint(k).location.isVertex();
        const QString task = taskText(*f.tutor);
        if (const QString fault = solveAndCheck(f, kStepBound, NearMatch::Outline, kClickedTolerance);
            !fault.isEmpty())
            faults << task + fault;
        ++(wantFace ? inFace : general);
    }
    qInfo("%d tasks in no one face and %d in one face, %d solved whole and exact; %d given points made "
          "vertices, %d triples gave no task",
          general, inFace, general + inFace - int(faults.size()), atVertex, refused);
    for (qsizetype i = 0; i < std::min<qsizetype>(5, faults.size()); ++i)
        qInfo("  %s", qPrintable(faults[i]));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0)));
    QVERIFY(atVertex > 0);
}

void tst_SolidSections::markedCorners_data() {
    QTest::addColumn<SolidShape>("shape");
    QTest::addColumn<TaskKind>("kind");
    QTest::addColumn<QString>("notOnEdge"); // the refusal of a mark off the edges, naming the solid
    QTest::addColumn<QString>("offPlane");  // the refusal of a mark off the plane, naming the given points
    for (SolidKind solidKind : solidKinds()) {
        const SolidShape shape = SolidShape::defaultOf(solidKind);
        for (TaskKind kind : kTaskKinds)
            if (kindsOf(shape) & taskKindBit(kind))
                QTest::addRow("%s, %s", solidKind->name, kindName(kind))
                    << shape << kind << QStringLiteral("Bod nie je na hrane %1!").arg(solidKind.genitive())
                    << QStringLiteral("Bod nie je bodom rezu: neleží v rovine %1.")
                           .arg(shape.kind == kindNamed("hranol6") ? "PQR" : "KLM");
    }
}

// The student marks the exact corners one after another, round to the first: each side is accepted, and the
// last one completes the section. Marks off the plane and off the edges are refused and change nothing.
void tst_SolidSections::markedCorners() {
    QFETCH(SolidShape, shape);
    QFETCH(TaskKind, kind);
    QFETCH(QString, notOnEdge);
    QFETCH(QString, offPlane);
    const EnabledKinds choice(kind);
    auto f = std::make_unique<CubeFixture>(shape, 621, 469, 1);
    f->tutor->generator().setTaskKinds(&choice);
    QVERIFY(f->tutor->generator().generateTask());
    // Its corners lie clear of the vertices: a corner beside one would be marked as the vertex.
    const Section section = sectionOf(*f->tutor);
    QVERIFY(!section.nearVertex);
    const Projection& view = f->scene->view().projection();

    // Off the plane: a vertex that is no corner. Off the edges: the centre of the section, inside a face or
    // the solid.
    std::optional<Vector3> vertexOffPlane;
    for (const Vector3& v : f->tutor->solid().vertices())
        if (section.planeDistance(v) > 0.1 * f->tutor->solid().size())
            vertexOffPlane = v;
    QVERIFY(vertexOffPlane);
    Vector3 centre{0, 0, 0};
    for (const Vector3& p : section.corners)
        centre = centre + p * (1.0 / double(section.corners.size()));
    const struct {
        Vector3 at;
        QString refusal;
    } wrong[] = {{*vertexOffPlane, offPlane}, {centre, notOnEdge}};
    for (const auto& [at, refusal] : wrong) {
        const Construction before = f->construction;
        f->text.clear();
        QVERIFY(!f->tutor->marking().markPoint(PointCrossing(at, view)));
        QCOMPARE(f->text.messages, QStringList{refusal});
        QVERIFY(f->construction == before);
    }

    // The first mark of the run, as the mark tool makes it, then one side per mark.
    QVERIFY(f->tutor->marking().markPoint(PointCrossing(section.corner(0), view)));
    for (qsizetype k = 1; k <= section.corners.size(); ++k) {
        QVERIFY(!f->tutor->sectionComplete());
        f->text.clear();
        f->tutor->marking().markSectionPoint(PointCrossing(section.corner(k), view));
        QVERIFY2(f->text.messages.isEmpty(), qPrintable(f->text.messages.join(QLatin1Char('\n'))));
        QVERIFY(f->tutor->marking().lastMark().newSegment);
    }
    QVERIFY(f->tutor->sectionComplete());
    QCOMPARE(f->disableCount, 1);
    QCOMPARE(f->construction.sectionSegments().size(), size_t(section.corners.size()));
}

// Planes that the clicked sweep met: each runs nearly along a face through a vertex it passes within snapping
// reach of, beside a crossing on another face's edge. The vertex stands for that crossing, and is joined in
// the faces of that edge only, not by a chord across the face the plane runs along.
void tst_SolidSections::nearlyAlongAFace_data() {
    QTest::addColumn<SolidShape>("shape");
    QTest::addColumn<QList<Vector3>>("points");
    QTest::addColumn<QList<int>>("edges");
    QTest::newRow("square pyramid, along ADV") << defaultShape("ihlan")
                                               << QList<Vector3>{{10, 10, -8.64647516},
                                                                 {6.56706138, 8.28353069, 8.28353069},
                                                                 {-9.47446288, -0.262768561, -0.262768561}}
                                               << QList<int>{1, 7, 4};
    QTest::newRow("triangular pyramid") << defaultShape("ihlan3")
                                        << QList<Vector3>{{6.49334975, 4.59081372, -7.95152261},
                                                          {11, 5.77350269, 8.94451451},
                                                          {-10.2456142, -0.395949857, -7.27348088e-17}}
                                        << QList<int>{2, 1, 4};
    QTest::newRow("frustum") << defaultShape("zrezany")
                             << QList<Vector3>{{8, 9.15946449, 10},
                                               {2.66986865, -8.33433395, 8.33433395},
                                               {-8, 5, 4.43000486}}
                             << QList<int>{5, 6, 9};
    QTest::newRow("cube, along its front")
        << defaultShape("kocka")
        << QList<Vector3>{{-9.15936517, -10, 10}, {10, -9.10029468, -10}, {-10, -10, -8.62001195}}
        << QList<int>{8, 3, 2};
}

void tst_SolidSections::nearlyAlongAFace() {
    QFETCH(SolidShape, shape);
    QFETCH(QList<Vector3>, points);
    QFETCH(QList<int>, edges);
    CubeFixture f(shape, 1, 1);
    f.setTask({points[0], points[1], points[2]}, std::array<int, 3>{edges[0], edges[1], edges[2]});
    QVERIFY(sectionOf(*f.tutor).nearVertex);
    const QString fault = solveAndCheck(f, kStepBound, NearMatch::Outline, kClickedTolerance);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

TOVMAR_TEST_MAIN(tst_SolidSections)
#include "tst_solid_sections.moc"
