// Checks the scene's object list (drawing order, ownership, capacity), its places and its drawing.
#include "cube_fixture.h"
#include "geometry/point.h"
#include "geometry/line.h"
#include "geometry/crossing.h"
#include "platform/toggle.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QtTest>

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kLime = qRgb(0, 255, 0);

// A scene object that reports its release.
template <class Base> class Tracked : public Base {
  public:
    template <class... Args>
    explicit Tracked(bool* released, Args&&... args)
        : Base(std::forward<Args>(args)...), released(released) {}
    ~Tracked() override { *released = true; }
    bool* released;
};

class FakeToggle : public Toggle {
  public:
    bool down() const override { return isDown; }
    void setDown(bool down) override {
        isDown = down;
        ++setDownCalls;
    }
    bool isDown = false;
    int setDownCalls = 0;
};

// An empty scene with three fake tool buttons; the view maps space (x, y, z) to pixel (x, y).
struct EmptyScene {
    EmptyScene() {
        Scene = std::make_unique<Scene>(
            &Picture, std::vector<Toggle*>{&buttons[0], &buttons[1], &buttons[2]}, &text);
        Scene->axisX = Vector2(1, 0);
        Scene->axisY = Vector2(0, 1);
        Scene->axisZ = Vector2(0, 0);
        Scene->origin = Vector2(0, 0);
    }
    void pressAll() {
        for (FakeToggle& b : buttons) {
            b.isDown = true;
            b.setDownCalls = 0;
        }
    }
    MemoryPicture Picture{621, 469};
    FakeToggle buttons[3];
    RecordingText text;
    std::unique_ptr<Scene> Scene;
};

int capacity(const Scene& s) {
    return static_cast<int>(s.objects.size());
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

} // namespace

Q_DECLARE_METATYPE(Vector2)

class tst_Scene : public QObject {
    Q_OBJECT
  private slots:
    void drawingOrder_data();
    void drawingOrder();
    void removeReleases();
    void removeUnlisted();
    void capacity();
    void removeEndsTool_data();
    void removeEndsTool();
    void redrawFillsWhite();
    void markerRounding_data();
    void markerRounding();
    void buildIntersections();
};

// Ops: "P1" adds a point, "S1" a segment, "L1" a line, "-X" removes X. E0..E11 are the cube's edges;
// "E" in the expected order stands for all twelve of them.
void tst_Scene::drawingOrder_data() {
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("expected");

    QTest::newRow("point, segment, line") << "P1 S1 L1"
                                          << "L1 E S1 P1";
    QTest::newRow("lines keep their order") << "L1 P1 L2 S1 L3"
                                            << "L1 L2 L3 E S1 P1";
    QTest::newRow("segments and points interleaved") << "S1 P1 S2 P2 S3"
                                                     << "E S1 S2 S3 P1 P2";
    QTest::newRow("removing the first point") << "P1 P2 -P1"
                                              << "E P2";
    QTest::newRow("removals in every group") << "L1 S1 P1 L2 S2 P2 -L1 -S2 -E5 -P1 L3 S3 P3"
                                             << "L2 L3 E0 E1 E2 E3 E4 E6 E7 E8 E9 E10 E11 S1 S3 P2 P3";
    QTest::newRow("all edges removed") << "P1 -E0 -E1 -E2 -E3 -E4 -E5 -E6 -E7 -E8 -E9 -E10 -E11 S1 L1"
                                       << "L1 S1 P1";
}

void tst_Scene::drawingOrder() {
    QFETCH(QString, ops);
    QFETCH(QString, expected);

    std::vector<std::unique_ptr<bool>> flags; // outlive the scene, which sets them when it goes
    CubeFixture f;
    Scene& s = *f.Scene;
    QMap<QString, SceneObject*> byName;
    for (int e = 0; e < 12; ++e)
        byName[QStringLiteral("E%1").arg(e)] = f.Cube->Edges[e];
    for (const QString& op : ops.split(QLatin1Char(' '))) {
        if (op.startsWith(QLatin1Char('-'))) {
            s.removeObject(byName.take(op.mid(1)));
            continue;
        }
        flags.push_back(std::make_unique<bool>(false));
        bool* released = flags.back().get();
        const Vector3 a = Vector3(byName.size(), 0, 0);
        const Vector3 b = Vector3(byName.size(), 1, 0);
        // Derived classes stand in for their bases, as the list's class tests must accept them.
        if (op.startsWith(QLatin1Char('P')))
            byName[op] = s.add(std::make_unique<Tracked<Point>>(released, a, &s, Point::kSection));
        else if (op.startsWith(QLatin1Char('S')))
            byName[op] = s.add(std::make_unique<Tracked<Segment>>(released, a, b, &s, Segment::kSection));
        else
            byName[op] = s.add(std::make_unique<Tracked<Line>>(released, a, b, &s));
    }

    QStringList actual;
    for (int i = 0; i < s.objectCount; ++i)
        actual << byName.key(s.objects[i].get(), QStringLiteral("?"));
    QString want = expected;
    want.replace(QStringLiteral("E "), QStringLiteral("E0 E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 "));
    QCOMPARE(actual.join(QLatin1Char(' ')), want);
    for (int i = s.objectCount; i < capacity(s); ++i)
        QVERIFY(!s.objects[i]);
}

void tst_Scene::removeReleases() {
    bool pointGone = false, segmentGone = false, lineGone = false;
    CubeFixture f;
    Scene& s = *f.Scene;
    auto* point = s.add(std::make_unique<Tracked<Point>>(&pointGone, Vector3(1, 2, 3), &s, Point::kGiven));
    auto* segment = s.add(std::make_unique<Tracked<Segment>>(&segmentGone, Vector3(0, 0, 0),
                                                              Vector3(1, 0, 0), &s, Segment::kEdge));
    s.add(std::make_unique<Tracked<Line>>(&lineGone, Vector3(0, 0, 0), Vector3(0, 1, 0), &s));
    QCOMPARE(s.objectCount, 15);

    s.removeObject(segment);
    QVERIFY(segmentGone);
    QVERIFY(!pointGone);
    QVERIFY(!lineGone);
    QCOMPARE(s.objectCount, 14);
    QVERIFY(s.objects[13].get() == point);

    s.removeObject(point);
    QVERIFY(pointGone);
    QVERIFY(!lineGone);

    // The scene's release takes the rest with it.
    f.Cube.reset();
    f.Scene.reset();
    QVERIFY(lineGone);
}

void tst_Scene::removeUnlisted() {
    EmptyScene e;
    Scene& s = *e.Scene;
    bool listedGone = false, strangerGone = false;
    auto* listed = s.add(std::make_unique<Tracked<Point>>(&listedGone, Vector3(10, 20, 0), &s, Point::kGiven));
    Tracked<Point> stranger(&strangerGone, Vector3(10, 20, 0), &s, Point::kGiven);
    e.pressAll();
    s.beginLineTool();
    QVERIFY(s.placesValid);
    e.text.clear();

    s.removeObject(&stranger);
    QVERIFY(!strangerGone);
    QVERIFY(!listedGone);
    QCOMPARE(s.objectCount, 1);
    QVERIFY(s.objects[0].get() == listed);
    QCOMPARE(capacity(s), 10);
    // Nothing changed, so the tool goes on with its places.
    QCOMPARE(s.toolMode, 1);
    QVERIFY(s.placesValid);
    QVERIFY(e.buttons[0].isDown);
    QVERIFY(e.text.texts.isEmpty());
}

void tst_Scene::capacity() {
    EmptyScene e;
    Scene& s = *e.Scene;
    std::vector<SceneObject*> added;
    for (int n = 1; n <= 25; ++n) {
        added.push_back(s.add(std::make_unique<Point>(Vector3(n, n, 0), &s, Point::kSection)));
        QCOMPARE(capacity(s), (n + 9) / 10 * 10);
    }
    QCOMPARE(capacity(s), 30);

    for (int n = 24; n >= 0; --n) {
        s.removeObject(added[n % 2 ? 0 : added.size() - 1]); // from both ends
        added.erase(n % 2 ? added.begin() : added.end() - 1);
        QCOMPARE(s.objectCount, n);
        const int expected = n > 15 ? 30 : n > 5 ? 20 : 10;
        QVERIFY2(capacity(s) == expected,
                 qPrintable(QStringLiteral("%1 objects left, capacity %2").arg(n).arg(capacity(s))));
    }
}

void tst_Scene::removeEndsTool_data() {
    QTest::addColumn<int>("tool"); // 0 none, 1 line, 3 parallel, 6 mark

    QTest::newRow("line tool") << 1;
    QTest::newRow("parallel tool") << 3;
    QTest::newRow("mark tool") << 6;
    QTest::newRow("no tool") << 0;
}

void tst_Scene::removeEndsTool() {
    QFETCH(int, tool);

    EmptyScene e;
    Scene& s = *e.Scene;
    auto* point = s.add(std::make_unique<Point>(Vector3(100, 100, 0), &s, Point::kGiven));
    s.add(std::make_unique<Point>(Vector3(200, 100, 0), &s, Point::kGiven));
    Cube cube(&s, Vector3(300, 100, 0), 50);
    if (tool == 1)
        s.beginLineTool();
    else if (tool == 3)
        s.beginParallelTool();
    else if (tool == 6)
        s.beginMarkTool(&cube);
    QCOMPARE(s.toolMode, tool);
    e.pressAll();
    e.text.clear();

    s.removeObject(point);
    QCOMPARE(s.toolMode, 0);
    QVERIFY(!s.placesValid);
    for (const FakeToggle& b : e.buttons) {
        QCOMPARE(b.isDown, tool == 0);
        QCOMPARE(b.setDownCalls, tool == 0 ? 0 : 1);
    }
    QCOMPARE(e.text.texts, tool == 0 ? QList<int>{} : QList<int>{0});
}

void tst_Scene::redrawFillsWhite() {
    EmptyScene e;
    Scene& s = *e.Scene;
    // Paint both surfaces red, and leave a red pen on the back canvas.
    for (Canvas* c : {s.backCanvas, &e.Picture.Canvas()}) {
        c->setBrushSolid(Qt::red);
        c->penColor = Qt::red;
        c->rectangle(0, 0, 621, 469);
    }
    QCOMPARE(e.Picture.image().pixel(620, 468), qRgb(255, 0, 0));

    s.redraw();
    const QImage& image = e.Picture.image();
    QCOMPARE(image.size(), QSize(621, 469));
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixel(x, y) != kWhite;
    QCOMPARE(coloured, 0);
}

void tst_Scene::markerRounding_data() {
    QTest::addColumn<Vector2>("p");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("otherNeighbour");

    QTest::newRow("halves down to even") << Vector2(100.5, 50.5) << QPoint(100, 50) << QPoint(101, 51);
    QTest::newRow("halves up to even") << Vector2(101.5, 51.5) << QPoint(102, 52) << QPoint(101, 51);
    QTest::newRow("nearest") << Vector2(100.4, 50.6) << QPoint(100, 51) << QPoint(101, 50);
}

// The marker at a fractional point must be, pixel for pixel, the marker at its rounded centre.
void tst_Scene::markerRounding() {
    QFETCH(Vector2, p);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, otherNeighbour);

    auto markerAt = [](Vector2 q) {
        EmptyScene e;
        e.Scene->drawMarker(q);
        return e.Picture.image().copy();
    };

    EmptyScene e;
    e.Scene->drawMarker(p);
    const QImage actual = e.Picture.image().copy();
    QCOMPARE(e.Picture.Canvas().penWidth, 1);
    // Drawn over the visible picture only.
    QCOMPARE(e.Scene->backBuffer->image.pixel(centre.x() + 10, centre.y() + 10), kWhite);

    const QImage expected = markerAt(Vector2(centre.x(), centre.y()));
    QVERIFY(expected.pixel(centre.x() + 9, centre.y() + 9) == kLime); // on a stroke
    QVERIFY(expected.pixel(centre.x(), centre.y()) == kWhite);        // the circle is hollow
    QVERIFY(sameImage(actual, expected, "tovmar-marker"));
    QVERIFY(actual != markerAt(Vector2(otherNeighbour.x(), otherNeighbour.y())));
}

void tst_Scene::buildIntersections() {
    EmptyScene e;
    Scene& s = *e.Scene;
    // Space (x, y, 0) is pixel (x, y). L1 and L2 are parallel; L3 crosses L1 at (10, 100) inside the picture
    // and L2 at (-10, 300) outside it.
    auto* p1 = s.add(std::make_unique<Point>(Vector3(50, 60, 0), &s, Point::kGiven));
    auto* l1 = s.add(std::make_unique<Line>(Vector3(100, 100, 0), Vector3(200, 100, 0), &s));
    auto* p2 = s.add(std::make_unique<Point>(Vector3(70, 80, 0), &s, Point::kSection));
    s.add(std::make_unique<Line>(Vector3(100, 300, 0), Vector3(200, 300, 0), &s));
    auto* l3 = s.add(std::make_unique<Line>(Vector3(10, 100, 0), Vector3(-10, 300, 0), &s));
    QVERIFY(!s.placesValid);

    s.buildPlaces();
    QVERIFY(s.placesValid);
    QCOMPARE(s.placeCount, 3);
    auto* first = dynamic_cast<PointCrossing*>(s.places[0].get());
    auto* second = dynamic_cast<PointCrossing*>(s.places[1].get());
    QVERIFY(first && second);
    QVERIFY(first->pos.x == p1->pos.x && first->pos.y == p1->pos.y);
    QVERIFY(second->pos.x == p2->pos.x && second->pos.y == p2->pos.y);
    const Crossing* crossing = s.places[2].get();
    QVERIFY(crossing->line1 == l1);
    QVERIFY(crossing->line2 == l3);
    QVERIFY(qAbs(crossing->screen.x - 10) < 1e-9 && qAbs(crossing->screen.y - 100) < 1e-9);

    const std::vector<const Crossing*> before{s.places[0].get(), s.places[1].get(),
                                                 crossing};
    // A mark that a rebuilt list would not carry, even at reused addresses.
    s.places[2]->inSpace = true;
    s.buildPlaces();
    QCOMPARE(s.placeCount, 3);
    QVERIFY(s.places[2]->inSpace);
    for (int i = 0; i < 3; ++i)
        QVERIFY(s.places[i].get() == before[i]);
}

QTEST_MAIN(tst_Scene)
#include "tst_scene.moc"
