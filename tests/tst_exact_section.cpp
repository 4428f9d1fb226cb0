// SPDX-License-Identifier: GPL-3.0-or-later
// The check that a file's section is the plane's: every section the solver completes passes it, on the
// school's solids with generated tasks and with points anywhere on their edges (beside vertices too), and a
// section with a side left out, moved or added does not.
#include "test_main.h"
#include "cube_fixture.h"
#include "section_oracle.h"

#include "geometry/tolerances.h"
#include "tutor/exact_section.h"

#include <QtTest>
#include <random>

namespace {
const int kExactTasks = underSanitizers() ? 100 : 1000;

// Anywhere on the edge, a third of the time beside an end: up to twice the reach at which entry takes the
// vertex, so that planes pass within snapping reach of vertices.
Vector3 pointOnEdge(const Segment& edge, double size, std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    const Vector3 d = edge.b() - edge.a();
    double t = unit(rng);
    if (unit(rng) < 0.3) {
        const double fromEnd = 2 * Tolerance::kGivenAtVertex * size * unit(rng) / std::sqrt(dot(d, d));
        t = unit(rng) < 0.5 ? fromEnd : 1 - fromEnd;
    }
    return edge.a() + d * t;
}

// The construction's given points with these segments and nothing else.
Construction withSegments(const Construction& c, const std::vector<SectionSegment>& segments) {
    Construction copy(c.sharedSolid());
    for (int i = 0; i < c.givenCount(); ++i)
        copy.appendGivenPoint(c.sectionPoint(i));
    for (const SectionSegment& s : segments)
        copy.addSectionSegment(s);
    return copy;
}

int edgeHoldingPoint(const Tutor& tutor, Vector3 p) {
    for (int e = 0; e < tutor.solid().edgeCount(); ++e)
        if (tutor.view().edge(e).distanceTo(p) < 1e-9)
            return e;
    return -1;
}

bool solve(CubeFixture& f) {
    for (int step = 0; step < kStepBound && f.tutor->solveStep(); ++step) {
    }
    return f.tutor->sectionComplete();
}
} // namespace

class tst_ExactSection : public QObject {
    Q_OBJECT
  private slots:
    void solvedSectionsPass_data();
    void solvedSectionsPass();
    void brokenSectionsFail_data();
    void brokenSectionsFail();
};

void tst_ExactSection::solvedSectionsPass_data() {
    QTest::addColumn<int>("solid"); // in solidKinds()
    for (size_t i = 0; i < solidKinds().size(); ++i)
        QTest::newRow(solidKinds()[i]->name) << int(i);
}

// As "Urob celý" completes them, generated and clicked: a complete picture of an honest student must count as
// complete.
void tst_ExactSection::solvedSectionsPass() {
    QFETCH(int, solid);
    const SolidShape shape = SolidShape::defaultOf(solidKinds()[size_t(solid)]);
    std::mt19937 rng(uint32_t(solid) + 5);
    int solved = 0, nearVertex = 0;
    for (int n = 0; n < kExactTasks; ++n) {
        CubeFixture f(shape, 1, 1, uint64_t(n) + 1);
        if (n % 2 == 0) {
            QVERIFY(f.tutor->generator().generateTask());
        } else {
            // Three edges, as point entry takes no two points at one place.
            std::array<Vector3, 3> points;
            std::array<int, 3> edges;
            std::uniform_int_distribution<int> anyEdge(0, f.construction.solid().edgeCount() - 1);
            for (size_t k = 0; k < 3; ++k) {
                do
                    edges[k] = anyEdge(rng);
                while (std::find(edges.begin(), edges.begin() + k, edges[k]) != edges.begin() + k);
                points[k] = pointOnEdge(f.tutor->view().edge(edges[k]), f.tutor->solid().size(), rng);
            }
            f.setTask(points, edges);
            if (!f.tutor->hasThreePoints())
                continue;
        }
        if (!solve(f))
            continue; // the solver's own sweeps name what it leaves
        nearVertex += sectionOf(*f.tutor).nearVertex;
        QVERIFY2(isExactSection(f.construction), qPrintable(taskText(*f.tutor)));
        ++solved;
    }
    qInfo("%d sections solved and exact, %d of them beside a vertex", solved, nearVertex);
    QVERIFY(solved > kExactTasks / 2);
}

void tst_ExactSection::brokenSectionsFail_data() {
    QTest::addColumn<QString>("change");
    for (const char* change : {"a side left out", "a side moved", "a diagonal added", "no sides",
                               "half a side", "two given points"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void tst_ExactSection::brokenSectionsFail() {
    QFETCH(QString, change);
    CubeFixture f;
    // The regular hexagon through the midpoints of six edges.
    const std::array<Vector3, 3> given{Vector3{0, -10, 10}, Vector3{10, 0, -10}, Vector3{-10, 10, 0}};
    f.setTask(given,
              std::array<int, 3>{edgeHoldingPoint(*f.tutor, given[0]), edgeHoldingPoint(*f.tutor, given[1]),
                                 edgeHoldingPoint(*f.tutor, given[2])});
    QVERIFY(solve(f));
    QVERIFY(isExactSection(f.construction));
    std::vector<SectionSegment> sides = f.construction.sectionSegments();
    if (change == "a side left out")
        sides.erase(sides.begin() + 2);
    else if (change == "a side moved")
        sides[1].b = sides[1].b + Vector3{0, 0, 0.5};
    else if (change == "a diagonal added")
        sides.push_back({sides[0].a, sides[2].b});
    else if (change == "no sides")
        sides.clear();
    else if (change == "half a side")
        sides[3].b = (sides[3].a + sides[3].b) * 0.5;
    Construction broken = withSegments(f.construction, sides);
    if (change == "two given points")
        broken = [&] {
            Construction two(f.construction.sharedSolid());
            two.appendGivenPoint(f.construction.sectionPoint(0));
            two.appendGivenPoint(f.construction.sectionPoint(1));
            for (const SectionSegment& s : sides)
                two.addSectionSegment(s);
            return two;
        }();
    QVERIFY(!isExactSection(broken));
}

TOVMAR_TEST_MAIN(tst_ExactSection)
#include "tst_exact_section.moc"
