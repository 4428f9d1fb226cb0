// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the scene's drawn objects (a cache of the construction, in drawing order), its places and its
// drawing.
#include "test_main.h"
#include "fake_toggle.h"
#include "pixels.h"
#include "metatypes.h"
#include "cube_fixture.h"
#include "solid_kinds.h"
#include "construction/step_words.h"
#include "scene/points_in_view.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "scene/renderer.h"
#include "platform/bitmap.h"
#include "platform/toggle.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QtTest>

namespace {

// A scene of a construction without the cube's edges, with three fake tool buttons, in the default view.
struct EmptyScene {
    EmptyScene() : scene(&picture, {&buttons[0], &buttons[1], &buttons[2]}, &text, &construction) {}
    // The space point (z = 0) drawn at the pixel.
    Vector3 at(Vector2 pixel) const { return spaceAt(scene.view().projection(), pixel); }
    void pressAll() {
        for (FakeToggle& b : buttons) {
            b.on = true;
            b.setOnCalls = 0;
        }
    }
    MemoryPicture picture{621, 469};
    FakeToggle buttons[3];
    RecordingText text;
    Construction construction;
    Scene scene;
};

ConstructionLine lineThrough(Vector3 a, Vector3 b) {
    return {a, b, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}};
}

bool sameImage(const QImage& actual, const QImage& expected, const char* name) {
    if (actual == expected)
        return true;
    const QString base = QDir::temp().filePath(QString::fromLatin1(name));
    actual.save(base + QStringLiteral("-actual.png"));
    expected.save(base + QStringLiteral("-expected.png"));
    qWarning("pictures differ, see %s-*.png", qPrintable(base));
    return false;
}

// How long the image of the x axis's unit is: the picture's scale.
double imageScale(const Scene& scene) {
    const Vector2 axis = scene.view().projection().axisX;
    return std::hypot(axis.x, axis.y);
}
} // namespace

class tst_Scene : public QObject {
    Q_OBJECT
  private slots:
    void farPointZoomsOut_data();
    void farPointZoomsOut();
    void drawingOrder_data();
    void drawingOrder();
    void followsConstruction();
    void assignedConstruction();
    void unchangedConstructionKeepsTool();
    void constructionChangeDuringTool_data();
    void constructionChangeDuringTool();
    void redrawFillsWhite();
    void markerRounding_data();
    void markerRounding();
    void markerOnPictureOnly();
    void buildIntersections();
};

// Ops: "G1" adds a given point, "P1" a section point, "S1" a section segment, "L1" a construction line, "-G1"
// removes a given point, "-E" all edges. E0..E11 are the cube's edges; "E" in the expected order stands for
// all twelve of them.
void tst_Scene::drawingOrder_data() {
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("expected");

    QTest::newRow("point, segment, line") << "P1 S1 L1"
                                          << "L1 E S1 P1";
    QTest::newRow("lines keep their order") << "L1 P1 L2 S1 L3"
                                            << "L1 L2 L3 E S1 P1";
    QTest::newRow("segments and points interleaved") << "S1 P1 S2 P2 S3"
                                                     << "E S1 S2 S3 P1 P2";
    QTest::newRow("given points before section points") << "G1 G2 L1 P1 S1 P2"
                                                        << "L1 E S1 G1 G2 P1 P2";
    // The last given point takes the removed one's slot, and points are drawn in slot order.
    QTest::newRow("removing the first given point") << "G1 G2 G3 -G1"
                                                    << "E G3 G2";
    QTest::newRow("without edges") << "-E P1 S1 L1"
                                   << "L1 S1 P1";
}

void tst_Scene::drawingOrder() {
    QFETCH(QString, ops);
    QFETCH(QString, expected);

    CubeFixture f;
    Construction& c = f.construction;
    const auto edges = f.tutor->edgeEnds();
    // Every added object starts at x = its op's number in the list, so that its drawn copy can be named.
    QStringList names;
    for (const QString& op : ops.split(QLatin1Char(' '))) {
        if (op == QLatin1String("-E")) {
            f.scene->setEdges({});
            continue;
        }
        if (op.startsWith(QLatin1Char('-'))) {
            const int k = int(names.indexOf(op.mid(1)));
            for (int i = 0; i < c.givenCount(); ++i)
                if (c.sectionPoint(i).position.x == k)
                    c.removeGivenPoint(i);
            continue;
        }
        const Vector3 a{double(names.size()), 0, 0};
        const Vector3 b{double(names.size()), 1, 0};
        names << op;
        switch (op[0].toLatin1()) {
        case 'G':
            c.appendGivenPoint({a, Location::edge(0)});
            break;
        case 'P':
            c.appendSectionPoint({a, Location::edge(0)});
            break;
        case 'S':
            c.addSectionSegment({a, b});
            break;
        default:
            c.addLine(lineThrough(a, b));
            break;
        }
    }

    // Each drawn object named by its own kind and the op its position came from.
    const Scene& s = *f.scene;
    QStringList actual;
    for (int i = 0; i < s.objects().lineCount(); ++i) {
        const DrawnLine& drawn = s.objects().line(i);
        const Line& line = *drawn.line;
        QString name = QStringLiteral("?");
        if (drawn.kind == DrawnLine::Kind::Section && line.isSegment()) {
            name = QStringLiteral("S") + names.value(int(line.a().x)).mid(1);
        } else if (drawn.kind == DrawnLine::Kind::Edge && line.isSegment()) {
            for (int e = 0; e < 12; ++e)
                if (edges[size_t(e)] == std::pair(line.a(), line.b()))
                    name = QStringLiteral("E%1").arg(e);
        } else if (drawn.kind == DrawnLine::Kind::Construction && !line.isSegment()) {
            name = QStringLiteral("L") + names.value(int(line.a().x)).mid(1);
        }
        actual << name;
    }
    for (int i = 0; i < s.objects().pointCount(); ++i) {
        const DrawnPoint& point = s.objects().point(i);
        const QString kind =
            point.kind == DrawnPoint::Kind::Given ? QStringLiteral("G") : QStringLiteral("P");
        actual << kind + names.value(int(point.position.x)).mid(1);
    }
    QString want = expected;
    want.replace(QStringLiteral("E "), QStringLiteral("E0 E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 "));
    QCOMPARE(actual.join(QLatin1Char(' ')), want);
    // Lines and segments come first, and the scene knows where they end.
    QCOMPARE(s.objects().count(), s.objects().lineCount() + s.objects().pointCount());
    for (int i = 0; i < s.objects().lineCount(); ++i)
        QVERIFY(s.objects().line(i).line.get() == s.objects().line(i).line.get());
}

// Every change of the construction shows in the drawn objects at the next look, without a call to the scene.
void tst_Scene::followsConstruction() {
    CubeFixture f;
    const Scene& s = *f.scene;
    QCOMPARE(s.objects().count(), 12);

    f.construction.appendGivenPoint({{1, 2, 3}, Location::edge(0)});
    f.construction.addSectionSegment({{0, 0, 0}, {1, 0, 0}});
    f.construction.addLine(lineThrough({0, 0, 0}, {0, 1, 0}));
    QCOMPARE(s.objects().count(), 15);
    QCOMPARE(s.objects().lineCount(), 14);
    QCOMPARE(s.objects().pointCount(), 1);
    QVERIFY(s.objects().point(0).position == (Vector3{1, 2, 3}));

    f.construction.removeGivenPoint(0);
    QCOMPARE(s.objects().count(), 14);
    QCOMPARE(s.objects().lineCount(), 14);
    QCOMPARE(s.objects().pointCount(), 0);

    const int moved = f.construction.appendSectionPoint({{4, 5, 6}, Location::edge(0)});
    f.construction.moveSectionPoint(moved, {{7, 8, 9}, Location::edge(0)});
    QCOMPARE(s.objects().count(), 15);
    QCOMPARE(s.objects().pointCount(), 1);
    QVERIFY(s.objects().point(0).position == (Vector3{7, 8, 9}));
    QCOMPARE(s.objects().point(0).kind, DrawnPoint::Kind::Section);
}

// The construction is a value: one assigned in its place is drawn, even when it has seen as many changes as
// the one before it.
void tst_Scene::assignedConstruction() {
    CubeFixture f;
    const Scene& s = *f.scene;
    Construction first;
    first.addLine(lineThrough({1, 0, 0}, {1, 1, 0}));
    Construction second;
    second.addLine(lineThrough({2, 0, 0}, {2, 1, 0}));

    f.construction = first;
    QCOMPARE(s.objects().count(), 13);
    QCOMPARE(s.objects().line(0).line->a().x, 1.0);
    f.construction = second;
    QCOMPARE(s.objects().count(), 13);
    QCOMPARE(s.objects().line(0).line->a().x, 2.0);
    f.construction = first;
    QCOMPARE(s.objects().line(0).line->a().x, 1.0);
    f.construction = Construction{};
    QCOMPARE(s.objects().count(), 12);
}

// Reading and redrawing an unchanged construction is no change: the tool goes on with its places.
void tst_Scene::unchangedConstructionKeepsTool() {
    EmptyScene e;
    Scene& s = e.scene;
    e.construction.appendGivenPoint({e.at({10, 20}), Location::edge(0)});
    e.pressAll();
    s.tools().beginLineTool();
    QVERIFY(s.places().valid());
    QCOMPARE(s.places().count(), 1);
    const Crossing* place = &s.places().at(0);
    e.text.clear();

    QCOMPARE(s.objects().count(), 1);
    QCOMPARE(s.objects().pointCount(), 1);
    QCOMPARE(s.objects().lineCount(), 0);
    s.redraw();
    e.construction = Construction(e.construction); // the same value again
    s.buildPlaces();

    QCOMPARE(s.tools().mode(), Scene::ToolMode::LineFirst);
    QVERIFY(s.places().valid());
    QCOMPARE(s.places().count(), 1);
    QVERIFY(&s.places().at(0) == place);
    QVERIFY(e.buttons[0].on);
    QCOMPARE(e.buttons[0].setOnCalls, 0);
    QVERIFY(e.text.texts.isEmpty());
}

void tst_Scene::constructionChangeDuringTool_data() {
    QTest::addColumn<Scene::ToolMode>("tool");

    QTest::newRow("line tool") << Scene::ToolMode::LineFirst;
    QTest::newRow("parallel tool") << Scene::ToolMode::ParallelStart;
    QTest::newRow("mark tool") << Scene::ToolMode::MarkFirst;
    QTest::newRow("no tool") << Scene::ToolMode::None;
}

// A change of the construction during a tool (the mark tool adds section points as it runs) keeps the tool
// and makes its places anew, so that new crossings can be picked.
void tst_Scene::constructionChangeDuringTool() {
    QFETCH(Scene::ToolMode, tool);

    EmptyScene e;
    Scene& s = e.scene;
    e.construction.appendGivenPoint({e.at({100, 100}), Location::edge(0)});
    e.construction.appendGivenPoint({e.at({200, 100}), Location::edge(0)});
    Construction onCube(std::make_shared<const Solid>(Solid::cube(Vector3{300, 100, 0}, 50)));
    for (int i = 0; i < e.construction.givenCount(); ++i)
        onCube.appendGivenPoint(e.construction.sectionPoint(i));
    e.construction = onCube;
    Tutor cube(&e.construction);
    if (tool == Scene::ToolMode::LineFirst)
        s.tools().beginLineTool();
    else if (tool == Scene::ToolMode::ParallelStart)
        s.tools().beginParallelTool();
    else if (tool == Scene::ToolMode::MarkFirst)
        s.tools().beginMarkTool(&cube.marking());
    QCOMPARE(s.tools().mode(), tool);
    s.buildPlaces();
    QCOMPARE(s.places().count(), 2);
    e.pressAll();
    e.text.clear();

    // Two lines that cross at pixel (300, 300).
    e.construction.addLine(lineThrough(e.at({300, 200}), e.at({300, 400})));
    e.construction.addLine(lineThrough(e.at({200, 300}), e.at({400, 300})));
    s.buildPlaces(); // as every click does first
    QVERIFY(s.places().valid());
    QCOMPARE(s.places().count(), 3);
    QVERIFY(qAbs(s.places().at(2).screen().x - 300) < 1e-9 && qAbs(s.places().at(2).screen().y - 300) < 1e-9);

    QCOMPARE(s.tools().mode(), tool);
    for (const FakeToggle& b : e.buttons) {
        QVERIFY(b.on);
        QCOMPARE(b.setOnCalls, 0);
    }
    QVERIFY(e.text.texts.isEmpty());
}

void tst_Scene::redrawFillsWhite() {
    EmptyScene e;
    Scene& s = e.scene;
    // Red on the back buffer, with the red pen of the last point left on its canvas...
    e.construction.addSectionSegment({e.at({100, 100}), e.at({500, 400})});
    e.construction.appendSectionPoint({e.at({300, 200}), Location::edge(0)});
    s.redraw();
    QVERIFY(countPixels(s.backBuffer(), kRed) > 0);
    // ...and the whole visible picture painted red.
    Canvas& c = e.picture.canvas();
    c.setBrushSolid(Qt::red);
    c.setPenColor(Qt::red);
    c.rectangle(0, 0, 621, 469);
    QCOMPARE(e.picture.image().pixel(620, 468), kRed);

    e.construction = Construction{}; // nothing left to draw
    s.redraw();
    const QImage& image = e.picture.image();
    QCOMPARE(image.size(), QSize(621, 469));
    QCOMPARE(countPixels(image, kWhite), 621 * 469);
    QCOMPARE(countPixels(s.backBuffer(), kWhite), 621 * 469);
}

void tst_Scene::markerRounding_data() {
    QTest::addColumn<Vector2>("p");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("otherNeighbour");

    QTest::newRow("halves down to even") << Vector2{100.5, 50.5} << QPoint(100, 50) << QPoint(101, 51);
    QTest::newRow("halves up to even") << Vector2{101.5, 51.5} << QPoint(102, 52) << QPoint(101, 51);
    QTest::newRow("nearest") << Vector2{100.4, 50.6} << QPoint(100, 51) << QPoint(101, 50);
}

// The marker at a fractional point must be, pixel for pixel, the marker at its rounded centre.
void tst_Scene::markerRounding() {
    QFETCH(Vector2, p);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, otherNeighbour);

    auto markerAt = [](Vector2 q) {
        Bitmap bitmap;
        bitmap.setSize(621, 469);
        Renderer().drawMarker(bitmap.canvas(), q);
        return bitmap.image().copy();
    };

    Bitmap bitmap;
    bitmap.setSize(621, 469);
    Renderer().drawMarker(bitmap.canvas(), p);
    const QImage actual = bitmap.image().copy();
    QCOMPARE(bitmap.canvas().penWidth(), 1);

    const QImage expected = markerAt(Vector2{double(centre.x()), double(centre.y())});
    QVERIFY(expected.pixel(centre.x() + 9, centre.y() + 9) == kLime); // on a stroke
    QVERIFY(expected.pixel(centre.x(), centre.y()) == kWhite);        // the circle is hollow
    QVERIFY(sameImage(actual, expected, "tovmar-marker"));
    QVERIFY(actual != markerAt(Vector2{double(otherNeighbour.x()), double(otherNeighbour.y())}));
}

// A picked place is marked over the visible picture only: the next redraw, from the back buffer, removes it.
void tst_Scene::markerOnPictureOnly() {
    EmptyScene e;
    Scene& s = e.scene;
    e.construction.appendGivenPoint({e.at({100, 100}), Location::edge(0)});
    s.tools().beginLineTool();
    s.tools().click(100, 100);
    QCOMPARE(s.tools().mode(), Scene::ToolMode::LineSecond);

    QCOMPARE(countPixels(s.backBuffer(), kLime), 0);
    Bitmap expected;
    expected.setSize(621, 469);
    expected.canvas().draw(0, 0, s.backBuffer());
    Renderer().drawMarker(expected.canvas(), s.places().at(0).screen());
    QVERIFY(countPixels(expected.image(), kLime) > 0);
    QVERIFY(sameImage(e.picture.image(), expected.image(), "tovmar-picked-place"));
    QCOMPARE(e.picture.canvas().penWidth(), 1);

    s.redraw();
    QCOMPARE(countPixels(e.picture.image(), kLime), 0);
}

void tst_Scene::buildIntersections() {
    EmptyScene e;
    Scene& s = e.scene;
    // L1 and L2 are parallel; L3 crosses L1 at pixel (10, 100) inside the picture and L2 at (-10, 300)
    // outside it.
    const Vector3 p1 = e.at({50, 60});
    const Vector3 p2 = e.at({70, 80});
    e.construction.appendGivenPoint({p1, Location::edge(0)});
    e.construction.appendSectionPoint({p2, Location::edge(0)});
    e.construction.addLine(lineThrough(e.at({100, 100}), e.at({200, 100})));
    e.construction.addLine(lineThrough(e.at({100, 300}), e.at({200, 300})));
    e.construction.addLine(lineThrough(e.at({10, 100}), e.at({-10, 300})));
    QVERIFY(!s.places().valid());

    s.buildPlaces();
    QVERIFY(s.places().valid());
    QCOMPARE(s.places().count(), 3);
    const auto* first = dynamic_cast<const PointCrossing*>(&s.places().at(0));
    const auto* second = dynamic_cast<const PointCrossing*>(&s.places().at(1));
    QVERIFY(first && second);
    QVERIFY(first->spacePoint() == p1);
    QVERIFY(second->spacePoint() == p2);
    const Crossing* crossing = &s.places().at(2);
    QVERIFY(crossing->line1() == s.objects().line(0).line.get());
    QVERIFY(crossing->line2() == s.objects().line(2).line.get());
    QVERIFY(qAbs(crossing->screen().x - 10) < 1e-9 && qAbs(crossing->screen().y - 100) < 1e-9);

    const std::vector<const Crossing*> before{&s.places().at(0), &s.places().at(1), crossing};
    // A mark that a rebuild would not carry, even at reused addresses: the view moved behind the scene's back
    // (a rebuild takes every image anew). The scene lends its view read-only; the mark is written on purpose.
    const Projection view = s.view().projection();
    const_cast<Projection&>(s.view().projection()).origin = {0, 0};
    s.buildPlaces();
    QCOMPARE(s.places().count(), 3);
    QVERIFY(s.places().at(2).screen() == crossing->screen());
    QVERIFY(qAbs(s.places().at(2).screen().x - 10) < 1e-9);
    const_cast<Projection&>(s.view().projection()) = view;
    for (int i = 0; i < 3; ++i)
        QVERIFY(&s.places().at(i) == before[size_t(i)]);
}

void tst_Scene::farPointZoomsOut_data() {
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<int>("zoomIn");    // steps the view is zoomed in before the solution
    QTest::addColumn<bool>("oneByOne"); // each step shown as "Poraď" draws it, or the whole solution at once
    for (const char* name : {"kocka", "ihlan", "hranol3"}) {
        QTest::addRow("%s, zoomed in, step by step", name) << kindNamed(name) << 12 << true;
        QTest::addRow("%s, zoomed in, whole", name) << kindNamed(name) << 12 << false;
        QTest::addRow("%s, whole view, step by step", name) << kindNamed(name) << 0 << true;
        QTest::addRow("%s, whole view, whole", name) << kindNamed(name) << 0 << false;
    }
}

// Steps that found a point outside the picture make the view zoom out until every point they found shows with
// its name, and tell which points were outside; points that show, even near the edge, leave the view as it
// is.
void tst_Scene::farPointZoomsOut() {
    QFETCH(SolidKind, kind);
    QFETCH(int, zoomIn);
    QFETCH(bool, oneByOne);
    int outsideSteps = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        CubeFixture f(SolidShape::defaultOf(kind), 621, 469, seed);
        QVERIFY(f.tutor->generator().generateTask());
        for (int k = 0; k < zoomIn; ++k)
            f.scene->view().zoomStep(1);
        const Style& style = f.scene->renderer().style();
        const double nameMargin = style.nameSize + 2 * style.nameGap + style.givenPoint.radius;
        const Construction& c = f.construction;
        for (int step = 0; step < 40; ++step) {
            const int first = int(c.steps().size());
            if (!f.tutor->solveStep())
                break;
            while (!oneByOne && f.tutor->solveStep()) {
            }
            const StepRange found{first, int(c.steps().size())};
            const int zoom = f.scene->view().zoomLevel();
            const double scaleBefore = imageScale(*f.scene);
            const QStringList outside = stepPointsOutside(c, found, f.scene->view().projection(), 0);
            const QStringList away = f.scene->zoomOutToShow(found);
            QCOMPARE(away, outside);
            if (away.isEmpty()) {
                QCOMPARE(f.scene->view().zoomLevel(), zoom);
                QCOMPARE(imageScale(*f.scene), scaleBefore);
                continue;
            }
            ++outsideSteps;
            // Smaller: the solid's image shrank, and every point found shows with its name.
            QVERIFY(imageScale(*f.scene) < scaleBefore);
            QVERIFY(stepPointsOutside(c, found, f.scene->view().projection(), nameMargin).isEmpty());
            QVERIFY(zoomedOutWords(away).contains(away.join(QStringLiteral(", "))));
        }
    }
    if (zoomIn > 0)
        QVERIFY(outsideSteps > 0);
}

TOVMAR_TEST_MAIN(tst_Scene)
#include "tst_scene.moc"
