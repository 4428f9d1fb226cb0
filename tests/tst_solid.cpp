// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the convex solid: what it computes from its faces, the school's solids, the cube against the fixed
// tables of topology.h, and the refusal of descriptions that are no convex solid.
#include "test_main.h"
#include "solid_kinds.h"
#include "metatypes.h"
#include "geometry/solid.h"
#include "cube_numbering.h"
#include "scene/view.h"

#include <QtTest>

#include <algorithm>
#include <set>

namespace {

// Bit e of the result stands for edge e, so {0, 3} gives 1 | 8 = 9. Order and repeats are lost,
// which lets a solid's edge lists be compared with the tables' bit masks whatever order the solid
// keeps them in.
EdgeSet edgeSetOf(const std::vector<int>& edges) {
    EdgeSet s = 0;
    for (int e : edges)
        s |= EdgeSet(1u << e);
    return s;
}

bool solidFaceHasEdge(const Solid& solid, int f, int e) {
    const std::vector<int>& edges = solid.faceEdges(f);
    return std::find(edges.begin(), edges.end(), e) != edges.end();
}

// Lets the bounding-box loop treat the axes alike: 0 is x, 1 is y, anything else is z.
double solidCoordinate(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data runs first and fills the table
// for the slot of the same name, which then runs once per row. Column names and types there must
// agree with the QFETCH lines of the test. A failing QVERIFY or QCOMPARE returns from the slot at
// once, so later checks may rely on earlier ones.
class tst_Solid : public QObject {
    Q_OBJECT
  private slots:
    void schoolSolids_data();
    void schoolSolids();
    void cubeMatchesTopologyTables();
    void refused_data();
    void refused();
};

void tst_Solid::schoolSolids_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("edges");
    QTest::addColumn<int>("faces");
    QTest::addColumn<int>("parallelFaces");
    QTest::addColumn<int>("parallelEdges");
    // Counted by hand: for each edge, the edges of neither of its two faces, each pair once.
    QTest::addColumn<int>("faceDisjointEdges");
    // The face lowest in the default view; the cube keeps its historical numbering, in which that is x = 1.
    QTest::addColumn<int>("bottomFace");

    // The pair counts can be worked out from the shape. Parallel edges: three directions of four
    // edges, 3 * 6 = 18. Face-disjoint edges: the two faces at an edge hold 4 + 4 - 1 = 7 edges,
    // leaving 5 of the 12, and 12 * 5 / 2 = 30.
    QTest::newRow("cube") << "kocka" << 8 << 12 << 6 << 3 << 18 << 30 << 3;
    QTest::newRow("cuboid") << "kvader" << 8 << 12 << 6 << 3 << 18 << 30 << 0;
    QTest::newRow("triangular prism") << "hranol3" << 6 << 9 << 5 << 1 << 6 << 12 << 0;
    // The pentagon's sides are parallel to none of its sides: only the top's edges to the base's.
    QTest::newRow("pentagonal prism") << "hranol5" << 10 << 15 << 7 << 1 << 15 << 55 << 0;
    // Opposite sides of a regular hexagon are parallel, so three pairs of side faces join the pair
    // of bases. The six upright edges give 15 parallel pairs, and three directions of four base
    // edges give 18, together 33.
    QTest::newRow("hexagonal prism") << "hranol6" << 12 << 18 << 8 << 4 << 33 << 87 << 0;
    QTest::newRow("triangular pyramid") << "ihlan3" << 4 << 6 << 4 << 0 << 0 << 3 << 0;
    // The two parallel pairs are the opposite sides of the base; the edges rising to the apex all
    // meet there.
    QTest::newRow("square pyramid") << "ihlan" << 5 << 8 << 5 << 0 << 2 << 10 << 0;
    QTest::newRow("hexagonal pyramid") << "ihlan6" << 7 << 12 << 7 << 0 << 3 << 33 << 0;
    // The bases are parallel, the side edges are not.
    QTest::newRow("frustum") << "zrezany" << 8 << 12 << 6 << 1 << 12 << 30 << 0;
    QTest::newRow("tetrahedron") << "stvorsten" << 4 << 6 << 4 << 0 << 0 << 3 << 0;
}

void tst_Solid::schoolSolids() {
    QFETCH(QString, kind);
    QFETCH(int, vertices);
    QFETCH(int, edges);
    QFETCH(int, faces);
    QFETCH(int, parallelFaces);
    QFETCH(int, parallelEdges);
    QFETCH(int, faceDisjointEdges);
    QFETCH(int, bottomFace);

    const Solid solid = Solid::make(defaultShape(qPrintable(kind)));
    QVERIFY2(!solid.whyInvalid(), qPrintable(solid.whyInvalid().value_or(QString())));
    QCOMPARE(solid.vertexCount(), vertices);
    QCOMPARE(solid.edgeCount(), edges);
    QCOMPARE(solid.faceCount(), faces);
    // Euler's formula for a convex solid. As the counts have just matched the row, this also
    // catches a mistyped row.
    QCOMPARE(vertices - edges + faces, 2);
    QCOMPARE(int(solid.parallelFaces().size()), parallelFaces);
    QCOMPARE(int(solid.parallelEdges().size()), parallelEdges);
    QCOMPARE(int(solid.faceDisjointEdges().size()), faceDisjointEdges);

    // Each edge once, its two faces distinct and both bounded by it.
    std::set<std::array<int, 2>> seen;
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const auto [a, b] = solid.edgeVertices(e);
        // With the lower vertex always first, an edge listed a second time in the other direction
        // would still collide in the set below.
        QVERIFY(a < b);
        QVERIFY(seen.insert({a, b}).second);
        const auto [f, g] = solid.edgeFaces(e);
        QVERIFY(f >= 0 && g >= 0 && f != g);
        QVERIFY(solidFaceHasEdge(solid, f, e));
        QVERIFY(solidFaceHasEdge(solid, g, e));
        // The first face runs the edge from its lower vertex to its higher one.
        const std::vector<int>& cycle = solid.faceVertices(f);
        const auto at = std::find(cycle.begin(), cycle.end(), a);
        // The cycle is closed, so the last vertex is followed by the first: in {2, 3, 1, 0}, edge
        // 0-2 runs from the end back to the front.
        QCOMPARE(at + 1 == cycle.end() ? cycle.front() : *(at + 1), b);
        int facesWithEdge = 0;
        for (int h = 0; h < solid.faceCount(); ++h)
            facesWithEdge += solidFaceHasEdge(solid, h, e);
        QCOMPARE(facesWithEdge, 2);
    }

    // Counter-clockwise from outside: the normal of the first corner points away from every other vertex.
    for (int f = 0; f < solid.faceCount(); ++f) {
        const std::vector<int>& cycle = solid.faceVertices(f);
        const Vector3 a = solid.vertex(cycle[0]), b = solid.vertex(cycle[1]), c = solid.vertex(cycle[2]);
        const Vector3 normal = cross(b - a, c - b);
        // The face's own vertices give about 0, hence the small tolerance; the others must be
        // negative. Holding for every face, this also shows that the solid is convex.
        for (int v = 0; v < solid.vertexCount(); ++v)
            QVERIFY2(dot(normal, solid.vertex(v) - a) < 1e-9,
                     qPrintable(QStringLiteral("face %1, vertex %2").arg(f).arg(v)));
    }

    for (const auto& [f, g] : solid.parallelFaces()) {
        QCOMPARE(solid.oppositeFace(f), g);
        QCOMPARE(solid.oppositeFace(g), f);
        // Unit normals pointing opposite ways have a dot product of -1, so the sum is about 0.
        QVERIFY(std::abs(dot(solid.faceNormal(f), solid.faceNormal(g)) + 1) < 1e-9);
    }
    for (const auto& [e, g] : solid.faceDisjointEdges())
        for (int f = 0; f < solid.faceCount(); ++f)
            QVERIFY(!(solidFaceHasEdge(solid, f, e) && solidFaceHasEdge(solid, f, g)));

    // About the cube's bounding size, centred at the origin along the height and in the base.
    for (int axis = 0; axis < 3; ++axis) {
        double low = 1e9, high = -1e9;
        for (const Vector3& v : solid.vertices()) {
            low = std::min(low, solidCoordinate(v, axis));
            high = std::max(high, solidCoordinate(v, axis));
        }
        QVERIFY2(high - low >= 12 && high - low <= 25, qPrintable(QStringLiteral("axis %1").arg(axis)));
        // Only x is tested for symmetry about 0; a triangular base, for one, cannot be symmetric
        // along both of its axes.
        if (axis == 0)
            QVERIFY(std::abs(high + low) < 1e-9);
    }
    QVERIFY(solid.size() >= 16 && solid.size() <= 25);

    // The base lies lowest in the default picture: its outward normal points most nearly down the screen.
    View view([] {}, [] {});
    view.resetAxes();
    const Projection& projection = view.projection();
    // The screen y of each space axis, so the dot product with a direction tells how far it leads
    // down the screen, where y grows downwards. Its length does not matter, since the faces are
    // only compared with one another.
    const Vector3 screenDown{projection.axisX.y, projection.axisY.y, projection.axisZ.y};
    int lowest = 0;
    for (int f = 1; f < solid.faceCount(); ++f)
        if (dot(solid.faceNormal(f), screenDown) > dot(solid.faceNormal(lowest), screenDown))
            lowest = f;
    QCOMPARE(lowest, bottomFace);
}

void tst_Solid::cubeMatchesTopologyTables() {
    const Vector3 corner{-10, -10, -10};
    const Solid cube = Solid::cube(corner, 20);
    QVERIFY(!cube.whyInvalid());
    QCOMPARE(cube.size(), 20.0);
    for (int v = 0; v < 8; ++v) {
        // The vertex number is its position in binary: bit 0 is x, bit 1 is y, bit 2 is z. Vertex
        // 5 is (1, 0, 1), that is (10, -10, 10) here.
        const Vector3 bits{double(v & 1), double((v >> 1) & 1), double(v >> 2)};
        QCOMPARE(cube.vertex(v), corner + bits * 20);
        QCOMPARE(edgeSetOf(cube.vertexEdges(v)), kVertexEdges[v]);
        std::vector<int> facesAtVertex;
        for (int f = 0; f < 6; ++f)
            if (std::count(kFaceVertices[f].begin(), kFaceVertices[f].end(), v))
                facesAtVertex.push_back(f);
        // The expected list is built in rising face order and compared as a vector, so the order
        // of vertexFaces matters too.
        QCOMPARE(cube.vertexFaces(v), facesAtVertex);
    }
    QCOMPARE(cube.edgeCount(), 12);
    for (int e = 0; e < 12; ++e) {
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the array.
        QCOMPARE(cube.edgeVertices(e), (std::array<int, 2>{kEdgeVertices[e][0], kEdgeVertices[e][1]}));
        const auto [f, g] = cube.edgeFaces(e);
        // Two faces of four edges share edge e; their union without e leaves six neighbours.
        const EdgeSet neighbours = (edgeSetOf(cube.faceEdges(f)) | edgeSetOf(cube.faceEdges(g))) & ~(1u << e);
        QCOMPARE(neighbours, kEdgeNeighbours[e]);
    }
    QCOMPARE(cube.faceCount(), 6);
    for (int f = 0; f < 6; ++f) {
        QCOMPARE(edgeSetOf(cube.faceEdges(f)), kFaceEdges[f]);
        QCOMPARE(cube.oppositeFace(f), 5 - f);
        const std::vector<int>& cycle = cube.faceVertices(f);
        // Compared as sets, because the table need not start at the same corner or run in the same
        // direction as the solid's cycle.
        QCOMPARE(std::set<int>(cycle.begin(), cycle.end()),
                 std::set<int>(kFaceVertices[f].begin(), kFaceVertices[f].end()));
    }
    const auto& parallel = cube.parallelEdges();
    // Pairs in the solid's list have the lower edge first, so the table's pairs are put in that
    // order before the search. This checks that the table's pairs are present, not that there are
    // no others.
    for (const auto& p : kParallelPairs)
        QVERIFY(std::count(parallel.begin(), parallel.end(),
                           std::pair<int, int>(std::min(p[0], p[1]), std::max(p[0], p[1]))));
    const auto& disjoint = cube.faceDisjointEdges();
    for (const auto& t : kSkewTriples)
        for (int k = 0; k < 3; ++k) {
            // The modulo closes the triple: k = 0, 1, 2 gives the pairs 0-1, 1-2 and 2-0. Edges
            // that share no face and are not parallel are skew.
            const std::pair<int, int> pair(std::min(t[k], t[(k + 1) % 3]), std::max(t[k], t[(k + 1) % 3]));
            QVERIFY(std::count(disjoint.begin(), disjoint.end(), pair));
            QVERIFY(!std::count(parallel.begin(), parallel.end(), pair));
        }
}

void tst_Solid::refused_data() {
    QTest::addColumn<QList<Vector3>>("vertices");
    QTest::addColumn<QList<QList<int>>>("faces");
    QTest::addColumn<QString>("reason");

    // The cube rows each spoil one thing in this valid cube, so that the expected reason is the
    // one reported.
    const Solid cube = Solid::cube({0, 0, 0}, 20);
    const QList<Vector3> cubeVertices(cube.vertices().begin(), cube.vertices().end());
    QList<QList<int>> cubeFaces;
    for (int f = 0; f < cube.faceCount(); ++f)
        cubeFaces.append(QList<int>(cube.faceVertices(f).begin(), cube.faceVertices(f).end()));

    QList<Vector3> lifted = cubeVertices;
    // Vertex 7 moves from (20, 20, 20) to (20, 20, 23). It stays in the planes x = 20 and y = 20,
    // so only the top, face 5, stops being flat.
    lifted[7].z += 3;
    QTest::newRow("corner lifted off its faces") << lifted << cubeFaces << "stena 5 neleží v rovine";

    QList<QList<int>> reversed = cubeFaces;
    // The same vertices in the same plane, with only the direction of travel turned round.
    std::reverse(reversed[2].begin(), reversed[2].end());
    QTest::newRow("clockwise face") << cubeVertices << reversed
                                    << "stena 2 ide zvonka v smere hodinových ručičiek";

    QTest::newRow("top missing") << cubeVertices << cubeFaces.mid(0, 5)
                                 << "počet stien pri hrane 4-5 je 1, má byť 2";

    QList<QList<int>> badIndex = cubeFaces;
    // The cube's vertices are 0 to 7, so 8 is the first index out of range.
    badIndex[0][0] = 8;
    QTest::newRow("no such vertex") << cubeVertices << badIndex
                                    << "stena 0 obsahuje vrchol 8, ktorý teleso nemá";

    // Two square pyramids on one base, the lower one pushed up into the upper: every face a triangle, the
    // solid dented.
    QTest::newRow("dented double pyramid")
        << QList<Vector3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 4}, {5, 5, 2}}
        << QList<QList<int>>{{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4},
                             {1, 0, 5}, {2, 1, 5}, {3, 2, 5}, {0, 3, 5}}
        << "teleso nie je konvexné pri stene 4";
}

void tst_Solid::refused() {
    QFETCH(QList<Vector3>, vertices);
    QFETCH(QList<QList<int>>, faces);
    QFETCH(QString, reason);

    std::vector<std::vector<int>> cycles;
    for (const QList<int>& face : faces)
        cycles.emplace_back(face.begin(), face.end());
    // A bad description still yields an object; the refusal is read from whyInvalid().
    const Solid solid(std::vector<Vector3>(vertices.begin(), vertices.end()), std::move(cycles));
    // Must come before the next line, which dereferences the optional.
    QVERIFY(solid.whyInvalid());
    QCOMPARE(*solid.whyInvalid(), reason);
    // A refused solid offers no derived pairs, even where most of its faces are sound.
    QVERIFY(solid.parallelFaces().empty());
    QVERIFY(solid.faceDisjointEdges().empty());
}

TOVMAR_TEST_MAIN(tst_Solid)
#include "tst_solid.moc"
