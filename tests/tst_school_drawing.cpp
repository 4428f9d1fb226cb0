// SPDX-License-Identifier: GPL-3.0-or-later
// Checks what the school's drawing is made of: the hidden edges of each solid in a view, against occlusion
// computed from the vertices alone, and the school's names of vertices, edges, faces and section points.
#include "test_main.h"
#include "solid_kinds.h"
#include "metatypes.h"
#include "geometry/school_names.h"
#include "geometry/visibility.h"
#include "scene/view.h"

#include <QtTest>
#include <map>

#include <cmath>

namespace {

Projection defaultProjection() {
    View view([] {}, [] {});
    view.resetAxes();
    return view.projection();
}

// The default view turned about x, y and z by the given angles, as the rotate buttons turn it.
Projection turnedProjection(double aboutX, double aboutY, double aboutZ) {
    View view([] {}, [] {});
    view.resetAxes();
    view.turnAbout(Axis::X, aboutX);
    view.turnAbout(Axis::Y, aboutY);
    view.turnAbout(Axis::Z, aboutZ);
    return view.projection();
}

// Whether p lies strictly inside the convex hull of the solid's vertices: on the inner side of every plane
// through three vertices that has all vertices on one side. Knows nothing of the faces' order or normals.
bool strictlyInside(const Solid& solid, Vector3 p) {
    const std::vector<Vector3>& v = solid.vertices();
    const double slack = 1e-9 * solid.size();
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k) {
                Vector3 normal = cross(v[j] - v[i], v[k] - v[i]);
                const double length = std::sqrt(dot(normal, normal));
                if (length < 1e-9)
                    continue;
                normal = normal * (1 / length);
                int above = 0, below = 0;
                for (const Vector3& w : v) {
                    const double d = dot(w - v[i], normal);
                    above += d > slack;
                    below += d < -slack;
                }
                if (above > 0 && below > 0)
                    continue; // no supporting plane
                const double d = dot(p - v[i], normal);
                if ((above > 0 && d <= slack) || (below > 0 && d >= -slack))
                    return false;
            }
    return true;
}

// The viewer's direction found from the picture alone: the space direction that the projection maps to no
// movement, signed so that (picture right, picture down, away from the viewer) is a right-handed frame.
Vector3 flattenedDirection(const Projection& p) {
    const Vector3 columns{p.axisX.x, p.axisY.x, p.axisZ.x};
    const Vector3 rows{p.axisX.y, p.axisY.y, p.axisZ.y};
    Vector3 d = cross(rows, columns);
    return d * (1 / std::sqrt(dot(d, d)));
}

std::vector<bool> occludedEdges(const Solid& solid, Vector3 towardsViewer) {
    std::vector<bool> hidden;
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const Vector3 middle =
            (solid.vertex(solid.edgeVertices(e)[0]) + solid.vertex(solid.edgeVertices(e)[1])) * 0.5;
        // Stepping from a hidden edge towards the viewer enters the solid.
        hidden.push_back(strictlyInside(solid, middle + towardsViewer * (1e-4 * solid.size())));
    }
    return hidden;
}

QString edgeList(const Solid& solid, const std::vector<bool>& hidden) {
    QStringList names;
    for (int e = 0; e < solid.edgeCount(); ++e)
        if (hidden[size_t(e)])
            names << edgeName(solid, e);
    names.sort();
    return names.join(QLatin1Char(' '));
}

} // namespace

class tst_SchoolDrawing : public QObject {
    Q_OBJECT
  private slots:
    void viewerOfTheDefaultView();
    void hiddenEdges_data();
    void hiddenEdges();
    void edgeOnFaceIsSeen();
    void vertexNames_data();
    void vertexNames();
    void cubeEdgesAndFaces();
    void sectionPointNames_data();
    void sectionPointNames();
};

void tst_SchoolDrawing::viewerOfTheDefaultView() {
    const Projection p = defaultProjection();
    const Vector3 v = towardsViewer(p);
    QVERIFY(std::fabs(dot(v, v) - 1) < 1e-12);
    // The projection flattens space along the viewer's direction.
    const Vector2 image = p.toScreen(v) - p.toScreen({0, 0, 0});
    QVERIFY(std::fabs(image.x) < 1e-9 && std::fabs(image.y) < 1e-9);
    // The cube's hidden corner is (10, 10, 10), D: the viewer is on the side of (-10, -10, -10).
    QVERIFY(dot(v, Vector3{10, 10, 10}) < 0);
    QVERIFY(dot(flattenedDirection(p), Vector3{10, 10, 10}) < 0);
    const Solid cube = Solid::make(SolidShape{});
    QCOMPARE(edgeList(cube, ::hiddenEdges(cube, v)), QStringLiteral("AD CD DH"));
}

void tst_SchoolDrawing::hiddenEdges_data() {
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<double>("aboutX");
    QTest::addColumn<double>("aboutY");
    QTest::addColumn<double>("aboutZ");
    const double views[][3] = {{0, 0, 0},   {0.7, 0, 0},      {0, 1.3, 0},
                               {0, 0, 2.1}, {2.5, -1.1, 0.4}, {3.3, 0.2, -2.9}};
    for (SolidKind solidKind : solidKinds())
        for (const auto& view : views)
            QTest::addRow("%s, turned %g %g %g", solidKind->name, view[0], view[1], view[2])
                << solidKind << view[0] << view[1] << view[2];
}

void tst_SchoolDrawing::hiddenEdges() {
    QFETCH(SolidKind, kind);
    QFETCH(double, aboutX);
    QFETCH(double, aboutY);
    QFETCH(double, aboutZ);
    const Solid solid = Solid::make(SolidShape::defaultOf(kind));
    const Projection p = turnedProjection(aboutX, aboutY, aboutZ);
    const std::vector<bool> expected = occludedEdges(solid, flattenedDirection(p));
    const std::vector<bool> hidden = ::hiddenEdges(solid, towardsViewer(p));
    QCOMPARE(edgeList(solid, hidden), edgeList(solid, expected));
    // Some edge is hidden in every general view of a solid.
    QVERIFY(std::find(hidden.begin(), hidden.end(), true) != hidden.end());
}

void tst_SchoolDrawing::edgeOnFaceIsSeen() {
    // Looking straight down the x axis: the cube's four side faces are seen edge-on, up to the rounding of
    // the turned axes; their edges outline the picture and none is hidden, on every redraw alike.
    const double quarter = std::acos(0.0);
    Projection p;
    p.axisX = {0, 0};
    p.axisY = {8, 0};
    p.axisZ = {0, -8};
    const Solid cube = Solid::make(SolidShape{});
    for (int turn = 0; turn < 4; ++turn) {
        const std::vector<bool> hidden = ::hiddenEdges(cube, towardsViewer(p));
        QCOMPARE(edgeList(cube, hidden), QString());
        QCOMPARE(::hiddenEdges(cube, towardsViewer(p)), hidden);
        const Vector2 y = p.axisY, z = p.axisZ;
        p.axisY = y * std::cos(quarter) + z * std::sin(quarter);
        p.axisZ = z * std::cos(quarter) - y * std::sin(quarter);
    }
}

void tst_SchoolDrawing::vertexNames_data() {
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<QString>("names"); // in the solid's vertex order
    QTest::addColumn<QString>("base");  // the bottom base, counter-clockwise seen from above from A
    // The school's names of each solid of the menu: a solid added to it is named here too.
    const std::map<QString, std::pair<QString, QString>> names{{"kocka", {"FBEAGCHD", "ABCD"}},
                                                               {"kvader", {"ABCDEFGH", "ABCD"}},
                                                               {"hranol3", {"ABCDEF", "ABC"}},
                                                               {"hranol5", {"ABCDEFGHIJ", "ABCDE"}},
                                                               {"hranol6", {"ABCDEFGHIJKL", "ABCDEF"}},
                                                               {"ihlan3", {"ABCV", "ABC"}},
                                                               {"ihlan", {"ABCDV", "ABCD"}},
                                                               {"ihlan6", {"ABCDEFV", "ABCDEF"}},
                                                               {"zrezany", {"ABCDEFGH", "ABCD"}},
                                                               {"stvorsten", {"ABCD", "ABC"}}};
    for (SolidKind kind : solidKinds()) {
        const auto found = names.find(QLatin1String(kind->name));
        QVERIFY2(found != names.end(), kind->name);
        QTest::newRow(kind->name) << kind << found->second.first << found->second.second;
    }
}

void tst_SchoolDrawing::vertexNames() {
    QFETCH(SolidKind, kind);
    QFETCH(QString, names);
    QFETCH(QString, base);
    const Solid solid = Solid::make(SolidShape::defaultOf(kind));
    QString all;
    for (int v = 0; v < solid.vertexCount(); ++v)
        all += vertexName(solid, v);
    QCOMPARE(all, names);

    // The base is the lowest face in the default view; going round it counter-clockwise seen from above (from
    // the side of its inner normal) gives A, B, C, … and A is its leftmost corner in the picture.
    const Projection p = defaultProjection();
    int bottom = -1;
    double lowest = -1e300;
    for (int f = 0; f < solid.faceCount(); ++f) {
        double y = 0;
        for (int v : solid.faceVertices(f))
            y += p.toScreen(solid.vertex(v)).y / double(solid.faceVertices(f).size());
        if (y > lowest) {
            lowest = y;
            bottom = f;
        }
    }
    QCOMPARE(faceName(solid, bottom), base);
    const std::vector<int>& cycle = solid.faceVertices(bottom); // counter-clockwise from outside, below
    QString fromAbove;
    for (auto it = cycle.rbegin(); it != cycle.rend(); ++it)
        fromAbove += vertexName(solid, *it);
    const qsizetype a = fromAbove.indexOf(QLatin1Char('A'));
    QCOMPARE(fromAbove.mid(a) + fromAbove.left(a), base);
    int leftmost = cycle.front();
    for (int v : cycle)
        if (p.toScreen(solid.vertex(v)).x < p.toScreen(solid.vertex(leftmost)).x)
            leftmost = v;
    QCOMPARE(vertexName(solid, leftmost), QStringLiteral("A"));
}

void tst_SchoolDrawing::cubeEdgesAndFaces() {
    const Solid cube = Solid::make(SolidShape{});
    QStringList edges, faces;
    for (int e = 0; e < cube.edgeCount(); ++e)
        edges << edgeName(cube, e);
    for (int f = 0; f < cube.faceCount(); ++f)
        faces << faceName(cube, f);
    edges.sort();
    faces.sort();
    QCOMPARE(edges.join(QLatin1Char(' ')), QStringLiteral("AB AD AE BC BF CD CG DH EF EH FG GH"));
    QCOMPARE(faces.join(QLatin1Char(' ')), QStringLiteral("ABCD ABFE ADHE BCGF CDHG EFGH"));
    // E above A: the side edges join a base vertex to the top one above it.
    for (const char* side : {"AE", "BF", "CG", "DH"})
        QVERIFY2(edges.contains(QLatin1String(side)), side);
}

void tst_SchoolDrawing::sectionPointNames_data() {
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<QString>("names");
    QTest::newRow("kocka") << kindNamed("kocka") << "KLMNOPQRS";
    QTest::newRow("hranol5") << kindNamed("hranol5") << "KLMNOPQRS";
    QTest::newRow("ihlan") << kindNamed("ihlan") << "KLMNOPQRS";
    // The hexagonal prism's vertices take K and L.
    QTest::newRow("hranol6") << kindNamed("hranol6") << "PQRSTUVWX";
}

void tst_SchoolDrawing::sectionPointNames() {
    QFETCH(SolidKind, kind);
    QFETCH(QString, names);
    const Solid solid = Solid::make(SolidShape::defaultOf(kind));
    QString all;
    for (int i = 0; i < names.size(); ++i)
        all += sectionPointName(solid, i);
    QCOMPARE(all, names);
}

TOVMAR_TEST_MAIN(tst_SchoolDrawing)
#include "tst_school_drawing.moc"
