// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on solids it was not written for: convex hulls of random points, cut by planes through points
// clicked on their edges and by the generator's tasks, each solved whole and compared with the section
// computed straight from the plane.
#include "test_main.h"
#include "enabled_kinds.h"
#include "section_oracle.h"

#include "geometry/convex_hull.h"
#include "geometry/projection.h"
#include "geometry/tolerances.h"

#include <QtTest>

#include <random>

namespace {
// The sanitizer build runs ten times slower: it checks every tenth solid of the same sequence.
const int kAnySolidStride = underSanitizers() ? 10 : 1;
constexpr int kRandomSolids = 1000;
constexpr int kClickedPerSolid = 2;
// A generated task solves up to hundreds of candidates: every so many solids get one.
constexpr int kGeneratedEvery = 50;

// Points on a sphere or in a box of the school solids' size, as many as give 4 to 20 faces: the hull of n
// points in general position has 2n - 4 triangles (fewer when some points fall inside it).
std::shared_ptr<const Solid> randomSolid(std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(-1, 1);
    const bool sphere = rng() % 2 == 0;
    const int count = std::uniform_int_distribution<int>(4, 12)(rng);
    for (;;) {
        std::vector<Vector3> points;
        while (int(points.size()) < count) {
            Vector3 p{unit(rng), unit(rng), unit(rng)};
            const double r = std::sqrt(dot(p, p));
            if (sphere && (r > 1 || r < 0.1))
                continue;
            points.push_back(sphere ? p * (12 / r) : Vector3{p.x * 12, p.y * 9, p.z * 7});
        }
        auto solid = std::make_shared<const Solid>(convexHull(points));
        if (!solid->whyInvalid() && solid->faceCount() >= 4 && solid->faceCount() <= 20)
            return solid;
    }
}

// A view of a thousand pixels per unit at a slant: entry then lands on the edge meant.
constexpr double kAnyPixelsPerUnit = 1000;
constexpr Projection kAnySolidView{{0.27 * kAnyPixelsPerUnit, 0.96 * kAnyPixelsPerUnit},
                                   {0.97 * kAnyPixelsPerUnit, -0.21 * kAnyPixelsPerUnit},
                                   {-0.43 * kAnyPixelsPerUnit, -0.38 * kAnyPixelsPerUnit},
                                   {50000, 50000},
                                   100000,
                                   100000};

// Anywhere inside the edge, or beside an end, up to twice the distance at which entry makes it the vertex.
Vector3 anyPointOn(const Segment& edge, double size, std::mt19937& rng) {
    const Vector3 d = edge.b() - edge.a();
    std::uniform_real_distribution<double> unit(0, 1);
    double t = unit(rng);
    if (unit(rng) < 0.3) {
        const double fromEnd = 2 * Tolerance::kGivenAtVertex * size * unit(rng) / std::sqrt(dot(d, d));
        t = unit(rng) < 0.5 ? fromEnd : 1 - fromEnd;
    }
    return edge.a() + d * t;
}

// Every corner and side at most once, and the given points' steps: a solver that takes more goes round.
int stepBound(const Solid& solid) {
    return 3 * solid.faceCount() + 10;
}
} // namespace

class tst_AnySolid : public QObject {
    Q_OBJECT
  private slots:
    void clickedAndGenerated();
};

// Each solid gets clicked triples through point entry and a generated task of a kind it can have, each
// solved by "Urob celý" and compared with the exact section.
void tst_AnySolid::clickedAndGenerated() {
    std::mt19937 rng(31);
    int clicked = 0, generated = 0, refused = 0, faces = 0, noTask = 0;
    std::array<int, kTaskKinds.size()> ofKind{};
    QStringList faults;
    for (int n = 0; n < kRandomSolids; ++n) {
        const std::shared_ptr<const Solid> solid = randomSolid(rng);
        const uint32_t seed = uint32_t(rng());
        if (n % kAnySolidStride != 0)
            continue;
        faces += solid->faceCount();

        std::mt19937 local(seed);
        for (int t = 0; t < kClickedPerSolid; ++t) {
            CubeFixture f(solid, 1, 1);
            for (int k = 0; k < 3; ++k) {
                const int e = std::uniform_int_distribution<int>(0, solid->edgeCount() - 1)(local);
                const Vector3 p = anyPointOn(f.tutor->view().edge(e), solid->size(), local);
                f.tutor->entry().placePoint(kAnySolidView.toScreen(p), kAnySolidView);
            }
            if (!f.tutor->hasThreePoints() || f.construction.givenCount() < 3) {
                ++refused;
                continue;
            }
            // Entry refuses a plane within snapping reach of a vertex that it cannot move through the vertex:
            // the vertex would stand for a corner beside it.
            if (sectionOf(*f.tutor).nearVertex)
                faults
                    << QStringLiteral("solid %1, clicked %2: beside a vertex").arg(n).arg(taskText(*f.tutor));
            const QString task = taskText(*f.tutor);
            if (const QString fault = solveAndCheck(f, stepBound(*solid), NearMatch::Sides); !fault.isEmpty())
                faults << QStringLiteral("solid %1, clicked %2: %3").arg(n).arg(task, fault);
            ++clicked;
        }
        if (n % (kGeneratedEvery * kAnySolidStride) != 0) // the sanitizer build: a tenth of them too
            continue;
        Construction probe(solid);
        const uint8_t kinds = Tutor(&probe).generator().availableTaskKinds();
        std::vector<TaskKind> possible;
        for (TaskKind kind : kTaskKinds)
            if (kinds & taskKindBit(kind))
                possible.push_back(kind);
        QVERIFY(!possible.empty());
        const TaskKind kind = possible[size_t(n) % possible.size()];
        const EnabledKinds choice(kind);
        CubeFixture f(solid, 1, 1, seed);
        f.tutor->generator().setTaskKinds(&choice);
        if (!f.tutor->generator().generateTask()) {
            // No candidate of the kind's rule needed the kind's technique: the generator refuses, as it does
            // a kind the solid cannot have, and leaves no task.
            QVERIFY(!f.tutor->hasThreePoints());
            ++noTask;
            continue;
        }
        if (sectionOf(*f.tutor).nearVertex)
            faults
                << QStringLiteral("solid %1, generated %2: beside a vertex").arg(n).arg(taskText(*f.tutor));
        const QString task = taskText(*f.tutor);
        if (const QString fault = solveAndCheck(f, stepBound(*solid), NearMatch::Sides); !fault.isEmpty())
            faults << QStringLiteral("solid %1, generated %2: %3").arg(n).arg(task, fault);
        ++generated;
        ++ofKind[size_t(kind)];
    }
    qInfo(
        "%d solids of %d faces on average: %d clicked and %d generated tasks (%d, %d, %d, %d of the kinds), "
        "%d solved whole and exact; %d clicked triples gave no task (a point refused, or on one line); %d "
        "kinds gave no task",
        kRandomSolids / kAnySolidStride, faces * kAnySolidStride / kRandomSolids, clicked, generated,
        ofKind[0], ofKind[1], ofKind[2], ofKind[3], clicked + generated - int(faults.size()), refused,
        noTask);
    for (qsizetype i = 0; i < std::min<qsizetype>(5, faults.size()); ++i)
        qInfo("  %s", qPrintable(faults[i]));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.value(0)));
}

TOVMAR_TEST_MAIN(tst_AnySolid)
#include "tst_any_solid.moc"
