// Checks the clickable places: crossings of drawn lines in the picture, and whether they are points in space.
#include "cube_fixture.h"
#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"

#include <QtTest>

namespace {

// A 621 x 469 picture whose view maps space (x, y, z) to pixel (x, y): z is invisible.
struct TFlatScene {
    TFlatScene() : Picture(621, 469), Scene(&Picture, {}, nullptr) {
        Scene.AxisX = Vektor2(1, 0);
        Scene.AxisY = Vektor2(0, 1);
        Scene.AxisZ = Vektor2(0, 0);
        Scene.Origin = Vektor2(0, 0);
    }
    TMemoryPicture Picture;
    t3dmain Scene;
};

std::unique_ptr<TPriamka> Make(bool segment, T3DVektor a, T3DVektor b, t3dmain* scene) {
    if (segment)
        return std::make_unique<TUsecka>(a, b, scene, TUsecka::kEdge);
    return std::make_unique<TPriamka>(a, b, scene);
}

bool Near(T2DVektor a, T2DVektor b, double eps) {
    return qAbs(a.x - b.x) < eps && qAbs(a.y - b.y) < eps;
}
bool Near(T3DVektor a, T3DVektor b, double eps) {
    return qAbs(a.x - b.x) < eps && qAbs(a.y - b.y) < eps && qAbs(a.z - b.z) < eps;
}
QByteArray Show(T2DVektor v) {
    return QStringLiteral("(%1, %2)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17).toLatin1();
}

} // namespace

Q_DECLARE_METATYPE(T2DVektor)
Q_DECLARE_METATYPE(T3DVektor)

class tst_Places : public QObject {
    Q_OBJECT
  private slots:
    void crossing_data();
    void crossing();
    void cubeVertices();
    void fromPoint();
};

void tst_Places::crossing_data() {
    QTest::addColumn<bool>("segment1");
    QTest::addColumn<T3DVektor>("a1");
    QTest::addColumn<T3DVektor>("b1");
    QTest::addColumn<bool>("segment2");
    QTest::addColumn<T3DVektor>("a2");
    QTest::addColumn<T3DVektor>("b2");
    QTest::addColumn<bool>("inImage");
    QTest::addColumn<T2DVektor>("screen");
    QTest::addColumn<bool>("inSpace");
    QTest::addColumn<T3DVektor>("point");

    const T3DVektor none;
    const T2DVektor nowhere;
    QTest::newRow("parallel images") << false << Vektor3(0, 100, 0) << Vektor3(10, 100, 0) << false
                                     << Vektor3(0, 200, 5) << Vektor3(10, 200, 5) << false << nowhere << false
                                     << none;
    QTest::newRow("first line missing the picture")
        << false << Vektor3(-100, -50, 0) << Vektor3(-50, -100, 0) << false << Vektor3(0, 0, 0)
        << Vektor3(100, 100, 0) << false << nowhere << false << none;
    QTest::newRow("second line missing the picture")
        << false << Vektor3(0, 0, 0) << Vektor3(100, 100, 0) << false << Vektor3(-100, -50, 0)
        << Vektor3(-50, -100, 0) << false << nowhere << false << none;
    QTest::newRow("lines crossing outside the picture")
        << false << Vektor3(0, 10, 0) << Vektor3(10, 0, 0) << false << Vektor3(0, 20, 0) << Vektor3(10, 30, 0)
        << false << nowhere << false << none;
    QTest::newRow("segments with a common end")
        << true << Vektor3(100, 100, 0) << Vektor3(200, 100, 3) << true << Vektor3(200, 100, 3)
        << Vektor3(200, 300, -2) << true << Vektor2(200, 100) << true << Vektor3(200, 100, 3);
    QTest::newRow("skew lines crossing in the picture")
        << false << Vektor3(0, 100, 0) << Vektor3(10, 100, 0) << false << Vektor3(200, 0, 5)
        << Vektor3(200, 10, 5) << true << Vektor2(200, 100) << false << Vektor3(200, 100, 5);
    QTest::newRow("meeting lines") << false << Vektor3(0, 0, 0) << Vektor3(10, 10, 10) << false
                                   << Vektor3(300, 0, 0) << Vektor3(290, 10, 10) << true << Vektor2(150, 150)
                                   << true << Vektor3(150, 150, 150);
    // The second piece runs from x = 100 to x = 600; the first is the vertical line through the crossing.
    QTest::newRow("second piece, t = 1.0002")
        << false << Vektor3(600.1, 0, 0) << Vektor3(600.1, 10, 0) << true << Vektor3(100, 200, 0)
        << Vektor3(600, 200, 0) << true << Vektor2(600.1, 200) << false << Vektor3(600.1, 200, 0);
    QTest::newRow("second piece, t = 1.0004")
        << false << Vektor3(600.2, 0, 0) << Vektor3(600.2, 10, 0) << true << Vektor3(100, 200, 0)
        << Vektor3(600, 200, 0) << false << nowhere << false << none;
    QTest::newRow("second piece, t = -0.0002")
        << false << Vektor3(99.9, 0, 0) << Vektor3(99.9, 10, 0) << true << Vektor3(100, 200, 0)
        << Vektor3(600, 200, 0) << true << Vektor2(99.9, 200) << false << Vektor3(99.9, 200, 0);
    QTest::newRow("second piece, t = -0.0004")
        << false << Vektor3(99.8, 0, 0) << Vektor3(99.8, 10, 0) << true << Vektor3(100, 200, 0)
        << Vektor3(600, 200, 0) << false << nowhere << false << none;
    // The first piece runs from x = 100 to x = 300; the second is a vertical line.
    QTest::newRow("0.05 px beyond the first piece")
        << true << Vektor3(100, 200, 0) << Vektor3(300, 200, 0) << false << Vektor3(300.05, 0, 0)
        << Vektor3(300.05, 10, 0) << true << Vektor2(300.05, 200) << false << Vektor3(300.05, 200, 0);
    QTest::newRow("0.2 px beyond the first piece")
        << true << Vektor3(100, 200, 0) << Vektor3(300, 200, 0) << false << Vektor3(300.2, 0, 0)
        << Vektor3(300.2, 10, 0) << false << nowhere << false << none;
    QTest::newRow("0.05 px before the first piece")
        << true << Vektor3(100, 200, 0) << Vektor3(300, 200, 0) << false << Vektor3(99.95, 0, 0)
        << Vektor3(99.95, 10, 0) << true << Vektor2(99.95, 200) << false << Vektor3(99.95, 200, 0);
}

void tst_Places::crossing() {
    QFETCH(bool, segment1);
    QFETCH(T3DVektor, a1);
    QFETCH(T3DVektor, b1);
    QFETCH(bool, segment2);
    QFETCH(T3DVektor, a2);
    QFETCH(T3DVektor, b2);
    QFETCH(bool, inImage);
    QFETCH(T2DVektor, screen);
    QFETCH(bool, inSpace);
    QFETCH(T3DVektor, point);

    TFlatScene f;
    auto line1 = Make(segment1, a1, b1, &f.Scene);
    auto line2 = Make(segment2, a2, b2, &f.Scene);
    TPriesecnik place(line1.get(), line2.get());
    QCOMPARE(place.InImage, inImage);
    QVERIFY(!place.InSpace);
    QVERIFY(place.Line1 == line1.get() && place.Line2 == line2.get());
    if (!inImage)
        return;
    QVERIFY2(Near(place.Screen, screen, 1e-9), Show(place.Screen));

    const T3DVektor actual = place.GetPoint3D();
    QCOMPARE(place.InSpace, inSpace);
    QVERIFY(Near(actual, point, 1e-9));
}

// Every two edges of the default cube that meet at a vertex, in either order, give a place at the vertex's
// image that is the vertex in space.
void tst_Places::cubeVertices() {
    TCubeFixture f;
    const TKocka& cube = *f.Cube;
    for (int v = 0; v < 8; ++v)
        for (int e1 = 0; e1 < 12; ++e1)
            for (int e2 = 0; e2 < 12; ++e2) {
                if (e1 == e2 || !HasEdge(VertexEdges[v], e1) || !HasEdge(VertexEdges[v], e2))
                    continue;
                TPriesecnik place(cube.Edges[e1], cube.Edges[e2]);
                const QByteArray where =
                    QStringLiteral("vertex %1, edges %2 and %3").arg(v).arg(e1).arg(e2).toLatin1();
                QVERIFY2(place.InImage, where);
                QVERIFY2(Near(place.Screen, f.Scene->ToScreen(cube.Vertices[v]), 1e-9), where);
                QVERIFY2(Near(place.GetPoint3D(), cube.Vertices[v], 1e-9), where);
                QVERIFY2(place.InSpace, where);
            }
}

void tst_Places::fromPoint() {
    TCubeFixture f;
    t3dmain& s = *f.Scene;
    TBod point(Vektor3(0.1, -3.7, 9.9), &s, TBod::kGiven);
    point.Project();
    const T2DVektor oldImage = point.Screen;
    s.PanTo(100, 100);
    s.ZoomStep(1);
    // The point's own image is stale now; the place projects it first.
    const T2DVektor image = s.ToScreen(point.Pos);
    QVERIFY(!Near(image, oldImage, 1));

    TAkozePriesecnik place(point);
    QVERIFY(place.Screen.x == image.x && place.Screen.y == image.y);
    QVERIFY(place.InImage);
    QVERIFY(place.InSpace);
    QVERIFY(!place.Line1 && !place.Line2);

    // The view moves on; the place keeps its image and gives the point exactly.
    s.RotateAxes(s.AxisX, s.AxisY, 0.5);
    QVERIFY(place.Screen.x == image.x && place.Screen.y == image.y);
    place.InSpace = false;
    TPriesecnik& asPlace = place;
    const T3DVektor p = asPlace.GetPoint3D();
    QVERIFY(p.x == 0.1 && p.y == -3.7 && p.z == 9.9);
    QVERIFY(place.InSpace);
}

QTEST_MAIN(tst_Places)
#include "tst_places.moc"
