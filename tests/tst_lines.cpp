// Checks lines, segments and points: clipping to the picture, distances, intersections in space, picking and
// drawing.
#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "platform/picture.h"
#include "scene/t3dmain.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

// A 621 x 469 picture (MaxX 620, MaxY 468) whose view maps space (x, y, z) to pixel (x, y).
struct TFlatScene {
    TFlatScene() : Picture(621, 469), Scene(&Picture, {}, nullptr) {
        Scene.AxisX = Vektor2(1, 0);
        Scene.AxisY = Vektor2(0, 1);
        Scene.AxisZ = Vektor2(0, 0);
        Scene.Origin = Vektor2(0, 0);
    }
    TMemoryPicture Picture;
    t3dmain Scene;
};

std::unique_ptr<TPriamka> Make(bool segment, T3DVektor a, T3DVektor b, t3dmain* scene) {
    if (segment)
        return std::make_unique<TUsecka>(a, b, scene, TUsecka::kSection);
    return std::make_unique<TPriamka>(a, b, scene);
}

QByteArray Show(T2DVektor a, T2DVektor b) {
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(a.x).arg(a.y).arg(b.x).arg(b.y).toLatin1();
}
QByteArray Show(T3DVektor v) {
    return QStringLiteral("(%1, %2, %3)")
        .arg(v.x, 0, 'g', 17)
        .arg(v.y, 0, 'g', 17)
        .arg(v.z, 0, 'g', 17)
        .toLatin1();
}

bool Near(T3DVektor a, T3DVektor b, double eps) {
    return qAbs(a.x - b.x) < eps && qAbs(a.y - b.y) < eps && qAbs(a.z - b.z) < eps;
}
bool Same(T3DVektor a, T3DVektor b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

Q_DECLARE_METATYPE(T2DVektor)
Q_DECLARE_METATYPE(T3DVektor)

class tst_Lines : public QObject {
    Q_OBJECT
  private slots:
    void clipping_data();
    void clipping();
    void distanceTo_data();
    void distanceTo();
    void intersect_data();
    void intersect();
    void screenDistance_data();
    void screenDistance();
    void liftToSegment_data();
    void liftToSegment();
    void pointDrawing_data();
    void pointDrawing();
};

void tst_Lines::clipping_data() {
    QTest::addColumn<T2DVektor>("a"); // images of the defining points
    QTest::addColumn<T2DVektor>("b");
    QTest::addColumn<T2DVektor>("screenA");
    QTest::addColumn<T2DVektor>("screenB");

    QTest::newRow("horizontal") << Vektor2(100, 200) << Vektor2(300, 200) << Vektor2(0, 200)
                                << Vektor2(620, 200);
    QTest::newRow("horizontal, leftwards")
        << Vektor2(300, 200) << Vektor2(100, 200) << Vektor2(0, 200) << Vektor2(620, 200);
    QTest::newRow("vertical") << Vektor2(100, 50) << Vektor2(100, 60) << Vektor2(100, 0) << Vektor2(100, 468);
    QTest::newRow("along the top edge")
        << Vektor2(10, 0) << Vektor2(20, 0) << Vektor2(0, 0) << Vektor2(620, 0);
    QTest::newRow("along the right edge")
        << Vektor2(620, 10) << Vektor2(620, 20) << Vektor2(620, 0) << Vektor2(620, 468);
    QTest::newRow("diagonal through two corners")
        << Vektor2(155, 117) << Vektor2(310, 234) << Vektor2(0, 0) << Vektor2(620, 468);
    QTest::newRow("other diagonal") << Vektor2(310, 234) << Vektor2(0, 468) << Vektor2(0, 468)
                                    << Vektor2(620, 0);
    QTest::newRow("corner (0,0), out by the bottom")
        << Vektor2(0, 0) << Vektor2(64, 128) << Vektor2(0, 0) << Vektor2(234, 468);
    QTest::newRow("corner (MaxX,0), out by the bottom")
        << Vektor2(620, 0) << Vektor2(556, 128) << Vektor2(620, 0) << Vektor2(386, 468);
    QTest::newRow("corner (0,MaxY), out by the top")
        << Vektor2(0, 468) << Vektor2(64, 340) << Vektor2(0, 468) << Vektor2(234, 0);
    QTest::newRow("oblique, left to bottom")
        << Vektor2(0, 100) << Vektor2(64, 164) << Vektor2(0, 100) << Vektor2(368, 468);
    QTest::newRow("touching corner (0,0) only")
        << Vektor2(0, 0) << Vektor2(10, -10) << Vektor2(0, 0) << Vektor2(0, 0);
    QTest::newRow("outside") << Vektor2(-100, -50) << Vektor2(-50, -100) << Vektor2(-1, -1)
                             << Vektor2(-1, -1);
    QTest::newRow("seen end-on") << Vektor2(50, 50) << Vektor2(50, 50) << Vektor2(-1, -1) << Vektor2(-1, -1);
}

void tst_Lines::clipping() {
    QFETCH(T2DVektor, a);
    QFETCH(T2DVektor, b);
    QFETCH(T2DVektor, screenA);
    QFETCH(T2DVektor, screenB);

    TFlatScene f;
    // The z coordinates have no image; "seen end-on" differs only in them.
    TPriamka line(Vektor3(a.x, a.y, 1), Vektor3(b.x, b.y, 5), &f.Scene);
    line.Project();
    QVERIFY2(line.ScreenA.x == screenA.x && line.ScreenA.y == screenA.y && line.ScreenB.x == screenB.x &&
                 line.ScreenB.y == screenB.y,
             Show(line.ScreenA, line.ScreenB));

    // A piece of zero length or off the picture draws nothing.
    f.Scene.Redraw();
    line.Draw(*f.Scene.BackCanvas);
    const QImage& image = f.Scene.BackBuffer->Image;
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            black += image.pixel(x, y) == qRgb(0, 0, 0);
    if (screenA.x < 0)
        QCOMPARE(black, 0);
    else
        QVERIFY(black >= qMax(qAbs(screenB.x - screenA.x), qAbs(screenB.y - screenA.y)));
}

void tst_Lines::distanceTo_data() {
    QTest::addColumn<T3DVektor>("p");
    QTest::addColumn<double>("toSegment");
    QTest::addColumn<double>("toLine");

    // Segment and line through (0,0,0) and (10,0,0).
    QTest::newRow("beyond B") << Vektor3(13, 4, 0) << 5.0 << 4.0;
    QTest::newRow("before A") << Vektor3(-6, 0, 8) << 10.0 << 8.0;
    QTest::newRow("alongside") << Vektor3(5, 3, 4) << 5.0 << 5.0;
    QTest::newRow("on the line beyond B") << Vektor3(12, 0, 0) << 2.0 << 0.0;
}

void tst_Lines::distanceTo() {
    QFETCH(T3DVektor, p);
    QFETCH(double, toSegment);
    QFETCH(double, toLine);

    TPriamka line(Vektor3(0, 0, 0), Vektor3(10, 0, 0), nullptr);
    TUsecka segment(Vektor3(0, 0, 0), Vektor3(10, 0, 0), nullptr, TUsecka::kEdge);
    QVERIFY(segment.DistanceTo(p) == toSegment);
    QVERIFY(line.DistanceTo(p) == toLine);
    // Through the base class, as callers that hold a line see a segment.
    const TPriamka& asLine = segment;
    QVERIFY(asLine.DistanceTo(p) == toSegment);
}

void tst_Lines::intersect_data() {
    QTest::addColumn<bool>("firstIsSegment");
    QTest::addColumn<T3DVektor>("a1");
    QTest::addColumn<T3DVektor>("b1");
    QTest::addColumn<bool>("otherIsSegment");
    QTest::addColumn<T3DVektor>("a2");
    QTest::addColumn<T3DVektor>("b2");
    QTest::addColumn<bool>("crosses");
    QTest::addColumn<T3DVektor>("x");

    const T3DVektor o = Vektor3(0, 0, 0);
    const T3DVektor ex = Vektor3(1, 0, 0);
    QTest::newRow("parallel") << false << o << ex << false << Vektor3(0, 1, 0) << Vektor3(2, 1, 0) << false
                              << o;
    QTest::newRow("opposite directions")
        << false << o << ex << true << Vektor3(5, 1, 1) << Vektor3(-5, 1, 1) << false << o;
    QTest::newRow("nearly parallel, sine 0.0009")
        << false << o << ex << false << Vektor3(0, 1, 0) << Vektor3(1, 1.0009, 0) << false << o;
    QTest::newRow("sine 0.0011") << false << o << ex << false << Vektor3(0, 1.1, 0) << Vektor3(1000, 2.2, 0)
                                 << true << Vektor3(-1000, 0, 0);
    QTest::newRow("skew") << false << o << ex << false << Vektor3(2, -3, 1) << Vektor3(2, 1, 1) << false
                          << Vektor3(2, 0, 1);
    QTest::newRow("meeting") << false << o << Vektor3(2, 2, 0) << false << Vektor3(0, 4, 0)
                             << Vektor3(4, 0, 0) << true << Vektor3(2, 2, 0);
    QTest::newRow("meeting, oblique in space")
        << false << Vektor3(1, 1, 1) << Vektor3(3, 2, 4) << false << Vektor3(4.5, 3.5, 6) << Vektor3(6, 2, 9)
        << true << Vektor3(5, 3, 7);
    // The other is a segment met at t = 20001/20000 = 1.00005 ...
    QTest::newRow("segment met just beyond its end")
        << false << o << ex << true << Vektor3(5, -20001, 0) << Vektor3(5, -1, 0) << true << Vektor3(5, 0, 0);
    // ... or at t = 5001/5000 = 1.0002.
    QTest::newRow("segment met farther beyond its end")
        << false << o << ex << true << Vektor3(5, -5001, 0) << Vektor3(5, -1, 0) << false << Vektor3(5, 0, 0);
    QTest::newRow("segment met just before its start")
        << false << o << ex << true << Vektor3(5, 1, 0) << Vektor3(5, 20001, 0) << true << Vektor3(5, 0, 0);
    QTest::newRow("segment met farther before its start")
        << false << o << ex << true << Vektor3(5, 1, 0) << Vektor3(5, 5001, 0) << false << Vektor3(5, 0, 0);
    QTest::newRow("segment met inside")
        << false << o << ex << true << Vektor3(5, -1, 0) << Vektor3(5, 1, 0) << true << Vektor3(5, 0, 0);
    // Called on a segment: the point must lie within 1e-4 of the segment itself.
    QTest::newRow("line meeting a segment 0.00005 beyond its end")
        << true << o << ex << false << Vektor3(1.00005, -1, 0) << Vektor3(1.00005, 1, 0) << true
        << Vektor3(1.00005, 0, 0);
    QTest::newRow("line meeting a segment 0.0002 beyond its end")
        << true << o << ex << false << Vektor3(1.0002, -1, 0) << Vektor3(1.0002, 1, 0) << false
        << Vektor3(1.0002, 0, 0);
    QTest::newRow("segments at a common end")
        << true << Vektor3(10, -10, -10) << Vektor3(10, 10, -10) << true << Vektor3(10, 10, -10)
        << Vektor3(10, 10, 10) << true << Vektor3(10, 10, -10);
}

void tst_Lines::intersect() {
    QFETCH(bool, firstIsSegment);
    QFETCH(T3DVektor, a1);
    QFETCH(T3DVektor, b1);
    QFETCH(bool, otherIsSegment);
    QFETCH(T3DVektor, a2);
    QFETCH(T3DVektor, b2);
    QFETCH(bool, crosses);
    QFETCH(T3DVektor, x);

    auto first = Make(firstIsSegment, a1, b1, nullptr);
    auto other = Make(otherIsSegment, a2, b2, nullptr);
    first->Crosses = !crosses; // every call overwrites the flag
    const T3DVektor actual = first->Intersect(*other);
    QCOMPARE(first->Crosses, crosses);
    QVERIFY2(Near(actual, x, 1e-9), Show(actual));
    QCOMPARE(other->Crosses, false);
}

void tst_Lines::screenDistance_data() {
    QTest::addColumn<bool>("segment");
    QTest::addColumn<T3DVektor>("a");
    QTest::addColumn<T3DVektor>("b");
    QTest::addColumn<T2DVektor>("click");
    QTest::addColumn<double>("distance");

    const double inf = std::numeric_limits<double>::infinity();
    const T3DVektor a = Vektor3(100, 100, 2);
    const T3DVektor b = Vektor3(200, 100, -3);
    QTest::newRow("segment, beyond B") << true << a << b << Vektor2(230, 140) << 50.0;
    QTest::newRow("segment, before A") << true << a << b << Vektor2(60, 70) << 50.0;
    QTest::newRow("segment, alongside") << true << a << b << Vektor2(150, 130) << 30.0;
    QTest::newRow("line, beyond the segment's end") << false << a << b << Vektor2(230, 140) << 40.0;
    QTest::newRow("line, beyond its drawn piece") << false << a << b << Vektor2(650, 140) << 50.0;
    QTest::newRow("line missing the picture")
        << false << Vektor3(-100, -50, 0) << Vektor3(-50, -100, 0) << Vektor2(0, 0) << inf;
    QTest::newRow("line seen end-on")
        << false << Vektor3(5, 5, 0) << Vektor3(5, 5, 9) << Vektor2(5, 5) << inf;
    QTest::newRow("line touching a corner only")
        << false << Vektor3(0, 0, 0) << Vektor3(10, -10, 0) << Vektor2(3, 4) << 5.0;
    QTest::newRow("segment seen end-on")
        << true << Vektor3(5, 5, 0) << Vektor3(5, 5, 9) << Vektor2(8, 9) << 5.0;
    QTest::newRow("segment seen end-on at (-1,-1)")
        << true << Vektor3(-1, -1, 0) << Vektor3(-1, -1, 9) << Vektor2(2, 3) << 5.0;
}

void tst_Lines::screenDistance() {
    QFETCH(bool, segment);
    QFETCH(T3DVektor, a);
    QFETCH(T3DVektor, b);
    QFETCH(T2DVektor, click);
    QFETCH(double, distance);

    TFlatScene f;
    auto line = Make(segment, a, b, &f.Scene);
    // Stale ends must not matter: the line is projected first.
    line->ScreenA = line->ScreenB = Vektor2(1000, 1000);
    const double actual = ScreenDistance(*line, click);
    QVERIFY2(actual == distance, QByteArray::number(actual, 'g', 17));
}

void tst_Lines::liftToSegment_data() {
    QTest::addColumn<T2DVektor>("click");
    QTest::addColumn<T3DVektor>("x");

    // The segment (100,100,3)-(200,100,-7), drawn from (100,100) to (200,100).
    QTest::newRow("beyond B") << Vektor2(250, 120) << Vektor3(200, 100, -7);
    QTest::newRow("before A") << Vektor2(50, 90) << Vektor3(100, 100, 3);
    QTest::newRow("at B") << Vektor2(200, 130) << Vektor3(200, 100, -7);
    QTest::newRow("a quarter along") << Vektor2(125, 80) << Vektor3(125, 100, 0.5);
}

void tst_Lines::liftToSegment() {
    QFETCH(T2DVektor, click);
    QFETCH(T3DVektor, x);

    TFlatScene f;
    TUsecka segment(Vektor3(100, 100, 3), Vektor3(200, 100, -7), &f.Scene, TUsecka::kEdge);
    ScreenDistance(segment, click);
    const T3DVektor actual = LiftToSegment(segment, click);
    QVERIFY2(Same(actual, x), Show(actual));
}

void tst_Lines::pointDrawing_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<int>("radius"); // half the side of the circle's box

    QTest::newRow("given point") << 0 << qRgb(0, 0, 255) << 4;
    QTest::newRow("section point") << 1 << qRgb(255, 0, 0) << 3;
    QTest::newRow("other kind") << 2 << QRgb(0) << 0;
}

void tst_Lines::pointDrawing() {
    QFETCH(int, kind);
    QFETCH(QRgb, ink);
    QFETCH(int, radius);

    TFlatScene f;
    TBod point(Vektor3(20.4, 19.6, 7), &f.Scene, static_cast<uint8_t>(kind));
    point.Project();
    TBitmap bitmap;
    bitmap.SetSize(40, 40);
    TCanvas& canvas = bitmap.Canvas;
    canvas.PenColor = Qt::magenta;
    canvas.PenWidth = 5;
    canvas.SetBrushSolid(Qt::yellow);
    point.Draw(canvas);
    QCOMPARE(canvas.PenWidth, 1);

    if (radius == 0) {
        QCOMPARE(canvas.PenColor, QColor(Qt::magenta));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                QVERIFY(bitmap.Image.pixel(x, y) == kWhite);
        return;
    }
    // The reference: a hollow circle in the box from -r to +r about the rounded image (20, 20).
    TBitmap expected;
    expected.SetSize(40, 40);
    expected.Canvas.PenColor = QColor(ink);
    expected.Canvas.PenWidth = 2;
    expected.Canvas.SetBrushHollow();
    expected.Canvas.Ellipse(20 - radius, 20 - radius, 20 + radius, 20 + radius);
    QVERIFY(expected.Image.pixel(20, 20) == kWhite);
    QVERIFY(bitmap.Image == expected.Image);
}

QTEST_MAIN(tst_Lines)
#include "tst_lines.moc"
