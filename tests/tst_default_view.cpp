// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the default views: the school's oblique projection as schools draw it, the turned view as it always
// was, and that neither hides a vertex of any solid behind an edge or another vertex.
#include "test_main.h"
#include "solid_kinds.h"
#include "metatypes.h"
#include "construction/construction.h"
#include "geometry/default_view.h"
#include "geometry/solid.h"
#include "geometry/school_names.h"
#include "geometry/tolerances.h"
#include "platform/picture.h"
#include "scene/scene.h"

#include <QtTest>

#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(ViewKind)

namespace {

// The picture at start, the size the default views are made for.
constexpr int kDefaultWidth = 621;
constexpr int kDefaultHeight = 469;

Projection defaultProjection(const std::shared_ptr<const Solid>& solid, ViewKind kind) {
    Construction construction(solid);
    MemoryPicture picture(kDefaultWidth, kDefaultHeight);
    Scene scene(&picture, {}, nullptr, &construction);
    scene.setViewKind(kind);
    scene.fitViewToSolid();
    return scene.view().projection();
}

int vertexCalled(const Solid& solid, const char* name) {
    for (int v = 0; v < solid.vertexCount(); ++v)
        if (vertexName(solid, v) == QLatin1String(name))
            return v;
    return -1;
}

QString describe(const ImageClearance& c) {
    return QStringLiteral("vertex to edge %1 px, vertex to vertex %2 px").arg(c.toEdge).arg(c.toVertex);
}

// The angle (radians) of a turn about the vertical between two sets of axes of one kind.
double turnBetween(const Projection& from, const Projection& to) {
    return std::atan2(cross(from.axisY, to.axisY), dot(from.axisY, to.axisY));
}

} // namespace

class tst_DefaultView : public QObject {
    Q_OBJECT
  private slots:
    void nothingHidden_data();
    void nothingHidden();
    void schoolCube();
    void schoolFrontEdge_data();
    void schoolFrontEdge();
    void turnedCubeUnchanged();
    void clearingTurnIsSmallest();
    void clearanceMeasures_data();
    void clearanceMeasures();
    void kindNames();
};

void tst_DefaultView::nothingHidden_data() {
    QTest::addColumn<SolidShape>("shape");
    QTest::addColumn<ViewKind>("kind");

    for (SolidKind solidKind : solidKinds())
        for (ViewKind kind : {ViewKind::School, ViewKind::Turned})
            QTest::addRow("%s %s", solidKind->name, viewKindName(kind))
                << SolidShape::defaultOf(solidKind) << kind;
    // Solids a file may hold: a cuboid of other lengths, long, flat and tall prisms.
    const SolidShape others[] = {{kindNamed("kvader"), {40, 5, 30}},  {kindNamed("kvader"), {10, 10, 100}},
                                 {kindNamed("kvader"), {30, 20, 3}},  {kindNamed("hranol6"), {20, 5, 0}},
                                 {kindNamed("hranol3"), {10, 60, 0}}, {kindNamed("ihlan"), {30, 5, 0}},
                                 {kindNamed("zrezany"), {30, 29, 8}}, {kindNamed("ihlan6"), {10, 40, 0}}};
    for (const SolidShape& shape : others)
        for (ViewKind kind : {ViewKind::School, ViewKind::Turned})
            QTest::addRow("%s %g %g %g %s", shape.kind->name, shape.dimensions[0], shape.dimensions[1],
                          shape.dimensions[2], viewKindName(kind))
                << shape << kind;
}

void tst_DefaultView::nothingHidden() {
    QFETCH(SolidShape, shape);
    QFETCH(ViewKind, kind);
    const auto solid = std::make_shared<const Solid>(Solid::make(shape));
    const ImageClearance clearance = imageClearance(*solid, defaultProjection(solid, kind));
    QVERIFY2(clearance.toEdge >= Tolerance::kVertexClearOfEdgePixels, qPrintable(describe(clearance)));
    QVERIFY2(clearance.toVertex >= Tolerance::kVertexClearOfVertexPixels, qPrintable(describe(clearance)));
}

// ABFE in true shape (a square), the vertical straight up, AD, BC, FG, EH at 45° to the upper right and half
// as long as AB.
void tst_DefaultView::schoolCube() {
    const auto cube = Construction().sharedSolid();
    const Projection view = defaultProjection(cube, ViewKind::School);
    const auto at = [&](const char* name) { return view.toScreen(cube->vertex(vertexCalled(*cube, name))); };
    const Vector2 ab = at("B") - at("A");
    const Vector2 ae = at("E") - at("A");
    QVERIFY(ab.x > 0);
    QCOMPARE(ab.y + 1, 1.0);
    QCOMPARE(ae.x + 1, 1.0);
    QVERIFY(ae.y < 0);
    QCOMPARE(-ae.y, ab.x);
    for (auto [from, to] : {std::pair{"A", "D"}, {"B", "C"}, {"F", "G"}, {"E", "H"}}) {
        const Vector2 depth = at(to) - at(from);
        QCOMPARE(depth.x, -depth.y);
        QVERIFY(depth.x > 0);
        QCOMPARE(std::hypot(depth.x, depth.y), ab.x / 2);
    }
}

// Every solid whose image is clear without a turn stands with its front edge AB across the picture, A at the
// left, the rest behind it (up the picture), and its vertical edges upright.
void tst_DefaultView::schoolFrontEdge_data() {
    QTest::addColumn<SolidShape>("shape");
    for (SolidKind solidKind : solidKinds())
        QTest::newRow(solidKind->name) << SolidShape::defaultOf(solidKind);
}

void tst_DefaultView::schoolFrontEdge() {
    QFETCH(SolidShape, shape);
    const auto solid = std::make_shared<const Solid>(Solid::make(shape));
    const Projection view = defaultProjection(solid, ViewKind::School);
    const Vector2 a = view.toScreen(solid->vertex(vertexCalled(*solid, "A")));
    const Vector2 b = view.toScreen(solid->vertex(vertexCalled(*solid, "B")));
    QCOMPARE(view.axisX.x + 1, 1.0);
    QVERIFY(view.axisX.y > 0);
    const double tilt = std::atan2(b.y - a.y, b.x - a.x);
    QVERIFY2(std::fabs(tilt) < std::numbers::pi / 4, qPrintable(QString::number(tilt)));
    if (std::fabs(tilt) > 1e-9)
        QSKIP("turned to clear its image"); // nothingHidden checks that it is clear
    // The base lies at the bottom with AB in front: nothing is drawn below AB.
    for (const Vector3& v : solid->vertices())
        QVERIFY(view.toScreen(v).y <= a.y + 1e-9);
    // A horizontal step into the depth, square to AB, is drawn at 45° up to the right and halved.
    const Vector3 ab = solid->vertex(vertexCalled(*solid, "B")) - solid->vertex(vertexCalled(*solid, "A"));
    const double abLength = std::hypot(ab.y, ab.z);
    const Vector3 depth{0, ab.z / abLength, -ab.y / abLength};
    const Vector2 image = view.toScreen(depth) - view.toScreen({});
    QVERIFY(image.x > 0);
    QCOMPARE(image.x, -image.y);
    QCOMPARE(std::hypot(image.x, image.y), distance(a, b) /
                                               distance(solid->vertex(vertexCalled(*solid, "A")),
                                                        solid->vertex(vertexCalled(*solid, "B"))) /
                                               2);
}

// The turned view of the program's cube is exactly what it always was: the old reference pictures hold.
void tst_DefaultView::turnedCubeUnchanged() {
    const Projection view = defaultProjection(Construction().sharedSolid(), ViewKind::Turned);
    QCOMPARE(view.axisX, (Vector2{0, 7.28286}));
    QCOMPARE(view.axisY, (Vector2{-8, -3}));
    QCOMPARE(view.axisZ, (Vector2{4.8, -5}));
    QCOMPARE(view.origin, (Vector2{310, 234}));
}

// The hexagonal prism's back vertices sit beside its front edges in the pure turned view: the default turns
// it about the vertical, by the smallest angle (in half degrees) that clears it with a margin.
void tst_DefaultView::clearingTurnIsSmallest() {
    const Solid prism = Solid::make(defaultShape("hranol6"));
    const double scale = Solid::make(SolidShape{}).radius() / prism.radius();
    const Projection pure = kindAxes(ViewKind::Turned, scale);
    QVERIFY2(!imageClearance(prism, pure).clear(), qPrintable(describe(imageClearance(prism, pure))));
    const Projection chosen = defaultAxes(ViewKind::Turned, prism, scale);
    // Turned, it keeps half as much again as the least clearance.
    QVERIFY(imageClearance(prism, chosen).clearBy(1.5));
    const double turn = turnBetween(pure, chosen);
    const double step = std::numbers::pi / 360;
    const int steps = int(std::lround(std::fabs(turn) / step));
    QVERIFY(steps > 0);
    for (int k = 0; k < steps; ++k)
        for (int sign : {1, -1}) {
            Projection smaller = pure;
            const double angle = sign * k * step;
            smaller.axisY = pure.axisY * std::cos(angle) + pure.axisZ * std::sin(angle);
            smaller.axisZ = pure.axisZ * std::cos(angle) + pure.axisY * -std::sin(angle);
            QVERIFY2(!imageClearance(prism, smaller).clearBy(1.5), qPrintable(QString::number(sign * k)));
        }
}

// The measure itself on a square seen flat, with a fifth vertex placed near an edge or a vertex.
void tst_DefaultView::clearanceMeasures_data() {
    QTest::addColumn<Vector3>("apex");
    QTest::addColumn<double>("toEdge");
    QTest::addColumn<double>("toVertex");

    // The square's corners at (±10, ±10) in the picture; the apex above its centre (invisible z).
    QTest::newRow("centre") << Vector3{0, 0, 10} << 10.0 << std::hypot(10.0, 10.0);
    QTest::newRow("beside an edge") << Vector3{9, 0, 10} << 1.0 << std::hypot(1.0, 10.0);
    QTest::newRow("near a corner") << Vector3{8, 9, 10} << 1.0 << std::hypot(2.0, 1.0);
}

void tst_DefaultView::clearanceMeasures() {
    QFETCH(Vector3, apex);
    QFETCH(double, toEdge);
    QFETCH(double, toVertex);
    // A square pyramid with its apex anywhere above the base is convex.
    const Solid pyramid({{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}, apex},
                        {{0, 3, 2, 1}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    QVERIFY(!pyramid.whyInvalid());
    const Projection flat{{1, 0}, {0, 1}, {0, 0}, {0, 0}, 100, 100};
    const ImageClearance c = imageClearance(pyramid, flat);
    // The apex is on the side edges, whose images run to it: only the base's edges and corners count for it,
    // and the base's corners are 20 apart.
    QCOMPARE(c.toEdge, std::min(toEdge, 20.0));
    QCOMPARE(c.toVertex, toVertex);
}

void tst_DefaultView::kindNames() {
    QCOMPARE(viewKindNamed(u"school"), std::optional(ViewKind::School));
    QCOMPARE(viewKindNamed(u"turned"), std::optional(ViewKind::Turned));
    QCOMPARE(viewKindNamed(u"School"), std::nullopt);
    QCOMPARE(viewKindNamed(u""), std::nullopt);
}

TOVMAR_MATHS_TEST_MAIN(tst_DefaultView)
#include "tst_default_view.moc"
