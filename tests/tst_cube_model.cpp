// Checks the cube: its construction, its topology tables against the geometry, and its small shared queries.
#include "cube_fixture.h"
#include "geometry/line.h"

#include <QtTest>
#include <set>

namespace {

bool same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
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

// Geometry of the default cube's edges, read from the segments the cube put into the scene.
struct EdgeGeometry {
    explicit EdgeGeometry(const Cube& cube) {
        for (int e = 0; e < 12; ++e) {
            A[e] = cube.Edges[e]->A;
            B[e] = cube.Edges[e]->B;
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

} // namespace

Q_DECLARE_METATYPE(Vector3)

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
    void threePoints_data();
    void threePoints();
};

void tst_CubeModel::construction() {
    CubeFixture f;
    const Cube& cube = *f.Cube;
    QVERIFY(same(cube.vertices[5], Vector3(10, -10, 10)));
    QVERIFY(same(cube.Edges[7]->A, Vector3(10, 10, -10)));
    QVERIFY(same(cube.Edges[7]->B, Vector3(10, 10, 10)));
    QCOMPARE(f.Scene->objectCount, 12);
    for (int e = 0; e < 12; ++e) {
        QVERIFY(f.Scene->objects[e].get() == cube.Edges[e]);
        QCOMPARE(cube.Edges[e]->Kind, Segment::kEdge);
    }
    QCOMPARE(cube.givenCount, 0);
    QCOMPARE(cube.sectionCount, 0);
    QVERIFY(!cube.hasThreePoints());
}

void tst_CubeModel::vertices_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<Vector3>("position");

    QTest::newRow("0") << 0 << Vector3(-10, -10, -10);
    QTest::newRow("1") << 1 << Vector3(10, -10, -10);
    QTest::newRow("2") << 2 << Vector3(-10, 10, -10);
    QTest::newRow("3") << 3 << Vector3(10, 10, -10);
    QTest::newRow("4") << 4 << Vector3(-10, -10, 10);
    QTest::newRow("5") << 5 << Vector3(10, -10, 10);
    QTest::newRow("6") << 6 << Vector3(-10, 10, 10);
    QTest::newRow("7") << 7 << Vector3(10, 10, 10);
}

void tst_CubeModel::vertices() {
    QFETCH(int, v);
    QFETCH(Vector3, position);

    CubeFixture f;
    QVERIFY(same(f.Cube->vertices[v], position));
}

// Edges join vertices one edge length apart along one axis; each vertex holds exactly the edges that end
// there; two edges are neighbours exactly when they lie in one face plane.
void tst_CubeModel::edgeTables() {
    CubeFixture f;
    const Cube& cube = *f.Cube;
    const EdgeGeometry g(cube);
    int perAxis[3] = {};
    for (int e = 0; e < 12; ++e) {
        QVERIFY(same(g.A[e], cube.vertices[kEdgeVertices[e][0]]));
        QVERIFY(same(g.B[e], cube.vertices[kEdgeVertices[e][1]]));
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
            if (same(g.A[e], cube.vertices[v]) || same(g.B[e], cube.vertices[v]))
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
    const Cube& cube = *f.Cube;
    const EdgeGeometry g(cube);
    const Plane plane = kFacePlanes[face];

    EdgeSet inPlane = 0;
    for (int e = 0; e < 12; ++e)
        if (g.inPlane(e, plane))
            inPlane |= EdgeSet(1u << e);
    QCOMPARE(kFaceEdges[face], inPlane);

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
        QVERIFY(inPlane(cube.vertices[v], plane));
        seen.insert(v);
        const Vector3 step = cube.vertices[next] - cube.vertices[v];
        QCOMPARE(dot(step, step), 400.0);
    }
    QCOMPARE(seen.size(), size_t(4));
}

// Rows 4k..4k+3 run along axis k, form a cycle of four, and each pair bounds one face; every face appears
// twice.
void tst_CubeModel::parallelPairs() {
    CubeFixture f;
    const EdgeGeometry g(*f.Cube);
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
    const EdgeGeometry g(*f.Cube);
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

// Location codes: edge 0..11, or -1 - v for vertex v.
void tst_CubeModel::commonEdge_data() {
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("edge");

    QTest::newRow("vertex 0 and vertex 1") << QList<int>{-1, -2} << 0;
    QTest::newRow("both at vertex 0") << QList<int>{-1, -1} << 2;
    QTest::newRow("edge 4 and vertex 5") << QList<int>{4, -6} << 4;
    QTest::newRow("edges 0 and 3") << QList<int>{0, 3} << -1;
    QTest::newRow("opposite vertices") << QList<int>{-1, -8} << -1;
    QTest::newRow("single point on an edge") << QList<int>{9} << 9;
    QTest::newRow("single vertex 7") << QList<int>{-8} << 11;
    QTest::newRow("vertex 2, edge 5, vertex 3") << QList<int>{-3, 5, -4} << 5;
    QTest::newRow("three at vertex 6") << QList<int>{-7, -7, -7} << 11;
}

void tst_CubeModel::commonEdge() {
    QFETCH(QList<int>, codes);
    QFETCH(int, edge);

    CubeFixture f;
    Cube& cube = *f.Cube;
    for (int i = 0; i < codes.size(); ++i)
        cube.sectionEdge[i] = codes[i];
    cube.sectionCount = codes.size();
    const int actual = codes.size() == 1   ? cube.commonEdge({0})
                       : codes.size() == 2 ? cube.commonEdge({0, 1})
                                           : cube.commonEdge({0, 1, 2});
    QCOMPARE(actual, edge);
}

void tst_CubeModel::commonFace_data() {
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("face");

    QTest::newRow("vertex 0 and edge 1, faces 0 and 2") << QList<int>{-1, 1} << 0;
    QTest::newRow("edges 0 and 11") << QList<int>{0, 11} << -1;
    QTest::newRow("single point") << QList<int>{-1} << -1;
    QTest::newRow("vertex 1 and vertex 7") << QList<int>{-2, -8} << 3;
    QTest::newRow("edges 4, 7 and vertex 5") << QList<int>{4, 7, -6} << 3;
    QTest::newRow("edges 8, 11 and vertex 0") << QList<int>{8, 11, -1} << -1;
    QTest::newRow("parallel edges 9 and 10") << QList<int>{9, 10} << 5;
}

void tst_CubeModel::commonFace() {
    QFETCH(QList<int>, codes);
    QFETCH(int, face);

    CubeFixture f;
    Cube& cube = *f.Cube;
    for (int i = 0; i < codes.size(); ++i)
        cube.sectionEdge[i] = codes[i];
    cube.sectionCount = codes.size();
    const int actual = codes.size() == 1   ? cube.commonFace({0})
                       : codes.size() == 2 ? cube.commonFace({0, 1})
                                           : cube.commonFace({0, 1, 2});
    QCOMPARE(actual, face);
}

void tst_CubeModel::pointOnFace_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("faces"); // the faces that hold the point

    QTest::newRow("vertex 7") << -8 << QList<int>{3, 4, 5};
    QTest::newRow("vertex 0") << -1 << QList<int>{0, 1, 2};
    QTest::newRow("edge 4") << 4 << QList<int>{1, 3};
    QTest::newRow("edge 11") << 11 << QList<int>{4, 5};
}

void tst_CubeModel::pointOnFace() {
    QFETCH(int, code);
    QFETCH(QList<int>, faces);

    CubeFixture f;
    f.Cube->sectionEdge[2] = code;
    f.Cube->sectionCount = 3;
    for (int face = 0; face < 6; ++face)
        QVERIFY2(f.Cube->pointOnFace(2, face) == faces.contains(face), qPrintable(QString::number(face)));
}

void tst_CubeModel::snapToVertices_data() {
    QTest::addColumn<Vector3>("offset"); // from vertex 3
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("snaps");

    QTest::newRow("0.009 away, given slot") << Vector3(0, 0, 0.009) << 1 << 0 << true;
    QTest::newRow("0.009 away, diagonally") << Vector3(-0.005, -0.005, 0.005) << 2 << 2 << true;
    QTest::newRow("0.009 away, first section slot") << Vector3(0, 0, 0.009) << 3 << 3 << true;
    QTest::newRow("exactly 0.01 away") << Vector3(0, 0, 0.01) << 1 << 0 << false;
    QTest::newRow("0.009 away, before first") << Vector3(0, 0, 0.009) << 1 << 2 << false;
}

void tst_CubeModel::snapToVertices() {
    QFETCH(Vector3, offset);
    QFETCH(int, slot);
    QFETCH(int, first);
    QFETCH(bool, snaps);

    // Vertex 3 at the space origin, so that a distance of exactly 0.01 survives the arithmetic.
    MemoryPicture picture(621, 469);
    Scene scene(&picture, {}, nullptr);
    Cube cube(&scene, Vector3(-20, -20, 0), 20);
    QVERIFY(same(cube.vertices[3], Vector3(0, 0, 0)));

    const Vector3 untouched = Vector3(5, 5, 5);
    for (int i = 0; i < 5; ++i) {
        cube.sectionPos[i] = untouched;
        cube.sectionEdge[i] = 2;
    }
    cube.givenPos.fill(untouched);
    cube.sectionPos[slot] = cube.givenPos[qMin(slot, 3)] = offset;
    cube.sectionEdge[slot] = 7; // vertex 3's edge along z
    cube.sectionCount = 5;

    cube.snapToVertices(first);
    if (snaps) {
        QVERIFY(same(cube.sectionPos[slot], cube.vertices[3]));
        QCOMPARE(cube.sectionEdge[slot], -4);
        // A given point's slot follows; the others are left alone.
        QVERIFY(same(cube.givenPos[qMin(slot, 3)], slot < 3 ? cube.vertices[3] : offset));
    } else {
        QVERIFY(same(cube.sectionPos[slot], offset));
        QCOMPARE(cube.sectionEdge[slot], 7);
        QVERIFY(same(cube.givenPos[qMin(slot, 3)], offset));
    }
    for (int i = 0; i < 5; ++i)
        if (i != slot) {
            QVERIFY(same(cube.sectionPos[i], untouched));
            QCOMPARE(cube.sectionEdge[i], 2);
            if (i < 3)
                QVERIFY(same(cube.givenPos[i], untouched));
        }
}

void tst_CubeModel::threePoints_data() {
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("collinear");
    QTest::addColumn<bool>("hasThree");
    QTest::addColumn<bool>("pointsCollinear");

    QTest::newRow("none, collinear set") << 0 << true << false << false;
    QTest::newRow("two, collinear set") << 2 << true << false << false;
    QTest::newRow("two, collinear clear") << 2 << false << false << false;
    QTest::newRow("three, a plane") << 3 << false << true << false;
    QTest::newRow("three on an edge") << 3 << true << false << true;
}

void tst_CubeModel::threePoints() {
    QFETCH(int, given);
    QFETCH(bool, collinear);
    QFETCH(bool, hasThree);
    QFETCH(bool, pointsCollinear);

    CubeFixture f;
    f.Cube->givenCount = f.Cube->sectionCount = given;
    f.Cube->collinear = collinear;
    QCOMPARE(f.Cube->hasThreePoints(), hasThree);
    QCOMPARE(f.Cube->pointsCollinear(), pointsCollinear);
}

QTEST_MAIN(tst_CubeModel)
#include "tst_cube_model.moc"
