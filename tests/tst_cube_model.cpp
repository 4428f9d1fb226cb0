// Checks the cube: its construction, its topology tables against the geometry, and its small shared queries.
#include "cube_fixture.h"
#include "geometry/priamka.h"

#include <QtTest>
#include <set>

namespace {

bool Same(T3DVektor a, T3DVektor b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
double Coord(T3DVektor v, int k) {
    return k == 0 ? v.x : k == 1 ? v.y : v.z;
}

// The face planes by coordinate and value, as named for faces 0..5: z min, y min, x min, x max, y max, z max.
struct TPlane {
    int Coordinate;
    double Value;
};
constexpr TPlane kFacePlanes[6] = {{2, -10}, {1, -10}, {0, -10}, {0, 10}, {1, 10}, {2, 10}};

bool InPlane(T3DVektor v, TPlane p) {
    return Coord(v, p.Coordinate) == p.Value;
}

// Geometry of the default cube's edges, read from the segments the cube put into the scene.
struct TEdgeGeometry {
    explicit TEdgeGeometry(const TKocka& cube) {
        for (int e = 0; e < 12; ++e) {
            A[e] = cube.Edges[e]->A;
            B[e] = cube.Edges[e]->B;
        }
    }
    T3DVektor Direction(int e) const { return Sub3(B[e], A[e]); }
    bool InPlane(int e, TPlane p) const { return ::InPlane(A[e], p) && ::InPlane(B[e], p); }
    // Two distinct edges share a face when both lie in one face plane.
    bool ShareFace(int e, int f) const {
        for (const TPlane& p : kFacePlanes)
            if (InPlane(e, p) && InPlane(f, p))
                return true;
        return false;
    }
    bool Parallel(int e, int f) const {
        const T3DVektor n = Cross3(Direction(e), Direction(f));
        return Dot3(n, n) == 0;
    }
    // Neither parallel nor meeting: their lines do not lie in one plane.
    bool Skew(int e, int f) const { return Dot3(Cross3(Direction(e), Direction(f)), Sub3(A[f], A[e])) != 0; }
    T3DVektor A[12], B[12];
};

} // namespace

Q_DECLARE_METATYPE(T3DVektor)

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
    TCubeFixture f;
    const TKocka& cube = *f.Cube;
    QVERIFY(Same(cube.Vertices[5], Vektor3(10, -10, 10)));
    QVERIFY(Same(cube.Edges[7]->A, Vektor3(10, 10, -10)));
    QVERIFY(Same(cube.Edges[7]->B, Vektor3(10, 10, 10)));
    QCOMPARE(f.Scene->ObjectCount, 12);
    for (int e = 0; e < 12; ++e) {
        QVERIFY(f.Scene->Objects[e].get() == cube.Edges[e]);
        QCOMPARE(cube.Edges[e]->Kind, TUsecka::kEdge);
    }
    QCOMPARE(cube.GivenCount, 0);
    QCOMPARE(cube.SectionCount, 0);
    QVERIFY(!cube.HasThreePoints());
}

void tst_CubeModel::vertices_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<T3DVektor>("position");

    QTest::newRow("0") << 0 << Vektor3(-10, -10, -10);
    QTest::newRow("1") << 1 << Vektor3(10, -10, -10);
    QTest::newRow("2") << 2 << Vektor3(-10, 10, -10);
    QTest::newRow("3") << 3 << Vektor3(10, 10, -10);
    QTest::newRow("4") << 4 << Vektor3(-10, -10, 10);
    QTest::newRow("5") << 5 << Vektor3(10, -10, 10);
    QTest::newRow("6") << 6 << Vektor3(-10, 10, 10);
    QTest::newRow("7") << 7 << Vektor3(10, 10, 10);
}

void tst_CubeModel::vertices() {
    QFETCH(int, v);
    QFETCH(T3DVektor, position);

    TCubeFixture f;
    QVERIFY(Same(f.Cube->Vertices[v], position));
}

// Edges join vertices one edge length apart along one axis; each vertex holds exactly the edges that end
// there; two edges are neighbours exactly when they lie in one face plane.
void tst_CubeModel::edgeTables() {
    TCubeFixture f;
    const TKocka& cube = *f.Cube;
    const TEdgeGeometry g(cube);
    int perAxis[3] = {};
    for (int e = 0; e < 12; ++e) {
        QVERIFY(Same(g.A[e], cube.Vertices[EdgeVertices[e][0]]));
        QVERIFY(Same(g.B[e], cube.Vertices[EdgeVertices[e][1]]));
        const T3DVektor d = g.Direction(e);
        QCOMPARE(Dot3(d, d), 400.0);
        for (int k = 0; k < 3; ++k)
            if (Coord(d, k) != 0)
                ++perAxis[k];
        for (int other = 0; other < e; ++other)
            QVERIFY(!(Same(g.A[e], g.A[other]) && Same(g.B[e], g.B[other])));

        TEdgeSet neighbours = 0;
        for (int other = 0; other < 12; ++other)
            if (other != e && g.ShareFace(e, other))
                neighbours |= TEdgeSet(1u << other);
        QCOMPARE(EdgeNeighbours[e], neighbours);
        // ... which is also the union of the edge sets of its two faces, without itself.
        TEdgeSet faces = 0;
        int faceCount = 0;
        for (int fc = 0; fc < 6; ++fc)
            if (HasEdge(FaceEdges[fc], e)) {
                faces |= FaceEdges[fc];
                ++faceCount;
            }
        QCOMPARE(faceCount, 2);
        QCOMPARE(TEdgeSet(faces & ~(1u << e)), EdgeNeighbours[e]);
    }
    for (int k = 0; k < 3; ++k)
        QCOMPARE(perAxis[k], 4);

    for (int v = 0; v < 8; ++v) {
        TEdgeSet atVertex = 0;
        for (int e = 0; e < 12; ++e)
            if (Same(g.A[e], cube.Vertices[v]) || Same(g.B[e], cube.Vertices[v]))
                atVertex |= TEdgeSet(1u << e);
        QCOMPARE(VertexEdges[v], atVertex);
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

    TCubeFixture f;
    const TKocka& cube = *f.Cube;
    const TEdgeGeometry g(cube);
    const TPlane plane = kFacePlanes[face];

    TEdgeSet inPlane = 0;
    for (int e = 0; e < 12; ++e)
        if (g.InPlane(e, plane))
            inPlane |= TEdgeSet(1u << e);
    QCOMPARE(FaceEdges[face], inPlane);

    // The opposite face is the parallel plane on the other side.
    const TPlane opposite = kFacePlanes[5 - face];
    QCOMPARE(opposite.Coordinate, plane.Coordinate);
    QCOMPARE(opposite.Value, -plane.Value);
    QCOMPARE(FaceEdges[face] & FaceEdges[5 - face], 0);

    // The four vertices in the plane, each once, going round: neighbours in the list are joined by an edge.
    std::set<int> seen;
    for (int k = 0; k < 4; ++k) {
        const int v = FaceVertices[face][k];
        const int next = FaceVertices[face][(k + 1) % 4];
        QVERIFY(InPlane(cube.Vertices[v], plane));
        seen.insert(v);
        const T3DVektor step = Sub3(cube.Vertices[next], cube.Vertices[v]);
        QCOMPARE(Dot3(step, step), 400.0);
    }
    QCOMPARE(seen.size(), size_t(4));
}

// Rows 4k..4k+3 run along axis k, form a cycle of four, and each pair bounds one face; every face appears
// twice.
void tst_CubeModel::parallelPairs() {
    TCubeFixture f;
    const TEdgeGeometry g(*f.Cube);
    int perFace[6] = {};
    for (int row = 0; row < 12; ++row) {
        const int e = ParallelPairs[row][0], other = ParallelPairs[row][1];
        QVERIFY(e != other);
        QVERIFY(g.Parallel(e, other));
        QVERIFY(Coord(g.Direction(e), row / 4) != 0);
        QCOMPARE(int(ParallelPairs[row / 4 * 4 + (row + 1) % 4][0]), other);
        for (int fc = 0; fc < 6; ++fc)
            if (g.InPlane(e, kFacePlanes[fc]) && g.InPlane(other, kFacePlanes[fc]))
                ++perFace[fc];
    }
    for (int fc = 0; fc < 6; ++fc)
        QCOMPARE(perFace[fc], 2);
}

// The table lists every triple of pairwise skew edges, found here by brute force.
void tst_CubeModel::skewTriples() {
    TCubeFixture f;
    const TEdgeGeometry g(*f.Cube);
    std::set<std::set<int>> found;
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
            for (int c = b + 1; c < 12; ++c)
                if (g.Skew(a, b) && g.Skew(b, c) && g.Skew(a, c))
                    found.insert({a, b, c});
    std::set<std::set<int>> listed;
    for (const auto& t : SkewTriples) {
        listed.insert({t[0], t[1], t[2]});
        // One edge along each axis.
        int axes = 0;
        for (int e : t)
            for (int k = 0; k < 3; ++k)
                if (Coord(g.Direction(e), k) != 0)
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

    TCubeFixture f;
    TKocka& cube = *f.Cube;
    for (int i = 0; i < codes.size(); ++i)
        cube.SectionEdge[i] = codes[i];
    cube.SectionCount = codes.size();
    const int actual = codes.size() == 1   ? cube.CommonEdge({0})
                       : codes.size() == 2 ? cube.CommonEdge({0, 1})
                                           : cube.CommonEdge({0, 1, 2});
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

    TCubeFixture f;
    TKocka& cube = *f.Cube;
    for (int i = 0; i < codes.size(); ++i)
        cube.SectionEdge[i] = codes[i];
    cube.SectionCount = codes.size();
    const int actual = codes.size() == 1   ? cube.CommonFace({0})
                       : codes.size() == 2 ? cube.CommonFace({0, 1})
                                           : cube.CommonFace({0, 1, 2});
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

    TCubeFixture f;
    f.Cube->SectionEdge[2] = code;
    f.Cube->SectionCount = 3;
    for (int face = 0; face < 6; ++face)
        QVERIFY2(f.Cube->PointOnFace(2, face) == faces.contains(face), qPrintable(QString::number(face)));
}

void tst_CubeModel::snapToVertices_data() {
    QTest::addColumn<T3DVektor>("offset"); // from vertex 3
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("snaps");

    QTest::newRow("0.009 away, given slot") << Vektor3(0, 0, 0.009) << 1 << 0 << true;
    QTest::newRow("0.009 away, diagonally") << Vektor3(-0.005, -0.005, 0.005) << 2 << 2 << true;
    QTest::newRow("0.009 away, first section slot") << Vektor3(0, 0, 0.009) << 3 << 3 << true;
    QTest::newRow("exactly 0.01 away") << Vektor3(0, 0, 0.01) << 1 << 0 << false;
    QTest::newRow("0.009 away, before first") << Vektor3(0, 0, 0.009) << 1 << 2 << false;
}

void tst_CubeModel::snapToVertices() {
    QFETCH(T3DVektor, offset);
    QFETCH(int, slot);
    QFETCH(int, first);
    QFETCH(bool, snaps);

    // Vertex 3 at the space origin, so that a distance of exactly 0.01 survives the arithmetic.
    TMemoryPicture picture(621, 469);
    t3dmain scene(&picture, {}, nullptr);
    TKocka cube(&scene, Vektor3(-20, -20, 0), 20);
    QVERIFY(Same(cube.Vertices[3], Vektor3(0, 0, 0)));

    const T3DVektor untouched = Vektor3(5, 5, 5);
    for (int i = 0; i < 5; ++i) {
        cube.SectionPos[i] = untouched;
        cube.SectionEdge[i] = 2;
    }
    cube.GivenPos.fill(untouched);
    cube.SectionPos[slot] = cube.GivenPos[qMin(slot, 3)] = offset;
    cube.SectionEdge[slot] = 7; // vertex 3's edge along z
    cube.SectionCount = 5;

    cube.SnapToVertices(first);
    if (snaps) {
        QVERIFY(Same(cube.SectionPos[slot], cube.Vertices[3]));
        QCOMPARE(cube.SectionEdge[slot], -4);
        // A given point's slot follows; the others are left alone.
        QVERIFY(Same(cube.GivenPos[qMin(slot, 3)], slot < 3 ? cube.Vertices[3] : offset));
    } else {
        QVERIFY(Same(cube.SectionPos[slot], offset));
        QCOMPARE(cube.SectionEdge[slot], 7);
        QVERIFY(Same(cube.GivenPos[qMin(slot, 3)], offset));
    }
    for (int i = 0; i < 5; ++i)
        if (i != slot) {
            QVERIFY(Same(cube.SectionPos[i], untouched));
            QCOMPARE(cube.SectionEdge[i], 2);
            if (i < 3)
                QVERIFY(Same(cube.GivenPos[i], untouched));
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

    TCubeFixture f;
    f.Cube->GivenCount = f.Cube->SectionCount = given;
    f.Cube->Collinear = collinear;
    QCOMPARE(f.Cube->HasThreePoints(), hasThree);
    QCOMPARE(f.Cube->PointsCollinear(), pointsCollinear);
}

QTEST_MAIN(tst_CubeModel)
#include "tst_cube_model.moc"
