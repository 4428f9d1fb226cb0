// SPDX-License-Identifier: GPL-3.0-or-later
// Checks lines, segments and points: clipping to the picture, distances, intersections in space, picking and
// drawing.
#include "test_main.h"
#include "flat_projection.h"
#include "vector_checks.h"
#include "pixels.h"
#include "metatypes.h"
#include "geometry/line.h"
#include "geometry/projection.h"
#include "platform/bitmap.h"
#include "scene/drawn_objects.h"
#include "scene/renderer.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

// Hands out either type as a Line, so the tests reach a segment's own behaviour through the base
// class.
std::unique_ptr<Line> lineOrSection(bool segment, Vector3 a, Vector3 b) {
    if (segment)
        return std::make_unique<Segment>(a, b);
    return std::make_unique<Line>(a, b);
}

// Builds the failure message for QVERIFY2. Numbers get the default six significant digits, so two
// ends that differ by less can look alike in it.
QByteArray show(Vector2 a, Vector2 b) {
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(a.x).arg(a.y).arg(b.x).arg(b.y).toLatin1();
}
} // namespace

Q_DECLARE_METATYPE(DrawnPoint::Kind)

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

// The expected ends lie on the border of a picture reaching from (0, 0) to (620, 468). Both ends
// at (-1, -1) mean that no piece is visible. The ends are compared in order, and that order does
// not follow the defining points: the two horizontal rows run in opposite directions and expect
// the same ends.
void tst_Lines::clipping_data() {
    QTest::addColumn<Vector2>("a"); // images of the defining points
    QTest::addColumn<Vector2>("b");
    QTest::addColumn<Vector2>("screenA");
    QTest::addColumn<Vector2>("screenB");

    QTest::newRow("horizontal") << Vector2{100, 200} << Vector2{300, 200} << Vector2{0, 200}
                                << Vector2{620, 200};
    QTest::newRow("horizontal, leftwards")
        << Vector2{300, 200} << Vector2{100, 200} << Vector2{0, 200} << Vector2{620, 200};
    QTest::newRow("vertical") << Vector2{100, 50} << Vector2{100, 60} << Vector2{100, 0} << Vector2{100, 468};
    QTest::newRow("along the top edge")
        << Vector2{10, 0} << Vector2{20, 0} << Vector2{0, 0} << Vector2{620, 0};
    QTest::newRow("along the right edge")
        << Vector2{620, 10} << Vector2{620, 20} << Vector2{620, 0} << Vector2{620, 468};
    QTest::newRow("diagonal through two corners")
        << Vector2{155, 117} << Vector2{310, 234} << Vector2{0, 0} << Vector2{620, 468};
    QTest::newRow("other diagonal") << Vector2{310, 234} << Vector2{0, 468} << Vector2{0, 468}
                                    << Vector2{620, 0};
    // The image falls 2 for each 1 to the right, so it reaches y = 468 at x = 234. The next two
    // rows mirror this from other corners, for example 620 - 234 = 386.
    QTest::newRow("corner (0,0), out by the bottom")
        << Vector2{0, 0} << Vector2{64, 128} << Vector2{0, 0} << Vector2{234, 468};
    QTest::newRow("corner (maxX,0), out by the bottom")
        << Vector2{620, 0} << Vector2{556, 128} << Vector2{620, 0} << Vector2{386, 468};
    QTest::newRow("corner (0,maxY), out by the top")
        << Vector2{0, 468} << Vector2{64, 340} << Vector2{0, 468} << Vector2{234, 0};
    QTest::newRow("oblique, left to bottom")
        << Vector2{0, 100} << Vector2{64, 164} << Vector2{0, 100} << Vector2{368, 468};
    // The visible piece shrinks to one point, so both ends are that corner and not the (-1, -1) of
    // an invisible line.
    QTest::newRow("touching corner (0,0) only")
        << Vector2{0, 0} << Vector2{10, -10} << Vector2{0, 0} << Vector2{0, 0};
    // On this line x + y = -150 throughout, so it cannot reach the picture, where both coordinates
    // are at least 0.
    QTest::newRow("outside") << Vector2{-100, -50} << Vector2{-50, -100} << Vector2{-1, -1}
                             << Vector2{-1, -1};
    QTest::newRow("seen end-on") << Vector2{50, 50} << Vector2{50, 50} << Vector2{-1, -1} << Vector2{-1, -1};
}

void tst_Lines::clipping() {
    QFETCH(Vector2, a);
    QFETCH(Vector2, b);
    QFETCH(Vector2, screenA);
    QFETCH(Vector2, screenB);

    // The z coordinates have no image; "seen end-on" differs only in them.
    Line line(Vector3{a.x, a.y, 1}, Vector3{b.x, b.y, 5});
    const ScreenEnds ends = screenEnds(line, kFlat);
    QVERIFY2(ends.a == screenA && ends.b == screenB, show(ends.a, ends.b));

    // A piece of zero length or off the picture draws nothing.
    Bitmap bitmap;
    // The largest coordinates are themselves pixels, so the bitmap needs one more in each
    // direction; otherwise a line along the right edge would fall outside it.
    bitmap.setSize(kFlat.maxX + 1, kFlat.maxY + 1);
    const DrawnLine drawn{std::make_unique<Line>(line), DrawnLine::Kind::Construction, false};
    Renderer().drawLine(bitmap.canvas(), drawn, kFlat);
    const QImage& image = bitmap.image();
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            black += image.pixel(x, y) == qRgb(0, 0, 0);
    // A negative x occurs only in the rows with no visible piece. Otherwise a connected line has
    // about one pixel for each step along its longer axis, so the oblique piece from (0, 100) to
    // (368, 468) needs at least 368 black pixels.
    if (screenA.x < 0)
        QCOMPARE(black, 0);
    else
        QVERIFY(black >= qMax(qAbs(screenB.x - screenA.x), qAbs(screenB.y - screenA.y)));
}

void tst_Lines::distanceTo_data() {
    QTest::addColumn<Vector3>("p");
    QTest::addColumn<double>("toSegment");
    QTest::addColumn<double>("toLine");

    // Segment and line through (0,0,0) and (10,0,0).
    QTest::newRow("beyond B") << Vector3{13, 4, 0} << 5.0 << 4.0;
    // The point is 6 before A and 8 aside: the segment's nearest point is A itself, at 10, while
    // the line only counts the 8.
    QTest::newRow("before A") << Vector3{-6, 0, 8} << 10.0 << 8.0;
    QTest::newRow("alongside") << Vector3{5, 3, 4} << 5.0 << 5.0;
    QTest::newRow("on the line beyond B") << Vector3{12, 0, 0} << 2.0 << 0.0;
}

void tst_Lines::distanceTo() {
    QFETCH(Vector3, p);
    QFETCH(double, toSegment);
    QFETCH(double, toLine);

    Line line(Vector3{0, 0, 0}, Vector3{10, 0, 0});
    Segment segment(Vector3{0, 0, 0}, Vector3{10, 0, 0});
    // Compared without tolerance, which works because the rows use 3-4-5 triangles and other whole
    // results; a new row needs an exactly representable distance too.
    QVERIFY(segment.distanceTo(p) == toSegment);
    QVERIFY(line.distanceTo(p) == toLine);
    // Through the base class, as callers that hold a line see a segment.
    const Line& asLine = segment;
    // Fails if distanceTo stops being virtual: for "beyond B" the line's version would return 4 in
    // place of 5.
    QVERIFY(asLine.distanceTo(p) == toSegment);
}

// The column x is checked even where crosses is false, so the rows also fix which point a failed
// meeting returns: the origin for lines taken as parallel, otherwise the point computed before the
// lines were rejected.
void tst_Lines::intersect_data() {
    QTest::addColumn<bool>("firstIsSegment");
    QTest::addColumn<Vector3>("a1");
    QTest::addColumn<Vector3>("b1");
    QTest::addColumn<bool>("otherIsSegment");
    QTest::addColumn<Vector3>("a2");
    QTest::addColumn<Vector3>("b2");
    QTest::addColumn<bool>("crosses");
    QTest::addColumn<Vector3>("x");

    const Vector3 o = Vector3{0, 0, 0};
    const Vector3 ex = Vector3{1, 0, 0};
    QTest::newRow("parallel") << false << o << ex << false << Vector3{0, 1, 0} << Vector3{2, 1, 0} << false
                              << o;
    QTest::newRow("opposite directions")
        << false << o << ex << true << Vector3{5, 1, 1} << Vector3{-5, 1, 1} << false << o;
    // This row and the next enclose the limit for parallel lines, a sine of about 0.001. In the
    // next one the other line has the direction (1000, 1.1, 0) and starts at y = 1.1, so it meets
    // y = 0 one full step backwards, at x = -1000.
    QTest::newRow("nearly parallel, sine 0.0009")
        << false << o << ex << false << Vector3{0, 1, 0} << Vector3{1, 1.0009, 0} << false << o;
    QTest::newRow("sine 0.0011") << false << o << ex << false << Vector3{0, 1.1, 0} << Vector3{1000, 2.2, 0}
                                 << true << Vector3{-1000, 0, 0};
    // The lines pass each other at a distance of 1, and the expected point lies on the other line,
    // not on the first.
    QTest::newRow("skew") << false << o << ex << false << Vector3{2, -3, 1} << Vector3{2, 1, 1} << false
                          << Vector3{2, 0, 1};
    QTest::newRow("meeting") << false << o << Vector3{2, 2, 0} << false << Vector3{0, 4, 0}
                             << Vector3{4, 0, 0} << true << Vector3{2, 2, 0};
    // The first line reaches (5, 3, 7) at t = 2 and the other at t = 1/3, so neither meeting falls
    // on a defining point.
    QTest::newRow("meeting, oblique in space")
        << false << Vector3{1, 1, 1} << Vector3{3, 2, 4} << false << Vector3{4.5, 3.5, 6} << Vector3{6, 2, 9}
        << true << Vector3{5, 3, 7};
    // The other is a segment met at t = 20001/20000 = 1.00005 ...
    QTest::newRow("segment met just beyond its end")
        << false << o << ex << true << Vector3{5, -20001, 0} << Vector3{5, -1, 0} << true << Vector3{5, 0, 0};
    // ... or at t = 5001/5000 = 1.0002.
    QTest::newRow("segment met farther beyond its end")
        << false << o << ex << true << Vector3{5, -5001, 0} << Vector3{5, -1, 0} << false << Vector3{5, 0, 0};
    // Here t = -1/20000 = -0.00005, and in the next row -1/5000 = -0.0002. The gap is 1 unit in
    // both, so the tolerance for the other segment goes by its parameter and grows with its
    // length.
    QTest::newRow("segment met just before its start")
        << false << o << ex << true << Vector3{5, 1, 0} << Vector3{5, 20001, 0} << true << Vector3{5, 0, 0};
    QTest::newRow("segment met farther before its start")
        << false << o << ex << true << Vector3{5, 1, 0} << Vector3{5, 5001, 0} << false << Vector3{5, 0, 0};
    QTest::newRow("segment met inside")
        << false << o << ex << true << Vector3{5, -1, 0} << Vector3{5, 1, 0} << true << Vector3{5, 0, 0};
    // Called on a segment: the point must lie within 1e-4 of the segment itself.
    QTest::newRow("line meeting a segment 0.00005 beyond its end")
        << true << o << ex << false << Vector3{1.00005, -1, 0} << Vector3{1.00005, 1, 0} << true
        << Vector3{1.00005, 0, 0};
    QTest::newRow("line meeting a segment 0.0002 beyond its end")
        << true << o << ex << false << Vector3{1.0002, -1, 0} << Vector3{1.0002, 1, 0} << false
        << Vector3{1.0002, 0, 0};
    // The meeting is at t = 1 on the first segment and t = 0 on the second; ends belong to a
    // segment.
    QTest::newRow("segments at a common end")
        << true << Vector3{10, -10, -10} << Vector3{10, 10, -10} << true << Vector3{10, 10, -10}
        << Vector3{10, 10, 10} << true << Vector3{10, 10, -10};
}

void tst_Lines::intersect() {
    QFETCH(bool, firstIsSegment);
    QFETCH(Vector3, a1);
    QFETCH(Vector3, b1);
    QFETCH(bool, otherIsSegment);
    QFETCH(Vector3, a2);
    QFETCH(Vector3, b2);
    QFETCH(bool, crosses);
    QFETCH(Vector3, x);

    const auto first = lineOrSection(firstIsSegment, a1, b1);
    const auto other = lineOrSection(otherIsSegment, a2, b2);
    // The two sides are not interchangeable: the segment that intersect is called on is judged by
    // distance, the one passed in by its parameter.
    const Line::Meeting meeting = first->intersect(*other);
    QCOMPARE(meeting.crosses, crosses);
    QVERIFY2(near(meeting.point, x, 1e-9), show(meeting.point));
}

void tst_Lines::screenDistance_data() {
    QTest::addColumn<bool>("segment");
    QTest::addColumn<Vector3>("a");
    QTest::addColumn<Vector3>("b");
    QTest::addColumn<Vector2>("click");
    QTest::addColumn<double>("distance");

    const double inf = std::numeric_limits<double>::infinity();
    const Vector3 a = Vector3{100, 100, 2};
    const Vector3 b = Vector3{200, 100, -3};
    QTest::newRow("segment, beyond B") << true << a << b << Vector2{230, 140} << 50.0;
    QTest::newRow("segment, before A") << true << a << b << Vector2{60, 70} << 50.0;
    QTest::newRow("segment, alongside") << true << a << b << Vector2{150, 130} << 30.0;
    QTest::newRow("line, beyond the segment's end") << false << a << b << Vector2{230, 140} << 40.0;
    // The line's image stops at the picture's edge, (620, 100), and the click is 30 beyond and 40
    // below that: 50, not the 40 to the endless line.
    QTest::newRow("line, beyond its drawn piece") << false << a << b << Vector2{650, 140} << 50.0;
    // With nothing drawn the distance is infinite, so such a line can never be nearer to a click
    // than one that is visible.
    QTest::newRow("line missing the picture")
        << false << Vector3{-100, -50, 0} << Vector3{-50, -100, 0} << Vector2{0, 0} << inf;
    QTest::newRow("line seen end-on")
        << false << Vector3{5, 5, 0} << Vector3{5, 5, 9} << Vector2{5, 5} << inf;
    QTest::newRow("line touching a corner only")
        << false << Vector3{0, 0, 0} << Vector3{10, -10, 0} << Vector2{3, 4} << 5.0;
    // Unlike the line seen end-on, a segment seen so still counts as a point: from (5, 5) to (8,
    // 9) is 5.
    QTest::newRow("segment seen end-on")
        << true << Vector3{5, 5, 0} << Vector3{5, 5, 9} << Vector2{8, 9} << 5.0;
    // This image equals the pair that marks an invisible line in the clipping rows, yet the
    // segment must be measured and not taken for a missing one.
    QTest::newRow("segment seen end-on at (-1,-1)")
        << true << Vector3{-1, -1, 0} << Vector3{-1, -1, 9} << Vector2{2, 3} << 5.0;
}

void tst_Lines::screenDistance() {
    QFETCH(bool, segment);
    QFETCH(Vector3, a);
    QFETCH(Vector3, b);
    QFETCH(Vector2, click);
    QFETCH(double, distance);

    auto line = lineOrSection(segment, a, b);
    // The leading :: is needed, as the plain name would find this test method. The exact
    // comparison below also suits the infinite rows, where a difference of two infinities would be
    // NaN.
    const double actual = ::screenDistance(*line, click, kFlat);
    QVERIFY2(actual == distance, QByteArray::number(actual, 'g', 17));
}

// The click's foot on the image is held between the two ends and carried back to space, so a click
// past an end gives exactly that end.
void tst_Lines::liftToSegment_data() {
    QTest::addColumn<Vector2>("click");
    QTest::addColumn<Vector3>("x");

    // The segment (100,100,3)-(200,100,-7), drawn from (100,100) to (200,100).
    QTest::newRow("beyond B") << Vector2{250, 120} << Vector3{200, 100, -7};
    QTest::newRow("before A") << Vector2{50, 90} << Vector3{100, 100, 3};
    QTest::newRow("at B") << Vector2{200, 130} << Vector3{200, 100, -7};
    // The foot is at (125 - 100) / 100 = 0.25 of the segment, so z = 3 + 0.25 * (-10) = 0.5.
    QTest::newRow("a quarter along") << Vector2{125, 80} << Vector3{125, 100, 0.5};
}

void tst_Lines::liftToSegment() {
    QFETCH(Vector2, click);
    QFETCH(Vector3, x);

    const Segment segment(Vector3{100, 100, 3}, Vector3{200, 100, -7});
    // With the flat projection a fraction of the image is the same fraction of the segment in
    // space, which is what lets the rows state z directly.
    const Vector3 actual = ::liftToSegment(segment, click, kFlat);
    QVERIFY2(actual == x, show(actual));
}

void tst_Lines::pointDrawing_data() {
    QTest::addColumn<DrawnPoint::Kind>("kind");
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<int>("radius"); // half the side of the circle's box

    QTest::newRow("given point") << DrawnPoint::Kind::Given << qRgb(0, 0, 255) << 4;
    QTest::newRow("section point") << DrawnPoint::Kind::Section << qRgb(255, 0, 0) << 3;
}

void tst_Lines::pointDrawing() {
    QFETCH(DrawnPoint::Kind, kind);
    QFETCH(QRgb, ink);
    QFETCH(int, radius);

    // The fractions lie on both sides of 20, so only rounding gives (20, 20); cutting them off
    // would give (20, 19).
    const DrawnPoint point{Vector3{20.4, 19.6, 7}, kind, false};
    QCOMPARE(kFlat.toScreen(point.position), (Vector2{20.4, 19.6}));
    Bitmap bitmap;
    bitmap.setSize(40, 40);
    Canvas& canvas = bitmap.canvas();
    // The canvas gets a foreign colour, width and filling first, to show that drawPoint sets its
    // own: a leftover yellow brush would fill the circle and spoil the comparison.
    canvas.setPenColor(Qt::magenta);
    canvas.setPenWidth(5);
    canvas.setBrushSolid(Qt::yellow);
    Renderer().drawPoint(canvas, point, kFlat);
    // The circle itself is drawn with width 2, as the reference shows, so drawPoint has to set the
    // pen back to 1 afterwards. It does not restore the 5 it found.
    QCOMPARE(canvas.penWidth(), 1);

    // The reference: a hollow circle in the box from -r to +r about the rounded image (20, 20).
    Bitmap expected;
    expected.setSize(40, 40);
    expected.canvas().setPenColor(QColor(ink));
    expected.canvas().setPenWidth(2);
    expected.canvas().setBrushHollow();
    expected.canvas().ellipse(20 - radius, 20 - radius, 20 + radius, 20 + radius);
    // Makes sure that the reference is really hollow; otherwise two equally filled circles would
    // pass as equal.
    QVERIFY(expected.image().pixel(20, 20) == kWhite);
    QVERIFY(bitmap.image() == expected.image());
}

TOVMAR_TEST_MAIN(tst_Lines)
#include "tst_lines.moc"
