// Checks the scene's object list (drawing order, ownership, capacity), its places and its drawing.
#include "cube_fixture.h"
#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"
#include "platform/toggle.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QtTest>

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kLime = qRgb(0, 255, 0);

// A scene object that reports its release.
template <class Base> class TTracked : public Base {
  public:
    template <class... Args>
    explicit TTracked(bool* released, Args&&... args)
        : Base(std::forward<Args>(args)...), Released(released) {}
    ~TTracked() override { *Released = true; }
    bool* Released;
};

class TFakeToggle : public TToggle {
  public:
    bool Down() const override { return IsDown; }
    void SetDown(bool down) override {
        IsDown = down;
        ++SetDownCalls;
    }
    bool IsDown = false;
    int SetDownCalls = 0;
};

// An empty scene with three fake tool buttons; the view maps space (x, y, z) to pixel (x, y).
struct TEmptyScene {
    TEmptyScene() {
        Scene = std::make_unique<t3dmain>(
            &Picture, std::vector<TToggle*>{&Buttons[0], &Buttons[1], &Buttons[2]}, &Text);
        Scene->AxisX = Vektor2(1, 0);
        Scene->AxisY = Vektor2(0, 1);
        Scene->AxisZ = Vektor2(0, 0);
        Scene->Origin = Vektor2(0, 0);
    }
    void PressAll() {
        for (TFakeToggle& b : Buttons) {
            b.IsDown = true;
            b.SetDownCalls = 0;
        }
    }
    TMemoryPicture Picture{621, 469};
    TFakeToggle Buttons[3];
    TRecordingText Text;
    std::unique_ptr<t3dmain> Scene;
};

int Capacity(const t3dmain& s) {
    return static_cast<int>(s.Objects.size());
}

bool SameImage(const QImage& actual, const QImage& expected, const char* name) {
    if (actual == expected)
        return true;
    const QString base = QDir::temp().filePath(QString::fromLatin1(name));
    actual.save(base + QStringLiteral("-actual.png"));
    expected.save(base + QStringLiteral("-expected.png"));
    qWarning("pictures differ, see %s-*.png", qPrintable(base));
    return false;
}

} // namespace

Q_DECLARE_METATYPE(T2DVektor)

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
    TCubeFixture f;
    t3dmain& s = *f.Scene;
    QMap<QString, T3DObject*> byName;
    for (int e = 0; e < 12; ++e)
        byName[QStringLiteral("E%1").arg(e)] = f.Cube->Edges[e];
    for (const QString& op : ops.split(QLatin1Char(' '))) {
        if (op.startsWith(QLatin1Char('-'))) {
            s.RemoveObject(byName.take(op.mid(1)));
            continue;
        }
        flags.push_back(std::make_unique<bool>(false));
        bool* released = flags.back().get();
        const T3DVektor a = Vektor3(byName.size(), 0, 0);
        const T3DVektor b = Vektor3(byName.size(), 1, 0);
        // Derived classes stand in for their bases, as the list's class tests must accept them.
        if (op.startsWith(QLatin1Char('P')))
            byName[op] = s.Add(std::make_unique<TTracked<TBod>>(released, a, &s, TBod::kSection));
        else if (op.startsWith(QLatin1Char('S')))
            byName[op] = s.Add(std::make_unique<TTracked<TUsecka>>(released, a, b, &s, TUsecka::kSection));
        else
            byName[op] = s.Add(std::make_unique<TTracked<TPriamka>>(released, a, b, &s));
    }

    QStringList actual;
    for (int i = 0; i < s.ObjectCount; ++i)
        actual << byName.key(s.Objects[i].get(), QStringLiteral("?"));
    QString want = expected;
    want.replace(QStringLiteral("E "), QStringLiteral("E0 E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 "));
    QCOMPARE(actual.join(QLatin1Char(' ')), want);
    for (int i = s.ObjectCount; i < Capacity(s); ++i)
        QVERIFY(!s.Objects[i]);
}

void tst_Scene::removeReleases() {
    bool pointGone = false, segmentGone = false, lineGone = false;
    TCubeFixture f;
    t3dmain& s = *f.Scene;
    auto* point = s.Add(std::make_unique<TTracked<TBod>>(&pointGone, Vektor3(1, 2, 3), &s, TBod::kGiven));
    auto* segment = s.Add(std::make_unique<TTracked<TUsecka>>(&segmentGone, Vektor3(0, 0, 0),
                                                              Vektor3(1, 0, 0), &s, TUsecka::kEdge));
    s.Add(std::make_unique<TTracked<TPriamka>>(&lineGone, Vektor3(0, 0, 0), Vektor3(0, 1, 0), &s));
    QCOMPARE(s.ObjectCount, 15);

    s.RemoveObject(segment);
    QVERIFY(segmentGone);
    QVERIFY(!pointGone);
    QVERIFY(!lineGone);
    QCOMPARE(s.ObjectCount, 14);
    QVERIFY(s.Objects[13].get() == point);

    s.RemoveObject(point);
    QVERIFY(pointGone);
    QVERIFY(!lineGone);

    // The scene's release takes the rest with it.
    f.Cube.reset();
    f.Scene.reset();
    QVERIFY(lineGone);
}

void tst_Scene::removeUnlisted() {
    TEmptyScene e;
    t3dmain& s = *e.Scene;
    bool listedGone = false, strangerGone = false;
    auto* listed = s.Add(std::make_unique<TTracked<TBod>>(&listedGone, Vektor3(10, 20, 0), &s, TBod::kGiven));
    TTracked<TBod> stranger(&strangerGone, Vektor3(10, 20, 0), &s, TBod::kGiven);
    e.PressAll();
    s.BeginLineTool();
    QVERIFY(s.IntersectionsValid);
    e.Text.Clear();

    s.RemoveObject(&stranger);
    QVERIFY(!strangerGone);
    QVERIFY(!listedGone);
    QCOMPARE(s.ObjectCount, 1);
    QVERIFY(s.Objects[0].get() == listed);
    QCOMPARE(Capacity(s), 10);
    // Nothing changed, so the tool goes on with its places.
    QCOMPARE(s.ToolMode, 1);
    QVERIFY(s.IntersectionsValid);
    QVERIFY(e.Buttons[0].IsDown);
    QVERIFY(e.Text.Texts.isEmpty());
}

void tst_Scene::capacity() {
    TEmptyScene e;
    t3dmain& s = *e.Scene;
    std::vector<T3DObject*> added;
    for (int n = 1; n <= 25; ++n) {
        added.push_back(s.Add(std::make_unique<TBod>(Vektor3(n, n, 0), &s, TBod::kSection)));
        QCOMPARE(Capacity(s), (n + 9) / 10 * 10);
    }
    QCOMPARE(Capacity(s), 30);

    for (int n = 24; n >= 0; --n) {
        s.RemoveObject(added[n % 2 ? 0 : added.size() - 1]); // from both ends
        added.erase(n % 2 ? added.begin() : added.end() - 1);
        QCOMPARE(s.ObjectCount, n);
        const int expected = n > 15 ? 30 : n > 5 ? 20 : 10;
        QVERIFY2(Capacity(s) == expected,
                 qPrintable(QStringLiteral("%1 objects left, capacity %2").arg(n).arg(Capacity(s))));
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

    TEmptyScene e;
    t3dmain& s = *e.Scene;
    auto* point = s.Add(std::make_unique<TBod>(Vektor3(100, 100, 0), &s, TBod::kGiven));
    s.Add(std::make_unique<TBod>(Vektor3(200, 100, 0), &s, TBod::kGiven));
    TKocka cube(&s, Vektor3(300, 100, 0), 50);
    if (tool == 1)
        s.BeginLineTool();
    else if (tool == 3)
        s.BeginParallelTool();
    else if (tool == 6)
        s.BeginMarkTool(&cube);
    QCOMPARE(s.ToolMode, tool);
    e.PressAll();
    e.Text.Clear();

    s.RemoveObject(point);
    QCOMPARE(s.ToolMode, 0);
    QVERIFY(!s.IntersectionsValid);
    for (const TFakeToggle& b : e.Buttons) {
        QCOMPARE(b.IsDown, tool == 0);
        QCOMPARE(b.SetDownCalls, tool == 0 ? 0 : 1);
    }
    QCOMPARE(e.Text.Texts, tool == 0 ? QList<int>{} : QList<int>{0});
}

void tst_Scene::redrawFillsWhite() {
    TEmptyScene e;
    t3dmain& s = *e.Scene;
    // Paint both surfaces red, and leave a red pen on the back canvas.
    for (TCanvas* c : {s.BackCanvas, &e.Picture.Canvas()}) {
        c->SetBrushSolid(Qt::red);
        c->PenColor = Qt::red;
        c->Rectangle(0, 0, 621, 469);
    }
    QCOMPARE(e.Picture.Image().pixel(620, 468), qRgb(255, 0, 0));

    s.Redraw();
    const QImage& image = e.Picture.Image();
    QCOMPARE(image.size(), QSize(621, 469));
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixel(x, y) != kWhite;
    QCOMPARE(coloured, 0);
}

void tst_Scene::markerRounding_data() {
    QTest::addColumn<T2DVektor>("p");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("otherNeighbour");

    QTest::newRow("halves down to even") << Vektor2(100.5, 50.5) << QPoint(100, 50) << QPoint(101, 51);
    QTest::newRow("halves up to even") << Vektor2(101.5, 51.5) << QPoint(102, 52) << QPoint(101, 51);
    QTest::newRow("nearest") << Vektor2(100.4, 50.6) << QPoint(100, 51) << QPoint(101, 50);
}

// The marker at a fractional point must be, pixel for pixel, the marker at its rounded centre.
void tst_Scene::markerRounding() {
    QFETCH(T2DVektor, p);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, otherNeighbour);

    auto markerAt = [](T2DVektor q) {
        TEmptyScene e;
        e.Scene->DrawMarker(q);
        return e.Picture.Image().copy();
    };

    TEmptyScene e;
    e.Scene->DrawMarker(p);
    const QImage actual = e.Picture.Image().copy();
    QCOMPARE(e.Picture.Canvas().PenWidth, 1);
    // Drawn over the visible picture only.
    QCOMPARE(e.Scene->BackBuffer->Image.pixel(centre.x() + 10, centre.y() + 10), kWhite);

    const QImage expected = markerAt(Vektor2(centre.x(), centre.y()));
    QVERIFY(expected.pixel(centre.x() + 9, centre.y() + 9) == kLime); // on a stroke
    QVERIFY(expected.pixel(centre.x(), centre.y()) == kWhite);        // the circle is hollow
    QVERIFY(SameImage(actual, expected, "tovmar-marker"));
    QVERIFY(actual != markerAt(Vektor2(otherNeighbour.x(), otherNeighbour.y())));
}

void tst_Scene::buildIntersections() {
    TEmptyScene e;
    t3dmain& s = *e.Scene;
    // Space (x, y, 0) is pixel (x, y). L1 and L2 are parallel; L3 crosses L1 at (10, 100) inside the picture
    // and L2 at (-10, 300) outside it.
    auto* p1 = s.Add(std::make_unique<TBod>(Vektor3(50, 60, 0), &s, TBod::kGiven));
    auto* l1 = s.Add(std::make_unique<TPriamka>(Vektor3(100, 100, 0), Vektor3(200, 100, 0), &s));
    auto* p2 = s.Add(std::make_unique<TBod>(Vektor3(70, 80, 0), &s, TBod::kSection));
    s.Add(std::make_unique<TPriamka>(Vektor3(100, 300, 0), Vektor3(200, 300, 0), &s));
    auto* l3 = s.Add(std::make_unique<TPriamka>(Vektor3(10, 100, 0), Vektor3(-10, 300, 0), &s));
    QVERIFY(!s.IntersectionsValid);

    s.BuildIntersections();
    QVERIFY(s.IntersectionsValid);
    QCOMPARE(s.IntersectionCount, 3);
    auto* first = dynamic_cast<TAkozePriesecnik*>(s.Intersections[0].get());
    auto* second = dynamic_cast<TAkozePriesecnik*>(s.Intersections[1].get());
    QVERIFY(first && second);
    QVERIFY(first->Pos.x == p1->Pos.x && first->Pos.y == p1->Pos.y);
    QVERIFY(second->Pos.x == p2->Pos.x && second->Pos.y == p2->Pos.y);
    const TPriesecnik* crossing = s.Intersections[2].get();
    QVERIFY(crossing->Line1 == l1);
    QVERIFY(crossing->Line2 == l3);
    QVERIFY(qAbs(crossing->Screen.x - 10) < 1e-9 && qAbs(crossing->Screen.y - 100) < 1e-9);

    const std::vector<const TPriesecnik*> before{s.Intersections[0].get(), s.Intersections[1].get(),
                                                 crossing};
    // A mark that a rebuilt list would not carry, even at reused addresses.
    s.Intersections[2]->InSpace = true;
    s.BuildIntersections();
    QCOMPARE(s.IntersectionCount, 3);
    QVERIFY(s.Intersections[2]->InSpace);
    for (int i = 0; i < 3; ++i)
        QVERIFY(s.Intersections[i].get() == before[i]);
}

QTEST_MAIN(tst_Scene)
#include "tst_scene.moc"
