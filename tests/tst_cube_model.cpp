// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the cube: its construction, its topology tables against the geometry, and its small shared queries.
#include "cube_numbering.h"
#include "test_main.h"
#include "vector_checks.h"
#include "metatypes.h"
#include "cube_fixture.h"
#include "tutor/solver_rules.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "geometry/tolerances.h"
#include "tutor/construction_check.h"

#include <QtTest>
#include <set>

namespace {

double coord(Vector3 v, int k) {
    return k == 0 ? v.x : k == 1 ? v.y : v.z;
}

// The face planes by coordinate and value, as named for faces 0..5: z min, y min, x min, x max, y max, z max.
struct Plane {
    int coordinate;
    double value;
};
constexpr Plane kFacePlanes[6] = {{2, -10}, {1, -10}, {0, -10}, {0, 10}, {1, 10}, {2, 10}};

bool inPlane(Vector3 v, Plane p) {
    return coord(v, p.coordinate) == p.value;
}

// Geometry of the default cube's edges, read from the cube's edge segments.
struct EdgeGeometry {
    explicit EdgeGeometry(const Tutor& cube) {
        for (int e = 0; e < 12; ++e) {
            A[e] = cube.view().edge(e).a();
            B[e] = cube.view().edge(e).b();
        }
    }
    Vector3 direction(int e) const { return B[e] - A[e]; }
    bool inPlane(int e, Plane p) const { return ::inPlane(A[e], p) && ::inPlane(B[e], p); }
    // Two distinct edges share a face when both lie in one face plane.
    bool shareFace(int e, int f) const {
        for (const Plane& p : kFacePlanes)
            if (inPlane(e, p) && inPlane(f, p))
                return true;
        return false;
    }
    bool parallel(int e, int f) const {
        const Vector3 n = cross(direction(e), direction(f));
        return dot(n, n) == 0;
    }
    // Neither parallel nor meeting: their lines do not lie in one plane.
    bool skew(int e, int f) const { return dot(cross(direction(e), direction(f)), A[f] - A[e]) != 0; }
    Vector3 A[12], B[12];
};

// A point at a location: the vertex, or the middle of the edge.
SectionPoint pointAt(const Tutor& cube, Location where) {
    if (where.isVertex())
        return {cube.solid().vertex(where.index), where};
    return {(cube.view().edge(where.index).a() + cube.view().edge(where.index).b()) * 0.5, where};
}

// Records points at the locations as the given points.
void giveAt(CubeFixture& f, const QList<Location>& locations) {
    for (Location where : locations)
        f.construction.appendGivenPoint(pointAt(*f.tutor, where));
}

// A place the mark tool picked, standing for a known space point.
class FixedPlace : public Crossing {
  public:
    explicit FixedPlace(Vector3 p) : m_p(p) {}
    std::optional<Vector3> spacePoint() const override { return m_p; }

  private:
    Vector3 m_p;
};

} // namespace

class tst_CubeModel : public QObject {
    Q_OBJECT
  private slots:
    void construction();
    void vertices_data();
    void vertices();
    void edgeTables();
    void faceTables_data();
    void faceTables();
    void parallelPairs();
    void skewTriples();
    void commonEdge_data();
    void commonEdge();
    void commonFace_data();
    void commonFace();
    void pointOnFace_data();
    void pointOnFace();
    void snapToVertices_data();
    void snapToVertices();
    void solverSnapsGivenPoints();
    void threePoints_data();
    void threePoints();
    void fileCheckFollowsSize_data();
    void fileCheckFollowsSize();
};

void tst_CubeModel::construction() {
    CubeFixture f;
    const Tutor& cube = *f.tutor;
    QVERIFY(same(cube.solid().vertex(5), Vector3{10, -10, 10}));
    QVERIFY(same(cube.view().edge(7).a(), Vector3{10, 10, -10}));
    QVERIFY(same(cube.view().edge(7).b(), Vector3{10, 10, 10}));
    // The scene draws the cube's twelve edges and nothing else.
    QCOMPARE(f.scene->objects().count(), 12);
    for (int e = 0; e < 12; ++e) {
        QVERIFY(e < f.scene->objects().lineCount());
        const Line* drawn = f.scene->objects().line(e).line.get();
        QVERIFY(drawn->isSegment());
        QCOMPARE(f.scene->objects().line(e).kind, DrawnLine::Kind::Edge);
        QVERIFY(same(drawn->a(), cube.view().edge(e).a()));
        QVERIFY(same(drawn->b(), cube.view().edge(e).b()));
        QVERIFY(cube.view().edge(e).isSegment());
    }
    QCOMPARE(f.construction.givenCount(), 0);
    QCOMPARE(f.construction.sectionPointCount(), 0);
    QVERIFY(!cube.hasThreePoints());
}

void tst_CubeModel::vertices_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<Vector3>("position");

    QTest::newRow("0") << 0 << Vector3{-10, -10, -10};
    QTest::newRow("1") << 1 << Vector3{10, -10, -10};
    QTest::newRow("2") << 2 << Vector3{-10, 10, -10};
    QTest::newRow("3") << 3 << Vector3{10, 10, -10};
    QTest::newRow("4") << 4 << Vector3{-10, -10, 10};
    QTest::newRow("5") << 5 << Vector3{10, -10, 10};
    QTest::newRow("6") << 6 << Vector3{-10, 10, 10};
    QTest::newRow("7") << 7 << Vector3{10, 10, 10};
}

void tst_CubeModel::vertices() {
    QFETCH(int, v);
    QFETCH(Vector3, position);

    CubeFixture f;
    QVERIFY(same(f.tutor->solid().vertex(v), position));
}

// Edges join vertices one edge length apart along one axis; each vertex holds exactly the edges that end
// there; two edges are neighbours exactly when they lie in one face plane.
void tst_CubeModel::edgeTables() {
    CubeFixture f;
    const Tutor& cube = *f.tutor;
    const EdgeGeometry g(cube);
    int perAxis[3] = {};
    for (int e = 0; e < 12; ++e) {
        QVERIFY(same(g.A[e], cube.solid().vertex(kEdgeVertices[e][0])));
        QVERIFY(same(g.B[e], cube.solid().vertex(kEdgeVertices[e][1])));
        const Vector3 d = g.direction(e);
        QCOMPARE(dot(d, d), 400.0);
        for (int k = 0; k < 3; ++k)
            if (coord(d, k) != 0)
                ++perAxis[k];
        for (int other = 0; other < e; ++other)
            QVERIFY(!(same(g.A[e], g.A[other]) && same(g.B[e], g.B[other])));

        EdgeSet neighbours = 0;
        for (int other = 0; other < 12; ++other)
            if (other != e && g.shareFace(e, other))
                neighbours |= EdgeSet(1u << other);
        QCOMPARE(kEdgeNeighbours[e], neighbours);
        // ... which is also the union of the edge sets of its two faces, without itself.
        EdgeSet faces = 0;
        int faceCount = 0;
        for (int fc = 0; fc < 6; ++fc)
            if (hasEdge(kFaceEdges[fc], e)) {
                faces |= kFaceEdges[fc];
                ++faceCount;
            }
        QCOMPARE(faceCount, 2);
        QCOMPARE(EdgeSet(faces & ~(1u << e)), kEdgeNeighbours[e]);
    }
    for (int k = 0; k < 3; ++k)
        QCOMPARE(perAxis[k], 4);

    for (int v = 0; v < 8; ++v) {
        EdgeSet atVertex = 0;
        for (int e = 0; e < 12; ++e)
            if (same(g.A[e], cube.solid().vertex(v)) || same(g.B[e], cube.solid().vertex(v)))
                atVertex |= EdgeSet(1u << e);
        QCOMPARE(kVertexEdges[v], atVertex);
    }
}

void tst_CubeModel::faceTables_data() {
    QTest::addColumn<int>("face");

    QTest::newRow("0, z minimal") << 0;
    QTest::newRow("1, y minimal") << 1;
    QTest::newRow("2, x minimal") << 2;
    QTest::newRow("3, x maximal") << 3;
    QTest::newRow("4, y maximal") << 4;
    QTest::newRow("5, z maximal") << 5;
}

void tst_CubeModel::faceTables() {
    QFETCH(int, face);

    CubeFixture f;
    const Tutor& cube = *f.tutor;
    const EdgeGeometry g(cube);
    const Plane plane = kFacePlanes[face];

    EdgeSet edgesInPlane = 0;
    for (int e = 0; e < 12; ++e)
        if (g.inPlane(e, plane))
            edgesInPlane |= EdgeSet(1u << e);
    QCOMPARE(kFaceEdges[face], edgesInPlane);

    // The opposite face is the parallel plane on the other side.
    const Plane opposite = kFacePlanes[5 - face];
    QCOMPARE(opposite.coordinate, plane.coordinate);
    QCOMPARE(opposite.value, -plane.value);
    QCOMPARE(kFaceEdges[face] & kFaceEdges[5 - face], 0);

    // The four vertices in the plane, each once, going round: neighbours in the list are joined by an edge.
    std::set<int> seen;
    for (int k = 0; k < 4; ++k) {
        const int v = kFaceVertices[face][k];
        const int next = kFaceVertices[face][(k + 1) % 4];
        QVERIFY(inPlane(cube.solid().vertex(v), plane));
        seen.insert(v);
        const Vector3 step = cube.solid().vertex(next) - cube.solid().vertex(v);
        QCOMPARE(dot(step, step), 400.0);
    }
    QCOMPARE(seen.size(), size_t(4));
}

// Rows 4k..4k+3 run along axis k, form a cycle of four, and each pair bounds one face; every face appears
// twice.
void tst_CubeModel::parallelPairs() {
    CubeFixture f;
    const EdgeGeometry g(*f.tutor);
    int perFace[6] = {};
    for (int row = 0; row < 12; ++row) {
        const int e = kParallelPairs[row][0], other = kParallelPairs[row][1];
        QVERIFY(e != other);
        QVERIFY(g.parallel(e, other));
        QVERIFY(coord(g.direction(e), row / 4) != 0);
        QCOMPARE(int(kParallelPairs[row / 4 * 4 + (row + 1) % 4][0]), other);
        for (int fc = 0; fc < 6; ++fc)
            if (g.inPlane(e, kFacePlanes[fc]) && g.inPlane(other, kFacePlanes[fc]))
                ++perFace[fc];
    }
    for (int fc = 0; fc < 6; ++fc)
        QCOMPARE(perFace[fc], 2);
}

// The table lists every triple of pairwise skew edges, found here by brute force.
void tst_CubeModel::skewTriples() {
    CubeFixture f;
    const EdgeGeometry g(*f.tutor);
    std::set<std::set<int>> found;
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
            for (int c = b + 1; c < 12; ++c)
                if (g.skew(a, b) && g.skew(b, c) && g.skew(a, c))
                    found.insert({a, b, c});
    std::set<std::set<int>> listed;
    for (const auto& t : kSkewTriples) {
        listed.insert({t[0], t[1], t[2]});
        // One edge along each axis.
        int axes = 0;
        for (int e : t)
            for (int k = 0; k < 3; ++k)
                if (coord(g.direction(e), k) != 0)
                    axes |= 1 << k;
        QCOMPARE(axes, 7);
    }
    QCOMPARE(listed.size(), size_t(8));
    QVERIFY(listed == found);
}

void tst_CubeModel::commonEdge_data() {
    QTest::addColumn<QList<Location>>("locations");
    QTest::addColumn<int>("edge");

    QTest::newRow("vertex 0 and vertex 1") << QList<Location>{Location::vertex(0), Location::vertex(1)} << 0;
    QTest::newRow("both at vertex 0") << QList<Location>{Location::vertex(0), Location::vertex(0)} << 2;
    QTest::newRow("edge 4 and vertex 5") << QList<Location>{Location::edge(4), Location::vertex(5)} << 4;
    QTest::newRow("edges 0 and 3") << QList<Location>{Location::edge(0), Location::edge(3)} << -1;
    QTest::newRow("opposite vertices") << QList<Location>{Location::vertex(0), Location::vertex(7)} << -1;
    QTest::newRow("single point on an edge") << QList<Location>{Location::edge(9)} << 9;
    QTest::newRow("single vertex 7") << QList<Location>{Location::vertex(7)} << 11;
    QTest::newRow("vertex 2, edge 5, vertex 3")
        << QList<Location>{Location::vertex(2), Location::edge(5), Location::vertex(3)} << 5;
    QTest::newRow("three at vertex 6")
        << QList<Location>{Location::vertex(6), Location::vertex(6), Location::vertex(6)} << 11;
}

void tst_CubeModel::commonEdge() {
    QFETCH(QList<Location>, locations);
    QFETCH(int, edge);

    CubeFixture f;
    const Tutor& cube = *f.tutor;
    giveAt(f, locations);
    const int actual = locations.size() == 1   ? cube.view().commonEdge({0})
                       : locations.size() == 2 ? cube.view().commonEdge({0, 1})
                                               : cube.view().commonEdge({0, 1, 2});
    QCOMPARE(actual, edge);
}

void tst_CubeModel::commonFace_data() {
    QTest::addColumn<QList<Location>>("locations");
    QTest::addColumn<int>("face");

    QTest::newRow("vertex 0 and edge 1, faces 0 and 2")
        << QList<Location>{Location::vertex(0), Location::edge(1)} << 0;
    QTest::newRow("edges 0 and 11") << QList<Location>{Location::edge(0), Location::edge(11)} << -1;
    QTest::newRow("single point") << QList<Location>{Location::vertex(0)} << -1;
    QTest::newRow("vertex 1 and vertex 7") << QList<Location>{Location::vertex(1), Location::vertex(7)} << 3;
    QTest::newRow("edges 4, 7 and vertex 5")
        << QList<Location>{Location::edge(4), Location::edge(7), Location::vertex(5)} << 3;
    QTest::newRow("edges 8, 11 and vertex 0")
        << QList<Location>{Location::edge(8), Location::edge(11), Location::vertex(0)} << -1;
    QTest::newRow("parallel edges 9 and 10") << QList<Location>{Location::edge(9), Location::edge(10)} << 5;
}

void tst_CubeModel::commonFace() {
    QFETCH(QList<Location>, locations);
    QFETCH(int, face);

    CubeFixture f;
    const Tutor& cube = *f.tutor;
    giveAt(f, locations);
    const int actual = locations.size() == 1   ? cube.view().commonFace({0})
                       : locations.size() == 2 ? cube.view().commonFace({0, 1})
                                               : cube.view().commonFace({0, 1, 2});
    QCOMPARE(actual, face);
}

void tst_CubeModel::pointOnFace_data() {
    QTest::addColumn<Location>("location");
    QTest::addColumn<QList<int>>("faces"); // the faces that hold the point

    QTest::newRow("vertex 7") << Location::vertex(7) << QList<int>{3, 4, 5};
    QTest::newRow("vertex 0") << Location::vertex(0) << QList<int>{0, 1, 2};
    QTest::newRow("edge 4") << Location::edge(4) << QList<int>{1, 3};
    QTest::newRow("edge 11") << Location::edge(11) << QList<int>{4, 5};
}

void tst_CubeModel::pointOnFace() {
    QFETCH(Location, location);
    QFETCH(QList<int>, faces);

    CubeFixture f;
    giveAt(f, {Location::vertex(0), Location::edge(0), location});
    for (int face = 0; face < 6; ++face)
        QVERIFY2(f.tutor->view().pointOnFace(2, face) == faces.contains(face),
                 qPrintable(QString::number(face)));
}

// A marked section point within 0.01 (strictly) of a vertex becomes that vertex; points recorded before it
// are left alone.
void tst_CubeModel::snapToVertices_data() {
    QTest::addColumn<Vector3>("offset");      // from vertex 3, on its edge 7 within marking reach
    QTest::addColumn<bool>("recordedBefore"); // the point is a given point, and another point is marked
    QTest::addColumn<bool>("snaps");

    QTest::newRow("0.009 away along the edge") << Vector3{0, 0, 0.009} << false << true;
    QTest::newRow("0.009 away, diagonally") << Vector3{-0.0006, -0.0006, 0.00896} << false << true;
    QTest::newRow("exactly 0.01 away") << Vector3{0, 0, 0.01} << false << false;
    // Each coordinate nearer than 0.01, the distance beyond it.
    QTest::newRow("just over 0.01 away, diagonally") << Vector3{-0.0007, 0, 0.00999} << false << false;
    QTest::newRow("0.009 away, recorded before") << Vector3{0, 0, 0.009} << true << false;
}

void tst_CubeModel::snapToVertices() {
    QFETCH(Vector3, offset);
    QFETCH(bool, recordedBefore);
    QFETCH(bool, snaps);

    // Vertex 3 at the space origin, so that a distance of exactly 0.01 survives the arithmetic.
    Construction construction(std::make_shared<const Solid>(Solid::cube(Vector3{-20, -20, 0}, 20)));
    Tutor cube(&construction);
    QVERIFY(same(cube.solid().vertex(3), Vector3{0, 0, 0}));

    // The plane through the offset point, falling by a quarter along x and y; where it meets the vertical
    // edges 2, 4 and 6 (edge 7 holds the offset point). Vertex 3 lies 0.008 and more off it.
    auto height = [&](double x, double y) {
        return offset.z - 0.25 * (x - offset.x) - 0.25 * (y - offset.y);
    };
    const SectionPoint onEdge2{{-20, -20, height(-20, -20)}, Location::edge(2)};
    const SectionPoint onEdge4{{0, -20, height(0, -20)}, Location::edge(4)};
    const SectionPoint onEdge6{{-20, 0, height(-20, 0)}, Location::edge(6)};
    const SectionPoint atOffset{offset, Location::edge(7)};

    construction.appendGivenPoint(onEdge2);
    construction.appendGivenPoint(recordedBefore ? atOffset : onEdge4);
    construction.appendGivenPoint(onEdge6);
    const int slot = recordedBefore ? 1 : 3;
    const std::vector<SectionPoint> before = construction.sectionPoints();

    QVERIFY(cube.marking().markPoint(FixedPlace(recordedBefore ? onEdge4.position : offset)));
    QCOMPARE(construction.sectionPointCount(), 4);
    QCOMPARE(construction.currentMark(), 3);
    if (snaps) {
        QVERIFY(same(construction.sectionPoint(slot).position, cube.solid().vertex(3)));
        QCOMPARE(construction.sectionPoint(slot).location, Location::vertex(3));
    } else {
        QVERIFY(same(construction.sectionPoint(slot).position, offset));
        QCOMPARE(construction.sectionPoint(slot).location, Location::edge(7));
    }
    // The other points are left alone.
    for (int i = 0; i < 3; ++i)
        if (i != slot) {
            QVERIFY(same(construction.sectionPoint(i).position, before[i].position));
            QCOMPARE(construction.sectionPoint(i).location, before[i].location);
        }
    if (recordedBefore) {
        QVERIFY(same(construction.sectionPoint(3).position, onEdge4.position));
        QCOMPARE(construction.sectionPoint(3).location, Location::edge(4));
    }
}

// A step that appends points snaps every recorded point afterwards, a given one as well.
void tst_CubeModel::solverSnapsGivenPoints() {
    CubeFixture f;
    // The plane y = z holds edges 0 and 11 wholly; the third given point lies 0.009 from vertex 7.
    f.construction.appendGivenPoint({Vector3{-4, -10, -10}, Location::edge(0)});
    f.construction.appendGivenPoint({Vector3{2, -10, -10}, Location::edge(0)});
    f.construction.appendGivenPoint({Vector3{9.991, 10, 10}, Location::edge(11)});
    QVERIFY(f.tutor->applyRule(WholeEdgeRule())); // appends vertices 0 and 1, the ends of edge 0
    QCOMPARE(f.construction.sectionPointCount(), 5);
    QVERIFY(same(f.construction.sectionPoint(2).position, f.tutor->solid().vertex(7)));
    QCOMPARE(f.construction.sectionPoint(2).location, Location::vertex(7));
    QVERIFY(same(f.construction.sectionPoint(0).position, Vector3{-4, -10, -10}));
    QCOMPARE(f.construction.sectionPoint(0).location, Location::edge(0));
}

void tst_CubeModel::threePoints_data() {
    QTest::addColumn<QList<Location>>("locations"); // of the given points
    QTest::addColumn<bool>("hasThree");
    QTest::addColumn<bool>("pointsCollinear");

    QTest::newRow("none") << QList<Location>{} << false << false;
    QTest::newRow("two on one edge") << QList<Location>{Location::edge(0), Location::vertex(1)} << false
                                     << false;
    QTest::newRow("two on no common edge")
        << QList<Location>{Location::edge(0), Location::edge(11)} << false << false;
    QTest::newRow("three, a plane") << QList<Location>{Location::edge(0), Location::edge(7),
                                                       Location::edge(9)}
                                    << true << false;
    QTest::newRow("three on an edge")
        << QList<Location>{Location::vertex(0), Location::edge(0), Location::vertex(1)} << false << true;
}

void tst_CubeModel::threePoints() {
    QFETCH(QList<Location>, locations);
    QFETCH(bool, hasThree);
    QFETCH(bool, pointsCollinear);

    CubeFixture f;
    giveAt(f, locations);
    QCOMPARE(f.tutor->hasThreePoints(), hasThree);
    QCOMPARE(f.tutor->view().pointsCollinear(), pointsCollinear);
}

// The tolerances are fractions of the cube's size: a given point read from a file may lie off its edge by a
// little less than the tolerance on a small and on a large cube alike, and not by more.
void tst_CubeModel::fileCheckFollowsSize_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("off"); // how far the third given point lies off its edge, in tolerances
    QTest::addColumn<bool>("accepted");
    for (double size : {2.0, 20.0, 2000.0}) {
        QTest::addRow("edge %g, half the tolerance off", size) << size << 0.5 << true;
        QTest::addRow("edge %g, twice the tolerance off", size) << size << 2.0 << false;
    }
}

void tst_CubeModel::fileCheckFollowsSize() {
    QFETCH(double, size);
    QFETCH(double, off);
    QFETCH(bool, accepted);
    const Vector3 corner{-size / 2, -size / 2, -size / 2};
    const auto solid = std::make_shared<const Solid>(Solid::cube(corner, size));
    Construction empty(solid);
    const Tutor cube(&empty);
    auto middle = [&cube](int e) { return (cube.view().edge(e).a() + cube.view().edge(e).b()) * 0.5; };
    Construction c(solid);
    c.appendGivenPoint({middle(0), Location::edge(0)});
    c.appendGivenPoint({middle(1), Location::edge(1)});
    // Edge 2 runs along z from vertex 0: the point moves off it along x, out of the cube.
    c.appendGivenPoint({middle(2) + Vector3{-off * Tolerance::kOnEdge * size, 0, 0}, Location::edge(2)});
    QCOMPARE(constructionFault(c),
             accepted ? QString() : QStringLiteral("zadaný bod 3 neleží na svojej hrane"));
}

TOVMAR_TEST_MAIN(tst_CubeModel)
#include "tst_cube_model.moc"
