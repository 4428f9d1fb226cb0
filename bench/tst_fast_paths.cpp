// Checks that the fast paths behind the benchmarks give exactly what the straightforward code gives: the list
// of places against a pair-by-pair rebuild, and thin lines against QPainter, pixel for pixel.
#include "cube/kocka.h"
#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "scene/t3dmain.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The places of a scene as the straightforward rebuild finds them: the points, then every pair of lines
// projected anew and crossed with vektor.h, in the order of the pairs.
struct TRefPlace {
    // Only tested for null in places(), to tell a point's place from a crossing; the two line
    // pointers are null for a point.
    const T3DObject* Point; // for a point's place
    const TPriamka* Line1;
    const TPriamka* Line2;
    T2DVektor Screen;
};

// Distance from p to the projected piece, not to the endless line through it. The signs of two dot
// products tell whether p lies before a, past b or beside the piece. With a = (0, 0), b = (10, 0),
// the point (13, 4) lies past b and gives 5, while (5, 4) lies beside the piece and gives 40 / 10
// = 4.
double RefPieceDistance(TPriamka& line, T2DVektor p) {
    line.Project();
    const T2DVektor a = line.ScreenA, b = line.ScreenB;
    const T2DVektor d = Sub2(b, a), w = Sub2(p, a);
    const double dd = Dot2(d, d);
    if (dd == 0)
        return Dist2(p, a); // never reached: such a piece is parallel to everything
    if (Dot2(d, w) < 0)
        return Dist2(p, a);
    if (Dot2(d, Sub2(p, b)) > 0)
        return Dist2(p, b);
    return std::fabs(Cross2(d, w)) / std::sqrt(dd);
}

std::vector<TRefPlace> ReferencePlaces(t3dmain& scene) {
    std::vector<TRefPlace> places;
    // Points go first because places() compares the two lists index by index.
    for (int i = 0; i < scene.ObjectCount; ++i)
        if (auto* point = dynamic_cast<TBod*>(scene.Objects[i].get())) {
            point->Project();
            places.push_back({point, nullptr, nullptr, point->Screen});
        }
    for (int i = 0; i < scene.ObjectCount; ++i) {
        auto* l1 = dynamic_cast<TPriamka*>(scene.Objects[i].get());
        // The scan ends at the first object that is not a TPriamka, so a line standing behind such
        // an object forms no pair here. The inner loop stops in the same way.
        if (!l1)
            break;
        for (int j = i + 1; j < scene.ObjectCount; ++j) {
            auto* l2 = dynamic_cast<TPriamka*>(scene.Objects[j].get());
            if (!l2)
                break;
            // Both lines are projected again for each pair, which is slow on purpose: no stored
            // projection can hide a mistake in the fast path.
            l1->Project();
            l2->Project();
            const T2DVektor d1 = Sub2(l1->ScreenB, l1->ScreenA);
            const T2DVektor d2 = Sub2(l2->ScreenB, l2->ScreenA);
            const T2DVektor nrm = Vektor2(d1.y, -d1.x);
            const double s0 = Dot2(nrm, l1->ScreenA), s1 = Dot2(nrm, l2->ScreenA),
                         s2 = Dot2(nrm, l2->ScreenB);
            if (std::fabs(s2 - s1) < 1e-4)
                continue;
            const double t = (s0 - s1) / (s2 - s1);
            if (!(-3e-4 < t && t < 1.0003))
                continue;
            const T2DVektor screen = Add2(l2->ScreenA, Scale2(d2, t));
            if (RefPieceDistance(*l1, screen) < 0.1)
                places.push_back({nullptr, l1, l2, screen});
        }
    }
    return places;
}

enum class TView { Default, Turned, ZoomedIn, ShiftedAway };

// The cube, random lines through points in and near it (some parallel to each other), red segments and
// points.
struct TRandomScene {
    TRandomScene(int width, int height, uint32_t seed, int lines, TView view)
        : Picture(width, height), Scene(&Picture, {}, nullptr), Cube(&Scene, Vektor3(-10, -10, -10), 20) {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<double> u(-16, 16);
        auto point = [&] {
            const double x = u(engine), y = u(engine), z = u(engine);
            return Vektor3(x, y, z);
        };
        // Only a starting value: the first parallel line is the one with i = 4, and by then four
        // lines have replaced it.
        T3DVektor lastDirection = Vektor3(1, 2, 3);
        for (int i = 0; i < lines; ++i) {
            const T3DVektor a = point();
            // Every fifth line is parallel to the one before: images parallel too.
            const T3DVektor b = i % 5 == 4 ? Add3(a, lastDirection) : point();
            lastDirection = Sub3(b, a);
            Scene.AddObject(std::make_unique<TPriamka>(a, b, &Scene));
        }
        for (int i = 0; i < 6; ++i) {
            Scene.AddObject(std::make_unique<TUsecka>(point(), point(), &Scene, TUsecka::kSection));
            Scene.AddObject(std::make_unique<TBod>(point(), &Scene, TBod::kSection));
        }
        // The view changes after all objects are added and before places() builds either list, so
        // both lists see the same final view.
        switch (view) {
        case TView::Default:
            break;
        case TView::Turned:
            Scene.RotateAxes(Scene.AxisY, Scene.AxisZ, 0.7);
            Scene.RotateAxes(Scene.AxisX, Scene.AxisY, -1.9);
            break;
        case TView::ZoomedIn:
            for (int k = 0; k < 10; ++k)
                Scene.ZoomStep(1);
            break;
        case TView::ShiftedAway: // many lines miss the picture
            Scene.PanTo(width - 1, height - 1);
            Scene.PanTo(width - 1, height - 1);
            break;
        }
    }
    // Members are constructed in this order: Scene takes the address of Picture, and Cube takes
    // the address of Scene.
    TMemoryPicture Picture;
    t3dmain Scene;
    TKocka Cube;
};

QByteArray Show(T2DVektor v) {
    // 17 significant digits tell any two different doubles apart, which the exact comparison in
    // places() needs for a useful message.
    return QStringLiteral("(%1, %2)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17).toLatin1();
}

struct TLine {
    int x1, y1, x2, y2;
};

// What QPainter draws with the canvas's pen: width 1, no antialiasing, flat cap.
void PainterLine(QImage& image, QColor colour, TLine l) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawLine(l.x1, l.y1, l.x2, l.y2);
}

// The first pixel where two images of one size differ, all 32 bits compared.
QString FirstDifference(const QImage& a, const QImage& b) {
    // Rows are read as whole 32-bit pixels, so both images need a 32-bit format and the size of
    // the first. An empty string means that they are equal.
    for (int y = 0; y < a.height(); ++y) {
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
    return {};
}

// Random lines whose ends lie inside the picture: anywhere, short, on its border, along the eight directions.
std::vector<TLine> RandomLines(int width, int height, uint32_t seed, int count) {
    std::mt19937 engine(seed);
    // Gives 0 to n - 1, so n must be positive. The plain remainder repeats the same lines with
    // every standard library, which std::uniform_int_distribution does not promise.
    auto below = [&engine](int n) { return int(engine() % uint32_t(n)); };
    auto clampX = [width](int x) { return std::clamp(x, 0, width - 1); };
    auto clampY = [height](int y) { return std::clamp(y, 0, height - 1); };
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
    std::vector<TLine> lines;
    for (int k = 0; k < count; ++k) {
        // Values in braces are evaluated from left to right, so x1 is drawn before y1.
        TLine l{below(width), below(height), 0, 0};
        switch (k % 4) {
        case 0:
            l.x2 = below(width), l.y2 = below(height);
            break;
        case 1:
            // The offset runs from -10 to 10 on each axis. In a picture 621 wide, x1 = 615 with
            // offset 8 gives 623, which is clamped to 620.
            l.x2 = clampX(l.x1 + below(21) - 10), l.y2 = clampY(l.y1 + below(21) - 10);
            break;
        case 2:
            onBorder(l.x1, l.y1);
            onBorder(l.x2, l.y2);
            break;
        default: {
            static constexpr int dx[8] = {1, -1, 1, -1, 1, 0, -1, 0};
            static constexpr int dy[8] = {1, 1, -1, -1, 0, 1, 0, -1};
            // s picks one of the four diagonals or four axis directions, d the length up to 299
            // steps. Clamping each axis separately can bend a diagonal: from (600, 100) with s = 0
            // and d = 100 in a 621 by 469 picture, the end is (620, 200).
            const int s = below(8), d = below(300);
            l.x2 = clampX(l.x1 + dx[s] * d), l.y2 = clampY(l.y1 + dy[s] * d);
            break;
        }
        }
        lines.push_back(l);
    }
    return lines;
}

} // namespace

// Test columns hold values of these types, so Qt's metatype system has to know them.
Q_DECLARE_METATYPE(TView)
Q_DECLARE_METATYPE(TLine)

class tst_FastPaths : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls the function ending in _data first, then runs the test of the same name once
    // for each row.
    void places_data();
    void places();
    void thinLines_data();
    void thinLines();
};

void tst_FastPaths::places_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The type has to match the one in QFETCH, hence the u suffix on the seeds below.
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("lines");
    QTest::addColumn<TView>("view");
    QTest::newRow("cube alone") << 621 << 469 << 1u << 0 << TView::Default;
    QTest::newRow("one line") << 621 << 469 << 2u << 1 << TView::Default;
    QTest::newRow("30 lines") << 621 << 469 << 3u << 30 << TView::Default;
    QTest::newRow("150 lines") << 621 << 469 << 4u << 150 << TView::Default;
    QTest::newRow("150 lines, full HD") << 1920 << 1080 << 5u << 150 << TView::Default;
    QTest::newRow("80 lines, turned") << 621 << 469 << 6u << 80 << TView::Turned;
    QTest::newRow("80 lines, zoomed in") << 621 << 469 << 7u << 80 << TView::ZoomedIn;
    QTest::newRow("80 lines, shifted away") << 621 << 469 << 8u << 80 << TView::ShiftedAway;
    QTest::newRow("80 lines, small picture") << 40 << 30 << 9u << 80 << TView::Default;
}

void tst_FastPaths::places() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(uint, seed);
    QFETCH(int, lines);
    QFETCH(TView, view);
    TRandomScene s(width, height, seed, lines, view);
    s.Scene.BuildIntersections();
    const std::vector<TRefPlace> expected = ReferencePlaces(s.Scene);

    // A failed comparison leaves the function, so the loop below cannot index past the end of the
    // expected list.
    QCOMPARE(s.Scene.IntersectionCount, int(expected.size()));
    for (int k = 0; k < s.Scene.IntersectionCount; ++k) {
        const TPriesecnik& place = *s.Scene.Intersections[k];
        const TRefPlace& ref = expected[size_t(k)];
        const QByteArray where = "place " + QByteArray::number(k);
        QVERIFY2(place.InImage, where);
        QVERIFY2((dynamic_cast<const TAkozePriesecnik*>(&place) != nullptr) == (ref.Point != nullptr), where);
        QVERIFY2(place.Line1 == ref.Line1 && place.Line2 == ref.Line2, where);
        // Coordinates are compared without tolerance. Even a reordered sum on one side can change
        // the last bit and fail the test, so both calculations must round alike.
        QVERIFY2(place.Screen.x == ref.Screen.x && place.Screen.y == ref.Screen.y,
                 where + " at " + Show(place.Screen) + ", expected " + Show(ref.Screen));
    }
}

void tst_FastPaths::thinLines_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<std::vector<TLine>>("lines");
    auto one = [](TLine l) { return std::vector<TLine>{l}; };
    QTest::newRow("horizontal, rightwards") << 621 << 469 << one({10, 20, 300, 20});
    QTest::newRow("horizontal, leftwards") << 621 << 469 << one({300, 20, 10, 20});
    QTest::newRow("vertical, downwards") << 621 << 469 << one({15, 3, 15, 400});
    QTest::newRow("vertical, upwards") << 621 << 469 << one({15, 400, 15, 3});
    QTest::newRow("diagonal, down and right") << 621 << 469 << one({5, 5, 105, 105});
    QTest::newRow("diagonal, up and left") << 621 << 469 << one({105, 105, 5, 5});
    QTest::newRow("diagonal, up and right") << 621 << 469 << one({5, 105, 105, 5});
    QTest::newRow("shallow, falling") << 621 << 469 << one({0, 0, 620, 77});
    QTest::newRow("shallow, rising") << 621 << 469 << one({620, 1, 0, 78});
    QTest::newRow("steep, rising") << 621 << 469 << one({40, 468, 61, 0});
    QTest::newRow("steep, falling") << 621 << 469 << one({61, 0, 40, 468});
    QTest::newRow("zero length") << 621 << 469 << one({200, 100, 200, 100});
    QTest::newRow("zero length in the corner") << 621 << 469 << one({620, 468, 620, 468});
    QTest::newRow("one step") << 621 << 469 << one({200, 100, 201, 101});
    QTest::newRow("corner to corner") << 621 << 469 << one({0, 0, 620, 468});
    QTest::newRow("along the bottom border") << 621 << 469 << one({620, 468, 0, 468});
    QTest::newRow("along the right border") << 621 << 469 << one({620, 0, 620, 468});
    // The last column is 620, so this end lies one pixel outside the picture.
    QTest::newRow("end just outside") << 621 << 469 << one({10, 10, 621, 200});
    QTest::newRow("random, default picture") << 621 << 469 << RandomLines(621, 469, 11, 4000);
    QTest::newRow("random, full HD") << 1920 << 1080 << RandomLines(1920, 1080, 12, 4000);
    QTest::newRow("random, tiny picture") << 7 << 5 << RandomLines(7, 5, 13, 2000);
}

// Each line in its own colour, in batches, so that a wrong pixel is not hidden under a later line.
void tst_FastPaths::thinLines() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(std::vector<TLine>, lines);
    constexpr size_t kBatch = 32;
    for (size_t first = 0; first < lines.size(); first += kBatch) {
        QImage canvasImage(width, height, QImage::Format_RGB32);
        canvasImage.fill(Qt::white);
        // A deep copy: both images start out white, and drawing on one leaves the other alone.
        QImage painterImage = canvasImage.copy();
        TCanvas canvas(&canvasImage);
        for (size_t k = first; k < std::min(lines.size(), first + kBatch); ++k) {
            const TLine l = lines[k];
            // 37 is odd, so the red part repeats only after 256 lines; within a batch of 32 no two
            // lines share a colour.
            const QColor colour(int(k * 37 % 256), int(k * 101 % 256), int(k * 59 % 256));
            canvas.PenColor = colour;
            canvas.PenWidth = 1;
            canvas.MoveTo(l.x1, l.y1);
            canvas.LineTo(l.x2, l.y2);
            PainterLine(painterImage, colour, l);
        }
        const QString difference = FirstDifference(canvasImage, painterImage);
        // The number names the first line of the batch, not the line that differs; the colours in
        // the message help to find that one.
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("lines from %1: ").arg(first) + difference));
    }
}

QTEST_MAIN(tst_FastPaths)
#include "tst_fast_paths.moc"
