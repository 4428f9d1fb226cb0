// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the clickable places: crossings of drawn lines in the picture, and whether they are points in space.
#include "cube_numbering.h"
#include "test_main.h"
#include "flat_projection.h"
#include "vector_checks.h"
#include "metatypes.h"
#include "cube_fixture.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "geometry/projection.h"

#include "geometry/tolerances.h"
#include "scene/drawn_objects.h"
#include "scene/places.h"

#include <QtTest>
#include <cmath>
#include <random>

namespace {

// The caller owns the object and gets it as a Line pointer in both cases, so one table column can
// choose between a bounded piece and an endless line.
std::unique_ptr<Line> lineOrEdge(bool segment, Vector3 a, Vector3 b) {
    if (segment)
        return std::make_unique<Segment>(a, b);
    return std::make_unique<Line>(a, b);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table of rows for the slot with the same name before the ending.
class tst_Places : public QObject {
    Q_OBJECT
  private slots:
    void crossing_data();
    void crossing();
    void cubeVertices();
    void fromPoint();
    void nearestLikeEveryPlaceLookedAt_data();
    void nearestLikeEveryPlaceLookedAt();
    void nearestTieAcrossSquares();
};

void tst_Places::crossing_data() {
    QTest::addColumn<bool>("segment1");
    QTest::addColumn<Vector3>("a1");
    QTest::addColumn<Vector3>("b1");
    QTest::addColumn<bool>("segment2");
    QTest::addColumn<Vector3>("a2");
    QTest::addColumn<Vector3>("b2");
    QTest::addColumn<bool>("inImage");
    QTest::addColumn<Vector2>("screen");
    QTest::addColumn<bool>("inSpace");
    QTest::addColumn<Vector3>("point"); // where the lines come nearest: the place's space point if in space

    // Fillers for rows with no place in the picture. crossing() returns before it compares screen,
    // inSpace or point when inImage is false, so their values don't matter there.
    const Vector3 none;
    const Vector2 nowhere;
    QTest::newRow("parallel images") << false << Vector3{0, 100, 0} << Vector3{10, 100, 0} << false
                                     << Vector3{0, 200, 5} << Vector3{10, 200, 5} << false << nowhere << false
                                     << none;
    // The first line is x + y = -150, which has no point with both coordinates positive. The next
    // row swaps the two lines, so each argument's own miss is covered.
    QTest::newRow("first line missing the picture")
        << false << Vector3{-100, -50, 0} << Vector3{-50, -100, 0} << false << Vector3{0, 0, 0}
        << Vector3{100, 100, 0} << false << nowhere << false << none;
    QTest::newRow("second line missing the picture")
        << false << Vector3{0, 0, 0} << Vector3{100, 100, 0} << false << Vector3{-100, -50, 0}
        << Vector3{-50, -100, 0} << false << nowhere << false << none;
    // Here each line does pass through positive coordinates. They are x + y = 10 and y = x + 20,
    // which meet at (-5, 15), left of the picture.
    QTest::newRow("lines crossing outside the picture")
        << false << Vector3{0, 10, 0} << Vector3{10, 0, 0} << false << Vector3{0, 20, 0} << Vector3{10, 30, 0}
        << false << nowhere << false << none;
    // The pieces share the end (200, 100, 3) exactly, so the place must count at the very end of
    // both and be a point in space.
    QTest::newRow("segments with a common end")
        << true << Vector3{100, 100, 0} << Vector3{200, 100, 3} << true << Vector3{200, 100, 3}
        << Vector3{200, 300, -2} << true << Vector2{200, 100} << true << Vector3{200, 100, 3};
    // The images cross at (200, 100), but there the first line has z = 0 and the second z = 5. The
    // expected point has z = 5: for skew lines intersect() is expected to answer with the point on
    // its argument, the second line.
    QTest::newRow("skew lines crossing in the picture")
        << false << Vector3{0, 100, 0} << Vector3{10, 100, 0} << false << Vector3{200, 0, 5}
        << Vector3{200, 10, 5} << true << Vector2{200, 100} << false << Vector3{200, 100, 5};
    // The second line is (300 - s, s, s) and the first has x = y = z, so they meet at s = 150.
    QTest::newRow("meeting lines") << false << Vector3{0, 0, 0} << Vector3{10, 10, 10} << false
                                   << Vector3{300, 0, 0} << Vector3{290, 10, 10} << true << Vector2{150, 150}
                                   << true << Vector3{150, 150, 150};
    // The second piece runs from x = 100 to x = 600; the first is the vertical line through the crossing.
    QTest::newRow("second piece, t = 1.0002")
        << false << Vector3{600.1, 0, 0} << Vector3{600.1, 10, 0} << true << Vector3{100, 200, 0}
        << Vector3{600, 200, 0} << true << Vector2{600.1, 200} << false << Vector3{600.1, 200, 0};
    // The piece is 500 px long, so t = (600.2 - 100) / 500 = 1.0004, or 0.2 px past the end, and
    // is refused. The row before, 0.1 px past it, still gives a place in the picture, though not a
    // point in space.
    QTest::newRow("second piece, t = 1.0004")
        << false << Vector3{600.2, 0, 0} << Vector3{600.2, 10, 0} << true << Vector3{100, 200, 0}
        << Vector3{600, 200, 0} << false << nowhere << false << none;
    QTest::newRow("second piece, t = -0.0002")
        << false << Vector3{99.9, 0, 0} << Vector3{99.9, 10, 0} << true << Vector3{100, 200, 0}
        << Vector3{600, 200, 0} << true << Vector2{99.9, 200} << false << Vector3{99.9, 200, 0};
    QTest::newRow("second piece, t = -0.0004")
        << false << Vector3{99.8, 0, 0} << Vector3{99.8, 10, 0} << true << Vector3{100, 200, 0}
        << Vector3{600, 200, 0} << false << nowhere << false << none;
    // The first piece runs from x = 100 to x = 300; the second is a vertical line.
    QTest::newRow("0.05 px beyond the first piece")
        << true << Vector3{100, 200, 0} << Vector3{300, 200, 0} << false << Vector3{300.05, 0, 0}
        << Vector3{300.05, 10, 0} << true << Vector2{300.05, 200} << false << Vector3{300.05, 200, 0};
    // On this 200 px piece 0.2 px is t = 1.001 and is refused, while the 0.05 px of the row before
    // is t = 1.00025 and is accepted.
    QTest::newRow("0.2 px beyond the first piece")
        << true << Vector3{100, 200, 0} << Vector3{300, 200, 0} << false << Vector3{300.2, 0, 0}
        << Vector3{300.2, 10, 0} << false << nowhere << false << none;
    QTest::newRow("0.05 px before the first piece")
        << true << Vector3{100, 200, 0} << Vector3{300, 200, 0} << false << Vector3{99.95, 0, 0}
        << Vector3{99.95, 10, 0} << true << Vector2{99.95, 200} << false << Vector3{99.95, 200, 0};
}

void tst_Places::crossing() {
    QFETCH(bool, segment1);
    QFETCH(Vector3, a1);
    QFETCH(Vector3, b1);
    QFETCH(bool, segment2);
    QFETCH(Vector3, a2);
    QFETCH(Vector3, b2);
    QFETCH(bool, inImage);
    QFETCH(Vector2, screen);
    QFETCH(bool, inSpace);
    QFETCH(Vector3, point);

    // These two must stay in scope as long as the place, which is handed plain pointers and is
    // expected to give the same ones back.
    auto line1 = lineOrEdge(segment1, a1, b1);
    auto line2 = lineOrEdge(segment2, a2, b2);
    const Crossing place(line1.get(), line2.get(), kFlat);
    QCOMPARE(place.inImage(), inImage);
    QVERIFY(place.line1() == line1.get() && place.line2() == line2.get());
    if (!inImage)
        return;
    QVERIFY2(near(place.screen(), screen, 1e-9), show(place.screen()));

    const std::optional<Vector3> actual = place.spacePoint();
    QCOMPARE(actual.has_value(), inSpace);
    // Lines that only seem to cross still come nearest where the row says.
    const Vector3 nearest = actual.value_or(place.line1()->intersect(*place.line2()).point);
    QVERIFY(near(nearest, point, 1e-9));
}

// Every two edges of the default cube that meet at a vertex, in either order, give a place at the vertex's
// image that is the vertex in space.
void tst_Places::cubeVertices() {
    CubeFixture f;
    const Tutor& cube = *f.tutor;
    for (int v = 0; v < 8; ++v)
        for (int e1 = 0; e1 < 12; ++e1)
            for (int e2 = 0; e2 < 12; ++e2) {
                // Only two different edges that both end at v are tried. A cube has three edges at
                // a vertex, so that makes 6 ordered pairs a vertex and 48 places in all.
                if (e1 == e2 || !hasEdge(kVertexEdges[v], e1) || !hasEdge(kVertexEdges[v], e2))
                    continue;
                const Crossing place(&cube.view().edge(e1), &cube.view().edge(e2),
                                     f.scene->view().projection());
                const QByteArray where =
                    QStringLiteral("vertex %1, edges %2 and %3").arg(v).arg(e1).arg(e2).toLatin1();
                QVERIFY2(place.inImage(), where);
                QVERIFY2(near(place.screen(), f.scene->view().toScreen(cube.solid().vertex(v)), 1e-9), where);
                const std::optional<Vector3> p = place.spacePoint();
                // Must come before the next check, which dereferences p.
                QVERIFY2(p, where);
                QVERIFY2(near(*p, cube.solid().vertex(v), 1e-9), where);
            }
}

void tst_Places::fromPoint() {
    CubeFixture f;
    Scene& s = *f.scene;
    // The coordinates are compared with == at the end, so the place has to hand back the stored
    // point; one worked out again from the image could differ by rounding.
    const Vector3 point{0.1, -3.7, 9.9};
    const Vector2 oldImage = s.view().toScreen(point);
    s.view().panTo(100, 100);
    s.view().zoomStep(1);
    // The place takes the point's image in the view it is given.
    const Vector2 image = s.view().toScreen(point);
    // Guards the test itself: had the pan and zoom left the image within 1 px, a place using the
    // earlier view could go unnoticed.
    QVERIFY(!near(image, oldImage, 1));

    const PointCrossing place(point, s.view().projection());
    QVERIFY(place.screen() == image);
    QVERIFY(place.inImage());
    QVERIFY(!place.line1() && !place.line2());

    // The view moves on; the place keeps its image and gives the point exactly.
    s.view().rotateAxes(0, 1, 0.5);
    QVERIFY(s.view().toScreen(point) != image);
    QVERIFY(place.screen() == image);
    // Asks through the base type, as code that knows only Crossing does, so the answer must not
    // depend on the caller knowing PointCrossing.
    const Crossing& asPlace = place;
    const std::optional<Vector3> p = asPlace.spacePoint();
    QVERIFY(p);
    QVERIFY(p->x == 0.1 && p->y == -3.7 && p->z == 9.9);
}

void tst_Places::nearestLikeEveryPlaceLookedAt_data() {
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("lines");
    QTest::newRow("pick radius, many places") << double(Tolerance::kPickRadiusPixels) << 40;
    QTest::newRow("smaller radius") << 4.0 << 40;
    QTest::newRow("larger radius than a square") << 40.0 << 10;
    QTest::newRow("only the cube's places") << double(Tolerance::kPickRadiusPixels) << 0;
}

// The nearest place found through the squares of the picture is the one a look at every place finds, ties to
// the lower index: at random clicks, at the places themselves, between two places and on the squares'
// borders.
void tst_Places::nearestLikeEveryPlaceLookedAt() {
    QFETCH(double, radius);
    QFETCH(int, lines);
    CubeFixture f;
    // The fixed seed makes the engine give the same sequence in each run, so a failing row can be
    // repeated.
    std::mt19937 random(29);
    std::uniform_real_distribution<double> coordinate(-14, 14);
    for (int i = 0; i < lines; ++i)
        f.construction.addLine({{coordinate(random), coordinate(random), coordinate(random)},
                                {coordinate(random), coordinate(random), coordinate(random)},
                                ConstructionLine::Origin::ThroughTwoPlaces,
                                {},
                                {}});
    // The lines were added straight to the construction, so the places have to be built after the
    // loop and before they are read.
    f.scene->buildPlaces();
    const Places& places = f.scene->places();
    // The reference answer. Because best starts at the radius and the comparison is strict, a
    // place exactly at the radius is not picked, and of two equally near places the earlier index
    // stays. With no place inside the radius the result is -1.
    auto lookAtEvery = [&](Vector2 click) {
        double best = radius;
        int pick = -1;
        for (int i = 0; i < places.count(); ++i)
            if (const double d = distance(click, places.at(i).screen()); d < best) {
                best = d;
                pick = i;
            }
        return pick;
    };
    std::vector<Vector2> clicks;
    std::uniform_real_distribution<double> x(0, 621), y(0, 469);
    for (int i = 0; i < 3000; ++i)
        clicks.push_back({x(random), y(random)});
    // Stopping one short keeps at(i + 1) in range and also copes with no places. The midpoints are
    // as near to one place as to the other, apart from rounding, which is where a wrong tie rule
    // would show.
    for (int i = 0; i + 1 < places.count(); ++i) {
        clicks.push_back(places.at(i).screen());
        clicks.push_back((places.at(i).screen() + places.at(i + 1).screen()) * 0.5);
    }
    // Keeps y on a multiple of 15 while x moves by half a pixel: along = 31.5 gives (31.5, 30),
    // and along = 30 gives (30, 30), a corner of squares with side 15.
    for (double along = 0; along < 621; along += 0.5)
        clicks.push_back({along, 15 * std::floor(along / 15)});
    int picked = 0;
    for (Vector2 click : clicks) {
        const int expected = lookAtEvery(click);
        QCOMPARE(places.nearest(click, radius), expected);
        picked += expected >= 0;
    }
    // Without this the test could pass with both searches answering -1 for nearly every click.
    QVERIFY(picked > 100);
}

// Two places equally near a click on the border of two squares: the lower index wins though its square is
// looked at later.
void tst_Places::nearestTieAcrossSquares() {
    Construction construction;
    // The order of adding matters: x = 16 gets index 0 and x = 14 gets index 1, so the lower index
    // lies to the right of the border at x = 15.
    construction.appendSectionPoint({{16, 50, 0}, Location::edge(0)});
    construction.appendSectionPoint({{14, 50, 0}, Location::edge(0)});
    DrawnObjects objects;
    objects.rebuild(construction);
    Places places;
    places.build(objects, kFlat);
    QCOMPARE(places.count(), 2);
    QCOMPARE(places.nearest({15, 50}, Tolerance::kPickRadiusPixels), 0);
    // Slightly left of the border the distances are 1.1 and 0.9, so the nearer place wins in spite
    // of its higher index.
    QCOMPARE(places.nearest({14.9, 50}, Tolerance::kPickRadiusPixels), 1);
}

TOVMAR_TEST_MAIN(tst_Places)
#include "tst_places.moc"
