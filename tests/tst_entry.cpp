// SPDX-License-Identifier: GPL-3.0-or-later
// Checks entering the given points by clicks: vertex and edge thresholds, removal, collinear points, the
// task.
#include "test_main.h"
#include "vector_checks.h"
#include "metatypes.h"
#include "cube_fixture.h"
#include "geometry/projection.h"
#include "geometry/school_names.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QtTest>

namespace {

// A view with easy images: 10 px per unit along x (right) and y (down), z drawn as (6, -8) per unit.
// Vertex images:  V0 (150, 214)  V1 (350, 214)  V2 (150, 414)  V3 (350, 414)
//                 V4 (270, 54)   V5 (470, 54)   V6 (270, 254)  V7 (470, 254)
// Edge 0 runs along y = 214 from V0 to V1, one pixel per tenth of a unit; edge 9 (x = 270) crosses it.
// The clicks go through this view; the scene keeps its own, which entry does not read.
class EntryFixture : public CubeFixture {
  public:
    explicit EntryFixture(QPointF originShift = {}, QPointF axisZ = {6, -8})
        : view(scene->view().projection()) {
        view.axisX = Vector2{10, 0};
        view.axisY = Vector2{0, 10};
        view.axisZ = Vector2{axisZ.x(), axisZ.y()};
        view.origin = Vector2{310 + originShift.x(), 234 + originShift.y()};
    }

    bool click(QPoint p) { return tutor->entry().placePoint({double(p.x()), double(p.y())}, view); }

    Projection view;
};

// What entry exposes, to tell that a click changed nothing: the record (with the flags derived from it) and
// what the scene draws.
struct EntryState {
    explicit EntryState(const CubeFixture& f)
        : construction(f.construction), collinear(f.tutor->view().pointsCollinear()),
          inOneFace(f.tutor->view().inOneFace()), objectCount(f.scene->objects().count()),
          points(drawnPoints(*f.scene)) {}
    bool operator==(const EntryState&) const = default;

    Construction construction;
    bool collinear, inOneFace;
    int objectCount;
    QList<QPair<DrawnPoint::Kind, QList<double>>> points;
};

// Empty when the section points are the given points and the scene holds the edges and exactly the given
// points, blue, in slot order after the edges; otherwise what is wrong.
QString entryStateError(const CubeFixture& f) {
    const Construction& c = f.construction;
    if (c.sectionPointCount() != c.givenCount())
        return QStringLiteral("%1 section points, %2 given").arg(c.sectionPointCount()).arg(c.givenCount());
    if (f.scene->objects().count() != 12 + c.givenCount())
        return QStringLiteral("%1 objects in the scene").arg(f.scene->objects().count());
    if (f.scene->objects().lineCount() != 12)
        return QStringLiteral("a point in the scene that is no given point");
    for (int i = 0; i < c.givenCount(); ++i) {
        const DrawnPoint& o = f.scene->objects().point(i);
        if (o.kind != DrawnPoint::Kind::Given || distance(o.position, c.sectionPoint(i).position) >= 0.01)
            return QStringLiteral("given point %1 not drawn, not blue or elsewhere").arg(i);
    }
    return {};
}

const QPoint V0(150, 214), V1(350, 214), V3(350, 414), V7(470, 254);
const QPoint kEdge0Middle(250, 214), kEdge1Middle(150, 314), kEdge2Middle(210, 134), kEdge3Middle(350, 314),
    kEdge4Middle(410, 134), kEdge8Middle(370, 54), kEdge11Middle(370, 254);

} // namespace

class tst_Entry : public QObject {
    Q_OBJECT
  private slots:
    void thresholds_data();
    void thresholds();
    void coincidingVertices_data();
    void coincidingVertices();
    void beyondEdgeEnd_data();
    void beyondEdgeEnd();
    void removal_data();
    void removal();
    void collinearRefusesMore_data();
    void collinearRefusesMore();
    void taskSet_data();
    void taskSet();
    void clickAfterTask_data();
    void clickAfterTask();
    void planeBesideVertex_data();
    void planeBesideVertex();
};

void tst_Entry::thresholds_data() {
    QTest::addColumn<QPointF>("originShift");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<Location>("location");
    QTest::addColumn<Vector3>("pos");

    // Right of V1: edge 4 passes 7.2 px from the click, yet a vertex within 9 px wins.
    QTest::newRow("vertex 8.9 px, beside an edge")
        << QPointF(0.1, 0) << QPoint(359, 214) << true << Location::vertex(1) << Vector3{10, -10, -10};
    QTest::newRow("vertex 9 px, beside an edge")
        << QPointF() << QPoint(359, 214) << true << Location::edge(4) << Vector3{10, -10, -9.46};
    // Below V1, on edge 3.
    QTest::newRow("vertex 8.9 px, on an edge")
        << QPointF(0, 0.1) << QPoint(350, 223) << true << Location::vertex(1) << Vector3{10, -10, -10};
    QTest::newRow("vertex 9 px, on an edge")
        << QPointF() << QPoint(350, 223) << true << Location::edge(3) << Vector3{10, -9.1, -10};
    // Above and below edge 0, 70 px from V0, nothing else within reach.
    QTest::newRow("edge 14 px above")
        << QPointF() << QPoint(220, 200) << true << Location::edge(0) << Vector3{-3, -10, -10};
    QTest::newRow("edge 14.9 px above")
        << QPointF(0, -0.1) << QPoint(220, 199) << true << Location::edge(0) << Vector3{-3, -10, -10};
    QTest::newRow("edge 15 px above") << QPointF() << QPoint(220, 199) << false << Location() << Vector3{};
    QTest::newRow("edge 14 px below")
        << QPointF() << QPoint(220, 228) << true << Location::edge(0) << Vector3{-3, -10, -10};
    QTest::newRow("edge 14.9 px below")
        << QPointF(0, 0.1) << QPoint(220, 229) << true << Location::edge(0) << Vector3{-3, -10, -10};
    QTest::newRow("edge 15 px below") << QPointF() << QPoint(220, 229) << false << Location() << Vector3{};
}

void tst_Entry::thresholds() {
    QFETCH(QPointF, originShift);
    QFETCH(QPoint, click);
    QFETCH(bool, placed);
    QFETCH(Location, location);
    QFETCH(Vector3, pos);
    EntryFixture f(originShift);

    QCOMPARE(f.click(click), placed);
    QCOMPARE(f.construction.givenCount(), placed ? 1 : 0);
    if (placed) {
        const SectionPoint& given = f.construction.sectionPoint(0);
        QCOMPARE(given.location, location);
        QVERIFY2(distance(given.position, pos) < 1e-9, qPrintable(show(given.position)));
    }
    const QString error = entryStateError(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Entry::coincidingVertices_data() {
    QTest::addColumn<QPointF>("axisZ");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("vertex");

    // z drawn as nothing: each vertex v < 4 has the image of v + 4; V0 at (210, 134), V3 at (410, 334).
    QTest::newRow("same image, 0 and 4") << QPointF(0, 0) << QPoint(213, 138) << 0;
    QTest::newRow("same image, 3 and 7") << QPointF(0, 0) << QPoint(410, 330) << 3;
    // z drawn as half a pixel: V0 at (205, 134), V4 at (215, 134).
    QTest::newRow("equal distance") << QPointF(0.5, 0) << QPoint(210, 137) << 0;
    QTest::newRow("higher-numbered nearer") << QPointF(0.5, 0) << QPoint(211, 134) << 4;
    QTest::newRow("lower-numbered nearer") << QPointF(0.5, 0) << QPoint(209, 134) << 0;
}

void tst_Entry::coincidingVertices() {
    QFETCH(QPointF, axisZ);
    QFETCH(QPoint, click);
    QFETCH(int, vertex);
    EntryFixture f({}, axisZ);

    QVERIFY(f.click(click));
    QCOMPARE(f.construction.sectionPoint(0).location, Location::vertex(vertex));
    QVERIFY(same(f.construction.sectionPoint(0).position, f.tutor->solid().vertex(vertex)));
    const QString error = entryStateError(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Entry::beyondEdgeEnd_data() {
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("vertex");

    // 11.3 px beyond V5, behind edges 4, 8 and 10 alike; edge 4 (lowest) wins and its end B is V5.
    QTest::newRow("past the second end") << QPoint(478, 46) << 5;
    // 10.8 px before V0, behind edges 0, 1 and 2 alike; edge 0 wins and its end A is V0.
    QTest::newRow("before the first end") << QPoint(140, 210) << 0;
}

void tst_Entry::beyondEdgeEnd() {
    QFETCH(QPoint, click);
    QFETCH(int, vertex);
    EntryFixture f;

    QVERIFY(f.click(click));
    const SectionPoint& given = f.construction.sectionPoint(0);
    QCOMPARE(given.location, Location::vertex(vertex));
    QVERIFY2(same(given.position, f.tutor->solid().vertex(vertex)), qPrintable(show(given.position)));
    QCOMPARE(f.scene->objects().lineCount(), 12);
    QVERIFY(f.scene->objects().pointCount() >= 1);
    QVERIFY(same(f.scene->objects().point(0).position, f.tutor->solid().vertex(vertex)));
    const QString error = entryStateError(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Entry::removal_data() {
    QTest::addColumn<QList<QPoint>>("clicks");
    // Slot i holds the point that this click added; the last click removes a point unless it is listed.
    QTest::addColumn<QList<int>>("remaining");

    QTest::newRow("same vertex twice") << QList<QPoint>{V3, V3} << QList<int>{};
    QTest::newRow("same vertex, first of two") << QList<QPoint>{V0, V3, V0} << QList<int>{1};
    QTest::newRow("same vertex, last of two") << QList<QPoint>{V0, V3, V3} << QList<int>{0};
    QTest::newRow("same vertex, snapped there") << QList<QPoint>{{140, 210}, V0} << QList<int>{};
    // The vertex path compares vertices, not images: a point on edge 1, 8 px below V0, stays.
    QTest::newRow("vertex click on a near edge point") << QList<QPoint>{{156, 222}, V0} << QList<int>{0, 1};
    QTest::newRow("edge point 9 px away") << QList<QPoint>{kEdge0Middle, {259, 214}} << QList<int>{};
    QTest::newRow("edge point 10 px away") << QList<QPoint>{kEdge0Middle, {260, 214}} << QList<int>{0, 1};
    // The click is 14.9 px from the earlier point, but its point on the edge only 5 px.
    QTest::newRow("edge point, foot 5 px away") << QList<QPoint>{kEdge0Middle, {255, 200}} << QList<int>{};
    QTest::newRow("vertex point 9 px away") << QList<QPoint>{V0, {159, 214}} << QList<int>{};
    QTest::newRow("vertex point 10 px away") << QList<QPoint>{V0, {160, 214}} << QList<int>{0, 1};
    QTest::newRow("collinear P0 by its vertex")
        << QList<QPoint>{V0, kEdge0Middle, V1, V0} << QList<int>{2, 1};
    QTest::newRow("collinear P0 by the edge")
        << QList<QPoint>{V0, kEdge0Middle, V1, {159, 214}} << QList<int>{2, 1};
    QTest::newRow("collinear P1 by the edge")
        << QList<QPoint>{V0, kEdge0Middle, V1, {252, 214}} << QList<int>{0, 2};
    QTest::newRow("collinear P2 by its vertex")
        << QList<QPoint>{V0, kEdge0Middle, V1, V1} << QList<int>{0, 1};
}

void tst_Entry::removal() {
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QList<int>, remaining);
    EntryFixture f;
    const Tutor& c = *f.tutor;
    const Construction& record = f.construction;

    QList<SectionPoint> added;
    for (int i = 0; i < clicks.size(); ++i) {
        const int before = record.givenCount();
        QVERIFY(f.click(clicks[i]));
        if (i < clicks.size() - 1)
            QCOMPARE(record.givenCount(), i + 1); // only the last click may remove
        if (record.givenCount() > before)
            added.append(record.sectionPoint(before));
    }

    QCOMPARE(record.givenCount(), int(remaining.size()));
    QVERIFY(!c.view().pointsCollinear());
    QVERIFY(!c.hasThreePoints());
    for (int i = 0; i < remaining.size(); ++i) {
        const SectionPoint& a = added[remaining[i]];
        QVERIFY2(same(record.sectionPoint(i).position, a.position),
                 qPrintable(show(record.sectionPoint(i).position)));
        QCOMPARE(record.sectionPoint(i).location, a.location);
    }
    const QString error = entryStateError(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Entry::collinearRefusesMore_data() {
    QTest::addColumn<QPoint>("click");

    QTest::newRow("another vertex") << V7;
    QTest::newRow("another edge") << kEdge11Middle;
    QTest::newRow("the same edge") << QPoint(300, 214);
    QTest::newRow("nothing near") << QPoint(600, 450);
}

void tst_Entry::collinearRefusesMore() {
    QFETCH(QPoint, click);
    EntryFixture f;
    const Tutor& c = *f.tutor;
    for (QPoint p : {V0, kEdge0Middle, V1})
        QVERIFY(f.click(p));
    QCOMPARE(f.construction.givenCount(), 3);
    QVERIFY(c.view().pointsCollinear());
    QVERIFY(!c.hasThreePoints());
    QVERIFY(!c.view().inOneFace());
    const EntryState before(f);

    QVERIFY(!f.click(click));
    QVERIFY(EntryState(f) == before);
    QVERIFY(c.view().pointsCollinear());
    const QString error = entryStateError(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Entry::taskSet_data() {
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<bool>("inOneFace");

    QTest::newRow("vertices 0, 1, 3") << QList<QPoint>{V0, V1, V3} << true;
    QTest::newRow("edges 0, 1, 2") << QList<QPoint>{kEdge0Middle, kEdge1Middle, kEdge2Middle} << false;
    QTest::newRow("edges 0, 1, 3") << QList<QPoint>{kEdge0Middle, kEdge1Middle, kEdge3Middle} << true;
    QTest::newRow("vertex 0, edges 4, 8") << QList<QPoint>{V0, kEdge4Middle, kEdge8Middle} << true;
    QTest::newRow("vertex 7, edges 0, 1") << QList<QPoint>{V7, kEdge0Middle, kEdge1Middle} << false;
}

void tst_Entry::taskSet() {
    QFETCH(QList<QPoint>, clicks);
    QFETCH(bool, inOneFace);
    EntryFixture f;
    const Tutor& c = *f.tutor;

    for (int i = 0; i < clicks.size(); ++i) {
        QVERIFY(!c.hasThreePoints());
        QVERIFY(!c.view().inOneFace());
        QVERIFY(f.click(clicks[i]));
    }
    QCOMPARE(f.construction.givenCount(), 3);
    QVERIFY(c.hasThreePoints());
    QVERIFY(!c.view().pointsCollinear());
    QCOMPARE(c.view().inOneFace(), inOneFace);
    const QString error = entryStateError(f);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void tst_Entry::clickAfterTask_data() {
    QTest::addColumn<QPoint>("click");

    QTest::newRow("another vertex") << V7;
    QTest::newRow("a given point") << V1;
    QTest::newRow("an edge") << kEdge11Middle;
}

void tst_Entry::clickAfterTask() {
    QFETCH(QPoint, click);
    EntryFixture f;
    for (QPoint p : {V0, V1, V3})
        QVERIFY(f.click(p));
    QVERIFY(f.tutor->hasThreePoints());
    const EntryState before(f);

    QVERIFY(!f.click(click));
    QVERIFY(EntryState(f) == before);
}

namespace {
// The cube with its vertex 7 raised by `lift` above the top face's plane, which then falls into two
// triangles.
std::shared_ptr<const Solid> cubeWithRaisedCorner(double lift) {
    const Solid& cube = Construction().solid();
    std::vector<Vector3> vertices = cube.vertices();
    vertices[7].z += lift;
    std::vector<std::vector<int>> faces;
    for (int f = 0; f < cube.faceCount(); ++f) {
        const std::vector<int>& face = cube.faceVertices(f);
        if (std::find(face.begin(), face.end(), 7) == face.end() ||
            std::find(face.begin(), face.end(), 4) == face.end()) {
            faces.push_back(face);
            continue;
        }
        // The top face split along its diagonal 4-7, the ridge, each half in the face's own order.
        const auto at = [&](int k) { return face[size_t(k) % face.size()]; };
        const int four = int(std::find(face.begin(), face.end(), 4) - face.begin());
        faces.push_back({at(four), at(four + 1), at(four + 2)});
        faces.push_back({at(four), at(four + 2), at(four + 3)});
    }
    return std::make_shared<const Solid>(std::move(vertices), std::move(faces));
}
} // namespace

// A plane that passes beside a vertex within the distance at which the solver records a corner as the
// vertex: moved through the vertex by a small move of one given point, or refused with the vertex named.
void tst_Entry::planeBesideVertex_data() {
    QTest::addColumn<double>("lift");             // of the cube's vertex 7; 0: the cube itself
    QTest::addColumn<QList<int>>("edges");        // the given points' edges (cube numbering)
    QTest::addColumn<QList<double>>("fractions"); // and their places on them
    QTest::addColumn<bool>("accepted");

    // The plane x + 3y - 2z = 20 + e passes e / sqrt(14) beside vertex 7 (10, 10, 10) and crosses its edge
    // to vertex 6 at e from it; each given point moves a third or a half of e to pass through it.
    const double e = 0.004;
    QTest::newRow("cube, a point moves")
        << 0.0 << QList<int>{3, 1, 6} << QList<double>{(20 + e) / 60, (40 + e) / 60, (10 - e / 2) / 20}
        << true;
    // Given at the three other vertices of the top face: none of them can move.
    QTest::newRow("raised corner, given at vertices")
        << 0.004 << QList<int>{8, 8, 9} << QList<double>{0.0, 1.0, 1.0} << false;
    QTest::newRow("raised corner, clear of the snapping")
        << 0.05 << QList<int>{8, 8, 9} << QList<double>{0.0, 1.0, 1.0} << true;
}

void tst_Entry::planeBesideVertex() {
    QFETCH(double, lift);
    QFETCH(QList<int>, edges);
    QFETCH(QList<double>, fractions);
    QFETCH(bool, accepted);
    const std::shared_ptr<const Solid> solid =
        lift == 0 ? Construction().sharedSolid() : cubeWithRaisedCorner(lift);
    QVERIFY2(!solid->whyInvalid(), qPrintable(solid->whyInvalid().value_or(QString())));
    CubeFixture f(solid, 621, 469);
    GivenPointEntry& entry = f.tutor->entry();
    QVERIFY(entry.addOnEdge(edges[0], fractions[0]));
    QVERIFY(entry.addOnEdge(edges[1], fractions[1]));
    const QList<Vector3> before{f.construction.sectionPoint(0).position,
                                f.construction.sectionPoint(1).position};
    f.text.clear();
    QCOMPARE(entry.addOnEdge(edges[2], fractions[2]), accepted);
    if (!accepted) {
        // The generator's point is refused silently (it draws again); a click is told why.
        QCOMPARE(f.construction.givenCount(), 2);
        QVERIFY(f.text.messages.isEmpty());
        QVERIFY(!f.clickAt(f.construction.solid().vertex(6)));
        QCOMPARE(f.construction.givenCount(), 2);
        QCOMPARE(f.text.messages.size(), 1);
        QVERIFY2(f.text.messages[0].contains(vertexName(*solid, 7)), qPrintable(f.text.messages[0]));
        return;
    }
    QVERIFY(f.text.messages.isEmpty());
    QCOMPARE(f.construction.givenCount(), 3);
    const SectionView view = f.tutor->view();
    for (int v = 0; v < solid->vertexCount(); ++v)
        QVERIFY2(!view.vertexBesidePlane(v), qPrintable(QStringLiteral("vertex %1").arg(v)));
    if (lift == 0) {
        QVERIFY(std::fabs(view.planeDistance(solid->vertex(7))) < 1e-9);
        double moved = 0;
        for (int i = 0; i < 2; ++i)
            moved = std::max(moved, distance(before[i], view.position(i)));
        QVERIFY2(moved > 0 && moved < 0.01, qPrintable(QString::number(moved)));
    }
}

TOVMAR_TEST_MAIN(tst_Entry)
#include "tst_entry.moc"
