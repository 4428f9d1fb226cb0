// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that the fast paths behind the benchmarks give exactly what the straightforward code gives: the list
// of places against a pair-by-pair rebuild, and thin lines against QPainter, pixel for pixel.
#include "test_main.h"
#include "metatypes.h"

#include "construction/construction.h"
#include "tutor/tutor.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "scene/scene.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The places of a scene as the straightforward rebuild finds them: the points, then every pair of lines
// projected anew and crossed with vector.h, in the order of the pairs.
struct RefPlace {
    // Set for a point's place and null for a crossing, whose two lines are set instead. These
    // pointers lead into the scene, so the scene must not change while the list is in use.
    const DrawnPoint* point; // for a point's place
    const Line* line1;
    const Line* line2;
    Vector2 screen;
};

// The drawn piece of a line in the view.
struct RefPiece {
    Vector2 a, b;
};

// Called afresh for both lines of each pair, so no projected ends are kept from one pair to the
// next.
RefPiece projectedCopy(const Line& line, const Projection& view) {
    const ScreenEnds ends = screenEnds(line, view);
    return {ends.a, ends.b};
}

// Distance from p to the piece, not to its endless line. For the piece (0, 0) to (10, 0), p = (13,
// 4) lies past b, as dot(d, p - b) = 30, and gives 5; p = (4, 3) lies beside it and gives 30 / 10
// = 3.
double refPieceDistance(RefPiece piece, Vector2 p) {
    const Vector2 a = piece.a, b = piece.b;
    const Vector2 d = b - a, w = p - a;
    const double dd = dot(d, d);
    if (dd == 0)
        return distance(p, a); // never reached: such a piece is parallel to everything
    if (dot(d, w) < 0)
        return distance(p, a);
    if (dot(d, p - b) > 0)
        return distance(p, b);
    // The cross product is the area of the parallelogram on d and w; divided by the length of d it
    // leaves the height of p above the line.
    return std::fabs(cross(d, w)) / std::sqrt(dd);
}

// Needs only the view and the objects, not the scene's own list. The order is part of the result,
// because places() compares the two lists index by index.
std::vector<RefPlace> referencePlaces(const Scene& scene) {
    const Projection& view = scene.view().projection();
    std::vector<RefPlace> places;
    for (int i = 0; i < scene.objects().pointCount(); ++i)
        places.push_back(
            {&scene.objects().point(i), nullptr, nullptr, view.toScreen(scene.objects().point(i).position)});
    for (int i = 0; i < scene.objects().lineCount(); ++i) {
        const Line* l1 = scene.objects().line(i).line.get();
        // Starting at i + 1 takes each pair once and makes the line with the lower index line1.
        for (int j = i + 1; j < scene.objects().lineCount(); ++j) {
            const Line* l2 = scene.objects().line(j).line.get();
            const RefPiece p1 = projectedCopy(*l1, view);
            const RefPiece p2 = projectedCopy(*l2, view);
            const Vector2 d1 = p1.b - p1.a;
            const Vector2 d2 = p2.b - p2.a;
            // Normal to the first piece: dot(nrm, x) equals s0 all along its line, so s1 and s2
            // tell on which side the second piece's ends lie. With p1 from (0, 0) to (10, 0) and
            // p2 from (4, -5) to (4, 5), nrm = (0, -10), s0 = 0, s1 = 50, s2 = -50, hence t = 0.5
            // and the crossing is (4, 0).
            const Vector2 nrm{d1.y, -d1.x};
            const double s0 = dot(nrm, p1.a), s1 = dot(nrm, p2.a), s2 = dot(nrm, p2.b);
            // The difference is the cross product of the two directions up to sign, so it vanishes
            // for parallel pieces and for a piece of zero length. Leaving here keeps the division
            // below away from zero.
            if (std::fabs(s2 - s1) < 1e-4)
                continue;
            const double t = (s0 - s1) / (s2 - s1);
            // Lets the crossing overhang the second piece by 3e-4 of its length, 0.15 pixels on a
            // piece of 500. The negated form also drops a t that is NaN.
            if (!(-3e-4 < t && t < 1.0003))
                continue;
            const Vector2 screen = p2.a + d2 * t;
            // The first piece is checked by a fixed distance, the second above by a share of its
            // length. The test is therefore not symmetric, and swapping the lines of a pair could
            // change the outcome near an end.
            if (refPieceDistance(p1, screen) < 0.1)
                places.push_back({nullptr, l1, l2, screen});
        }
    }
    return places;
}

enum class ViewCase { Default, Turned, ZoomedIn, ShiftedAway };

// The cube, random lines through points in and near it (some parallel to each other), red segments and
// points.
struct RandomScene {
    RandomScene(int width, int height, uint32_t seed, int lines, ViewCase view)
        : picture(width, height), scene(&picture, {}, nullptr, &construction), cube(&construction) {
        scene.setEdges(cube.edgeEnds());
        // The same seed repeats the same engine output, so a failing row can be run again with the
        // same scene.
        std::mt19937 engine(seed);
        std::uniform_real_distribution<double> u(-16, 16);
        auto point = [&] {
            // The declarators are evaluated from left to right, so the coordinates take their
            // draws in the order x, y, z.
            const double x = u(engine), y = u(engine), z = u(engine);
            return Vector3{x, y, z};
        };
        Vector3 lastDirection{1, 2, 3};
        for (int i = 0; i < lines; ++i) {
            const Vector3 a = point();
            // Every fifth line is parallel to the one before: images parallel too.
            const Vector3 b = i % 5 == 4 ? a + lastDirection : point();
            lastDirection = b - a;
            construction.addLine({a, b, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
        }
        for (int i = 0; i < 6; ++i) {
            const Vector3 a = point();
            const Vector3 b = point();
            construction.addSectionSegment({a, b});
            // Each point carries the label of edge 0 whatever its random position; the reference
            // reads the position alone.
            construction.appendSectionPoint({point(), Location::edge(0)});
        }
        // The view is set after the lines are added; places() builds its list later, so both lists
        // see the final projection.
        switch (view) {
        case ViewCase::Default:
            break;
        case ViewCase::Turned:
            scene.view().rotateAxes(1, 2, 0.7);
            scene.view().rotateAxes(0, 1, -1.9);
            break;
        case ViewCase::ZoomedIn:
            for (int k = 0; k < 10; ++k)
                scene.view().zoomStep(1);
            break;
        case ViewCase::ShiftedAway: // many lines miss the picture
            scene.view().panTo(width - 1, height - 1);
            scene.view().panTo(width - 1, height - 1);
            break;
        }
    }
    // Members are built in this order: scene and cube take the address of the construction, and
    // scene that of the picture, so those two come first and are destroyed last.
    MemoryPicture picture;
    Construction construction;
    Scene scene;
    Tutor cube;
};

QByteArray showPoint(Vector2 v) {
    // 17 significant digits tell any two different doubles apart, so a difference in the last bit
    // still shows in the message.
    return QStringLiteral("(%1, %2)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17).toLatin1();
}

struct PixelLine {
    int x1, y1, x2, y2;
};

// What QPainter draws with the canvas's pen: width 1 in picture pixels (two device pixels at ratio 2), no
// antialiasing, flat cap.
void painterLine(QImage& image, QColor colour, PixelLine l) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour);
    pen.setWidth(1);
    // A QPen has a square cap by default, which would reach half a width past both ends.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawLine(l.x1, l.y1, l.x2, l.y2);
}

// The first pixel where two images of one size differ, all 32 bits compared.
QString firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        // The cast relies on 32 bits per pixel, which thinLines() ensures with Format_RGB32.
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (ra[x] != rb[x])
                return QStringLiteral("(%1, %2): canvas %3, painter %4")
                    .arg(x)
                    .arg(y)
                    .arg(ra[x], 8, 16, QLatin1Char('0'))
                    .arg(rb[x], 8, 16, QLatin1Char('0'));
    }
    // An empty string means that the images are equal.
    return {};
}

// Random lines whose ends lie inside the picture: anywhere, short, on its border, along the eight directions.
std::vector<PixelLine> randomLines(int width, int height, uint32_t seed, int count) {
    std::mt19937 engine(seed);
    // A plain remainder instead of a standard distribution, whose results may differ between
    // libraries, so a seed gives the same lines everywhere. n must be positive.
    auto below = [&engine](int n) { return int(engine() % uint32_t(n)); };
    auto clampX = [width](int x) { return std::clamp(x, 0, width - 1); };
    auto clampY = [height](int y) { return std::clamp(y, 0, height - 1); };
    // Picks one of the four sides, then a pixel on it. Two ends may fall on the same side, which
    // gives a line along the border.
    auto onBorder = [&](int& x, int& y) {
        switch (below(4)) {
        case 0:
            x = 0, y = below(height);
            break;
        case 1:
            x = width - 1, y = below(height);
            break;
        case 2:
            x = below(width), y = 0;
            break;
        default:
            x = below(width), y = height - 1;
            break;
        }
    };
    std::vector<PixelLine> lines;
    for (int k = 0; k < count; ++k) {
        PixelLine l{below(width), below(height), 0, 0};
        // The four sorts take turns, so a short list holds them in equal shares too.
        switch (k % 4) {
        case 0:
            l.x2 = below(width), l.y2 = below(height);
            break;
        case 1:
            // Offsets run from -10 to 10 in both directions; zero length can occur.
            l.x2 = clampX(l.x1 + below(21) - 10), l.y2 = clampY(l.y1 + below(21) - 10);
            break;
        case 2:
            onBorder(l.x1, l.y1);
            onBorder(l.x2, l.y2);
            break;
        default: {
            // Read in pairs: the first four are the diagonals, the last four the axes.
            static constexpr int dx[8] = {1, -1, 1, -1, 1, 0, -1, 0};
            static constexpr int dy[8] = {1, 1, -1, -1, 0, 1, 0, -1};
            const int s = below(8), d = below(300);
            // Clamping each coordinate alone can bend a diagonal: from (600, 100) with step (1, 1)
            // and d = 100 in a 621 by 469 picture, the end is (620, 200), a steep line.
            l.x2 = clampX(l.x1 + dx[s] * d), l.y2 = clampY(l.y1 + dy[s] * d);
            break;
        }
        }
        lines.push_back(l);
    }
    return lines;
}

} // namespace

// The macro has to stand at global scope, outside the unnamed namespace that holds the types.
Q_DECLARE_METATYPE(ViewCase)
Q_DECLARE_METATYPE(PixelLine)

class tst_FastPaths : public QObject {
    Q_OBJECT
  private slots:
    void places_data();
    void places();
    void thinLines_data();
    void thinLines();
};

void tst_FastPaths::places_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Values must have exactly the column's type, hence the u on the seeds below.
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("lines");
    QTest::addColumn<ViewCase>("view");
    // Zero counts only the random lines: the constructor still adds the six segments and six
    // points.
    QTest::newRow("cube alone") << 621 << 469 << 1u << 0 << ViewCase::Default;
    QTest::newRow("one line") << 621 << 469 << 2u << 1 << ViewCase::Default;
    QTest::newRow("30 lines") << 621 << 469 << 3u << 30 << ViewCase::Default;
    QTest::newRow("150 lines") << 621 << 469 << 4u << 150 << ViewCase::Default;
    QTest::newRow("150 lines, full HD") << 1920 << 1080 << 5u << 150 << ViewCase::Default;
    QTest::newRow("80 lines, turned") << 621 << 469 << 6u << 80 << ViewCase::Turned;
    QTest::newRow("80 lines, zoomed in") << 621 << 469 << 7u << 80 << ViewCase::ZoomedIn;
    QTest::newRow("80 lines, shifted away") << 621 << 469 << 8u << 80 << ViewCase::ShiftedAway;
    QTest::newRow("80 lines, small picture") << 40 << 30 << 9u << 80 << ViewCase::Default;
}

void tst_FastPaths::places() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(uint, seed);
    QFETCH(int, lines);
    QFETCH(ViewCase, view);
    RandomScene s(width, height, seed, lines, view);
    // The list must be built before it is read, and nothing may touch the scene until the
    // comparison ends.
    s.scene.buildPlaces();
    const std::vector<RefPlace> expected = referencePlaces(s.scene);

    // A failed QCOMPARE leaves the function, so the loop cannot index past the end of the expected
    // list.
    QCOMPARE(s.scene.places().count(), int(expected.size()));
    for (int k = 0; k < s.scene.places().count(); ++k) {
        const Crossing& place = s.scene.places().at(k);
        const RefPlace& ref = expected[size_t(k)];
        const QByteArray where = "place " + QByteArray::number(k);
        QVERIFY2(place.inImage(), where);
        QVERIFY2((dynamic_cast<const PointCrossing*>(&place) != nullptr) == (ref.point != nullptr), where);
        // A point's place must have both lines null, and a crossing must name its pair in the
        // reference's order.
        QVERIFY2(place.line1() == ref.line1 && place.line2() == ref.line2, where);
        // Compared with == and no tolerance: rearranging the arithmetic on one side alone can make
        // this fail through rounding.
        QVERIFY2(place.screen() == ref.screen,
                 where + " at " + showPoint(place.screen()) + ", expected " + showPoint(ref.screen));
    }
}

// The sanitizer build runs several times slower: it draws a tenth of the random lines.
const int kRandomLineScale = underSanitizers() ? 10 : 1;

void tst_FastPaths::thinLines_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<std::vector<PixelLine>>("lines");
    QTest::addColumn<int>("ratio"); // device pixels per picture pixel
    auto one = [](PixelLine l) { return std::vector<PixelLine>{l}; };
    // Several lines here come twice with their ends swapped, so that a choice of pixels depending
    // on the direction shows.
    QTest::newRow("horizontal, rightwards") << 621 << 469 << one({10, 20, 300, 20}) << 1;
    QTest::newRow("horizontal, leftwards") << 621 << 469 << one({300, 20, 10, 20}) << 1;
    QTest::newRow("vertical, downwards") << 621 << 469 << one({15, 3, 15, 400}) << 1;
    QTest::newRow("vertical, upwards") << 621 << 469 << one({15, 400, 15, 3}) << 1;
    QTest::newRow("diagonal, down and right") << 621 << 469 << one({5, 5, 105, 105}) << 1;
    QTest::newRow("diagonal, up and left") << 621 << 469 << one({105, 105, 5, 5}) << 1;
    QTest::newRow("diagonal, up and right") << 621 << 469 << one({5, 105, 105, 5}) << 1;
    QTest::newRow("shallow, falling") << 621 << 469 << one({0, 0, 620, 77}) << 1;
    QTest::newRow("shallow, rising") << 621 << 469 << one({620, 1, 0, 78}) << 1;
    QTest::newRow("steep, rising") << 621 << 469 << one({40, 468, 61, 0}) << 1;
    QTest::newRow("steep, falling") << 621 << 469 << one({61, 0, 40, 468}) << 1;
    // No expected pixels are written down for the degenerate lines either: whatever QPainter draws
    // is right.
    QTest::newRow("zero length") << 621 << 469 << one({200, 100, 200, 100}) << 1;
    QTest::newRow("zero length in the corner") << 621 << 469 << one({620, 468, 620, 468}) << 1;
    QTest::newRow("one step") << 621 << 469 << one({200, 100, 201, 101}) << 1;
    QTest::newRow("corner to corner") << 621 << 469 << one({0, 0, 620, 468}) << 1;
    QTest::newRow("along the bottom border") << 621 << 469 << one({620, 468, 0, 468}) << 1;
    QTest::newRow("along the right border") << 621 << 469 << one({620, 0, 620, 468}) << 1;
    // Column 621 is one past the last, 620. This is the one row with an end outside, as
    // randomLines() keeps its ends inside.
    QTest::newRow("end just outside") << 621 << 469 << one({10, 10, 621, 200}) << 1;
    QTest::newRow("random, default picture")
        << 621 << 469 << randomLines(621, 469, 11, 4000 / kRandomLineScale) << 1;
    QTest::newRow("random, full HD") << 1920 << 1080 << randomLines(1920, 1080, 12, 4000 / kRandomLineScale)
                                     << 1;
    QTest::newRow("random, tiny picture") << 7 << 5 << randomLines(7, 5, 13, 2000 / kRandomLineScale) << 1;
    // The coordinates stay in picture pixels; the image behind them is 1242 by 938.
    QTest::newRow("ratio 2: steep, falling") << 621 << 469 << one({61, 0, 40, 468}) << 2;
    QTest::newRow("ratio 2: corner to corner") << 621 << 469 << one({0, 0, 620, 468}) << 2;
    QTest::newRow("ratio 2: zero length in the corner") << 621 << 469 << one({620, 468, 620, 468}) << 2;
    QTest::newRow("ratio 2: random, default picture")
        << 621 << 469 << randomLines(621, 469, 14, 4000 / kRandomLineScale) << 2;
    QTest::newRow("ratio 2: random, full HD")
        << 1920 << 1080 << randomLines(1920, 1080, 15, 2000 / kRandomLineScale) << 2;
}

// Each line in its own colour, in batches, so that a wrong pixel is not hidden under a later line.
void tst_FastPaths::thinLines() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(std::vector<PixelLine>, lines);
    QFETCH(int, ratio);
    constexpr size_t kBatch = 32;
    for (size_t first = 0; first < lines.size(); first += kBatch) {
        QImage canvasImage(width * ratio, height * ratio, QImage::Format_RGB32);
        canvasImage.setDevicePixelRatio(ratio);
        // A new QImage has undefined pixels, so without the fill the untouched ones could differ.
        canvasImage.fill(Qt::white);
        // Copied after the ratio and the fill, so both images start equal but own separate pixels.
        QImage painterImage = canvasImage.copy();
        Canvas canvas(&canvasImage);
        // The last batch may be short: 2000 lines make 62 full batches and one of 16.
        for (size_t k = first; k < std::min(lines.size(), first + kBatch); ++k) {
            const PixelLine l = lines[k];
            const QColor colour(int(k * 37 % 256), int(k * 101 % 256), int(k * 59 % 256));
            canvas.setPenColor(colour);
            canvas.setPenWidth(1);
            canvas.moveTo(l.x1, l.y1);
            canvas.lineTo(l.x2, l.y2);
            // Both images receive the lines in the same order, so where lines overlap the same one
            // ends up on top.
            painterLine(painterImage, colour, l);
        }
        const QString difference = firstDifference(canvasImage, painterImage);
        // Stops at the first batch that differs; the colours in the message lead back to the line
        // through the formula above.
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("lines from %1: ").arg(first) + difference));
    }
}

TOVMAR_TEST_MAIN(tst_FastPaths)
#include "tst_fast_paths.moc"
