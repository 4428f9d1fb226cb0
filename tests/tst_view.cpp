// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the view: projection of the default view, rotation, zoom limits, shift, resize, and that changes end
// tools.
#include "test_main.h"
#include "vector_checks.h"
#include "fake_toggle.h"
#include "metatypes.h"
#include "cube_fixture.h"
#include "geometry/projection.h"
#include "platform/toggle.h"

#include <QTimer>
#include <QtTest>
#include <cmath>

namespace {

// Absolute tolerance handed to near() wherever cosines, sines or powers of 1.1 enter the expected
// value. Checks whose numbers are exact in binary, such as whole and half pixels, compare with ==
// instead.
constexpr double kEps = 1e-9;

// One turn of a held rotation button.
constexpr double kRotationStep = qDegreesToRadians(4.0);

// The default cube in a scene with three fake tool buttons.
struct ViewScene {
    // The default size gives maxX = 620 and maxY = 468, both even, so the middle of the picture
    // falls on the whole pixel (310, 234).
    explicit ViewScene(int width = 621, int height = 469) : picture(width, height) {
        // The scene gets plain pointers to members of this struct. They are declared before it, so
        // they are destroyed after it; keep that order when adding members.
        scene = std::make_unique<Scene>(&picture, std::vector<Toggle*>{&buttons[0], &buttons[1], &buttons[2]},
                                        &text, &construction);
        cube = std::make_unique<Tutor>(&construction);
        scene->setEdges(cube->edgeEnds());
        // Installed last, so nothing drawn while the scene is being set up is counted. The handler
        // holds this, so a ViewScene has to stay where it was built.
        picture.canvas().setChangeHandler([this] { ++changes; });
    }
    // Returns copies, so a result kept in a variable still holds the old axes after the view has
    // changed. The order x, y, z lets tests index it with int(axis).
    std::array<Vector2, 3> axes() const {
        const Projection& view = scene->view().projection();
        return {view.axisX, view.axisY, view.axisZ};
    }
    MemoryPicture picture;
    FakeToggle buttons[3];
    RecordingText text;
    Construction construction;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Tutor> cube;
    int changes = 0; // drawing operations on the visible picture
};

// Pixels that one unit along x, y and z moves a point on the screen, with y growing downwards. The
// unit x vector, for example, lands 7.28286 pixels below the origin.
const std::array<Vector2, 3> kDefaultAxes{Vector2{0, 7.28286}, Vector2{-8, -3}, Vector2{4.8, -5}};

// Names the ways of changing the view so that one table can drive changeEndsLineTool through each
// of them.
enum class ViewChange { Rotation, ZoomStep, Zoom, Pan, Reset, Centre, Resize };

} // namespace

// Lets the enum be a test column. The macro specialises a Qt template, so it has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(ViewChange)

class tst_View : public QObject {
    Q_OBJECT
  private slots:
    void defaultProjection_data();
    void defaultProjection();
    void rotation_data();
    void rotation();
    // Shares the rows of rotation; fullTurn fetches only the axis and leaves the other two columns
    // alone.
    void fullTurn_data() { rotation_data(); }
    void fullTurn();
    void zoomLimits();
    void zoomAtLimit_data();
    void zoomAtLimit();
    void panToCentre_data();
    void panToCentre();
    void resize_data();
    void resize();
    void changeEndsLineTool_data();
    void changeEndsLineTool();
};

void tst_View::defaultProjection_data() {
    QTest::addColumn<Vector3>("p");
    QTest::addColumn<Vector2>("pixel");

    QTest::newRow("origin") << Vector3{0, 0, 0} << Vector2{310, 234};
    QTest::newRow("unit x") << Vector3{1, 0, 0} << Vector2{310, 241.28286};
    // The three axes add up to (-3.2, -0.71714). Times -10 that is (32, 7.1714), which added to
    // the origin (310, 234) gives the pixel; the opposite corner below gets the same offset with
    // its sign reversed.
    QTest::newRow("corner (-10,-10,-10)") << Vector3{-10, -10, -10} << Vector2{342, 241.1714};
    QTest::newRow("corner (10,10,10)") << Vector3{10, 10, 10} << Vector2{278, 226.8286};
}

void tst_View::defaultProjection() {
    QFETCH(Vector3, p);
    QFETCH(Vector2, pixel);

    ViewScene v;
    const Vector2 actual = v.scene->view().toScreen(p);
    QVERIFY2(near(actual, pixel, kEps), show(actual));
}

// Turning the scene by the angle about a space axis, right-handed: the unit vector of axis "from" moves
// towards that of axis "to", and "to" moves away from "from"; the turning axis keeps its image.
void tst_View::rotation_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // The pairs follow the cycle x, y, z, x, which is what makes each turn right-handed: about x,
    // y moves towards z; about y, z moves towards x.
    QTest::newRow("about x") << Axis::X << 1 << 2;
    QTest::newRow("about y") << Axis::Y << 2 << 0;
    QTest::newRow("about z") << Axis::Z << 0 << 1;
}

void tst_View::rotation() {
    QFETCH(Axis, axis);
    QFETCH(int, from);
    QFETCH(int, to);

    ViewScene v;
    const auto before = v.axes();
    v.changes = 0;
    v.scene->view().startRotation(axis, +1);
    QVERIFY(v.scene->view().isAnimating());
    QVERIFY(v.changes > 0); // the first step comes with the press
    v.scene->view().stopRotation();
    QVERIFY(!v.scene->view().isAnimating());

    // The projection is linear, so the image of a turned unit vector is the same mix of the old
    // images. About z, the x image (0, 7.28286) becomes 0.99756 of itself plus 0.06976 of (-8,
    // -3), about (-0.558, 7.056).
    const double c = std::cos(kRotationStep), s = std::sin(kRotationStep);
    const auto turned = v.axes();
    QVERIFY(near(turned[int(axis)], before[int(axis)], kEps));
    QVERIFY2(near(turned[from], before[from] * c + before[to] * s, kEps), show(turned[from]));
    QVERIFY2(near(turned[to], before[to] * c - before[from] * s, kEps), show(turned[to]));
    // The release forgets the direction: a late tick turns nothing.
    v.scene->view().rotationTick();
    for (int k = 0; k < 3; ++k)
        QVERIFY2(near(v.axes()[k], turned[k], kEps), show(v.axes()[k]));

    // A press and release without a tick between them is exactly one step, so the opposite press
    // has to undo the first one.
    v.scene->view().startRotation(axis, -1);
    v.scene->view().stopRotation();
    const auto back = v.axes();
    for (int k = 0; k < 3; ++k)
        QVERIFY2(near(back[k], before[k], kEps), show(back[k]));
    QCOMPARE(v.scene->view().zoomLevel(), 0);
}

// Turns by 90 steps of 4 degrees, which is 360. The press makes the first step, so 44 ticks
// complete the half turn of 45 steps and another 45 ticks the whole one.
void tst_View::fullTurn() {
    QFETCH(Axis, axis);

    ViewScene v;
    v.scene->view().startRotation(axis, -1);
    for (int tick = 1; tick < 45; ++tick)
        v.scene->view().rotationTick();
    const auto half = v.axes();
    for (int tick = 45; tick < 90; ++tick)
        v.scene->view().rotationTick();
    v.scene->view().stopRotation();

    // Half a turn reverses the two turning axes; the whole turn gives all three back.
    const auto full = v.axes();
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(near(half[k], k == int(axis) ? kDefaultAxes[k] : (kDefaultAxes[k] * -1), kEps),
                 show(half[k]));
        QVERIFY2(near(full[k], kDefaultAxes[k], kEps), show(full[k]));
    }
}

void tst_View::zoomLimits() {
    ViewScene v;
    Scene& scene = *v.scene;
    scene.view().startZoom(+1);
    // Starts at one because the press itself already zooms a step, before any tick.
    int steps = 1;
    // Nine of these ticks reach level 10; the other six run against the limit and must change
    // nothing.
    for (int tick = 0; tick < 15; ++tick) {
        const int level = scene.view().zoomLevel();
        scene.view().zoomTick();
        steps += scene.view().zoomLevel() != level;
        // Only a tick that stepped enables the timer again.
        QCOMPARE(scene.view().isAnimating(), scene.view().zoomLevel() != level);
    }
    QCOMPARE(steps, 10);
    QCOMPARE(scene.view().zoomLevel(), 10);
    // Each step multiplies the axes by 1.1, so the lengths depend only on the level and not on the
    // way there.
    for (int k = 0; k < 3; ++k)
        QVERIFY(near(v.axes()[k], kDefaultAxes[k] * std::pow(1.1, 10), kEps));
    QVERIFY(qAbs(std::pow(1.1, 10) - 2.5937) < 1e-4);
    scene.view().stopZoom();
    QVERIFY(!scene.view().isAnimating());
    // The release forgets the direction: below the limit, a late tick zooms nothing.
    scene.view().zoomStep(-1);
    // Level 9 leaves room to zoom in, so a tick that still remembered the direction would show up
    // here; at level 10 the limit would hide it.
    const auto below = v.axes();
    scene.view().zoomTick();
    QCOMPARE(scene.view().zoomLevel(), 9);
    for (int k = 0; k < 3; ++k)
        QVERIFY(near(v.axes()[k], below[k], kEps));
    // Back to the upper limit, so that the way down is the full 20 steps from 10 to -10: one from
    // the press and 19 from ticks, with six ticks to spare.
    scene.view().zoomStep(+1);

    scene.view().startZoom(-1);
    steps = 1;
    for (int tick = 0; tick < 25; ++tick) {
        const int level = scene.view().zoomLevel();
        scene.view().zoomTick();
        steps += scene.view().zoomLevel() != level;
    }
    scene.view().stopZoom();
    QCOMPARE(steps, 20);
    QCOMPARE(scene.view().zoomLevel(), -10);
    for (int k = 0; k < 3; ++k)
        QVERIFY(near(v.axes()[k], kDefaultAxes[k] * std::pow(1.1, -10), kEps));

    scene.view().resetAxes();
    QCOMPARE(scene.view().zoomLevel(), 0);
}

void tst_View::zoomAtLimit_data() {
    QTest::addColumn<int>("direction");

    QTest::newRow("in") << +1;
    QTest::newRow("out") << -1;
}

// A zoom that the limit refuses is no change of view: it must not draw, end the tool, release the
// button or write a text.
void tst_View::zoomAtLimit() {
    QFETCH(int, direction);

    ViewScene v;
    Scene& scene = *v.scene;
    for (int k = 0; k < 10; ++k)
        scene.view().zoomStep(direction);
    QCOMPARE(scene.view().zoomLevel(), 10 * direction);
    const auto axes = v.axes();
    // Started only after the ten zoom steps, since a zoom that takes effect ends the tool.
    scene.tools().beginLineTool();
    QCOMPARE(scene.tools().mode(), Scene::ToolMode::LineFirst);
    // Set by hand, so that a tool ended by mistake would be seen switching it off.
    v.buttons[0].on = true;
    v.text.clear();
    v.changes = 0;

    scene.view().startZoom(direction);
    scene.view().zoomTick();
    QVERIFY(!scene.view().isAnimating());
    scene.view().stopZoom();
    QCOMPARE(v.changes, 0);
    QCOMPARE(scene.tools().mode(), Scene::ToolMode::LineFirst);
    QVERIFY(scene.places().valid());
    QVERIFY(v.buttons[0].on);
    QVERIFY(v.text.texts.isEmpty());
    QCOMPARE(scene.view().zoomLevel(), 10 * direction);
    // Compared exactly: the axes must be untouched, not merely scaled up and back.
    for (int k = 0; k < 3; ++k)
        QVERIFY(v.axes()[k] == axes[k]);
}

void tst_View::panToCentre_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<Vector2>("origin");

    QTest::newRow("even maxX and maxY") << 621 << 469 << QPoint(310, 234) << Vector2{310, 234};
    QTest::newRow("odd maxX") << 622 << 469 << QPoint(310, 234) << Vector2{310.5, 234};
    QTest::newRow("odd maxY") << 621 << 470 << QPoint(310, 234) << Vector2{310, 234.5};
    // The origin moves by the middle minus the click: 310 + (310 - 300) = 320 and 234 + (234 -
    // 250) = 218. In the odd rows the middle lies on a half pixel, so even a click on the starting
    // origin moves it by 0.5.
    QTest::newRow("off centre") << 621 << 469 << QPoint(300, 250) << Vector2{320, 218};
}

void tst_View::panToCentre() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPoint, click);
    QFETCH(Vector2, origin);

    ViewScene v(width, height);
    QVERIFY(v.scene->view().projection().origin == (Vector2{310, 234})); // integer halves, truncated
    const Vector3 clicked{1.5, -2, 3};
    const Vector2 before = v.scene->view().toScreen(clicked);
    v.changes = 0;

    v.scene->view().panTo(click.x(), click.y());
    QVERIFY2(v.scene->view().projection().origin == origin, show(v.scene->view().projection().origin));
    QVERIFY(v.changes > 0);
    // Shifting moves every point alike.
    const Vector2 after = v.scene->view().toScreen(clicked);
    QVERIFY(near(after - before, origin - Vector2{310, 234}, kEps));
}

void tst_View::resize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Vector2>("shift");
    QTest::addColumn<double>("scale"); // the smaller side's growth: the solid keeps its share of the picture

    // The shift is half the growth of each side, here 100 / 2 = 50. The smaller side stays 469, so
    // the scale stays 1.
    QTest::newRow("wider by 100") << 721 << 469 << Vector2{50, 0} << 1.0;
    QTest::newRow("wider by 1") << 622 << 469 << Vector2{0.5, 0} << 1.0;
    QTest::newRow("narrower by 1") << 620 << 469 << Vector2{-0.5, 0} << 1.0;
    QTest::newRow("taller by 3, narrower by 20") << 601 << 472 << Vector2{-10, 1.5} << 472.0 / 469;
    QTest::newRow("twice as large") << 1242 << 938 << Vector2{310.5, 234.5} << 2.0;
    // The smaller side changes from the height to the width, so the scale is 400 / 469, while the
    // shift is (400 - 621) / 2 and (600 - 469) / 2.
    QTest::newRow("narrower than high") << 400 << 600 << Vector2{-110.5, 65.5} << 400.0 / 469;
}

void tst_View::resize() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Vector2, shift);
    QFETCH(double, scale);

    ViewScene v;
    const Vector2 before = v.scene->view().projection().origin;
    // A copy, needed because resizing changes the view's own projection.
    const Projection start = v.scene->view().projection();
    v.picture.setControlSize(width, height);
    v.changes = 0;
    v.scene->resizeView();

    QCOMPARE(v.scene->view().projection().maxX, width - 1);
    QCOMPARE(v.scene->view().projection().maxY, height - 1);
    QCOMPARE(v.picture.image().size(), QSize(width, height));
    QCOMPARE(v.scene->backBuffer().size(), QSize(width, height));
    const Vector2 moved = v.scene->view().projection().origin - before;
    QVERIFY2(moved == shift, show(moved));
    QVERIFY(near(v.scene->view().projection().axisX, start.axisX * scale, kEps));
    QVERIFY(near(v.scene->view().projection().axisZ, start.axisZ * scale, kEps));
    QVERIFY(v.changes > 0);
    // The new picture is drawn whole: its bottom-right pixel is background, not left over.
    QCOMPARE(v.picture.image().pixel(width - 1, height - 1), qRgb(255, 255, 255));
}

void tst_View::changeEndsLineTool_data() {
    QTest::addColumn<ViewChange>("change");

    QTest::newRow("rotation") << ViewChange::Rotation;
    QTest::newRow("zoom step") << ViewChange::ZoomStep;
    QTest::newRow("zoom") << ViewChange::Zoom;
    QTest::newRow("shift") << ViewChange::Pan;
    QTest::newRow("reset") << ViewChange::Reset;
    QTest::newRow("centre") << ViewChange::Centre;
    QTest::newRow("resize") << ViewChange::Resize;
}

void tst_View::changeEndsLineTool() {
    QFETCH(ViewChange, change);

    ViewScene v;
    Scene& scene = *v.scene;
    v.buttons[0].on = true;
    scene.tools().beginLineTool();
    // The corner is projected to (278, 226.83), and the click takes whole pixels, so it goes to
    // (278, 227). Hitting the corner takes the tool on to its second point, which leaves
    // half-finished work for the change to drop.
    const Vector2 corner = scene.view().toScreen(Vector3{10, 10, 10});
    scene.tools().click(std::lround(corner.x), std::lround(corner.y));
    QCOMPARE(scene.tools().mode(), Scene::ToolMode::LineSecond);
    v.text.clear();

    switch (change) {
    case ViewChange::Rotation: // the press turns by one tick at once
        scene.view().startRotation(Axis::Y, 1);
        scene.view().stopRotation();
        break;
    case ViewChange::ZoomStep:
        scene.view().zoomStep(-1);
        break;
    case ViewChange::Zoom: // the press zooms by one tick at once
        scene.view().startZoom(1);
        scene.view().stopZoom();
        break;
    case ViewChange::Pan:
        scene.view().panTo(100, 200);
        break;
    case ViewChange::Reset:
        scene.view().resetAxes();
        break;
    case ViewChange::Centre:
        scene.view().centerOrigin();
        break;
    case ViewChange::Resize:
        v.picture.setControlSize(700, 500);
        scene.resizeView();
        break;
    }
    QCOMPARE(scene.tools().mode(), Scene::ToolMode::None);
    QVERIFY(!scene.places().valid());
    for (const FakeToggle& b : v.buttons)
        QVERIFY(!b.on);
    // Compares the whole list, so the text must be written exactly once; clearing it before the
    // change keeps the tool's own texts out.
    QCOMPARE(v.text.texts, QList<SituationText>{SituationText::TaskSet});
}

TOVMAR_TEST_MAIN(tst_View)
#include "tst_view.moc"
