// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's stops on the picture without a window: which candidates give a stop, their reading order,
// the step from one to the next, and the entry's stops on the cube in a view with easy images.
#include "test_main.h"
#include "cube_fixture.h"
#include "metatypes.h"
#include "vector_checks.h"

#include "geometry/projection.h"
#include "scene/key_stops.h"
#include "scene/entry_key_stops.h"

#include <QtTest>
#include <algorithm>
#include <map>

namespace {
constexpr int kFakeWidth = 100;
constexpr int kFakeHeight = 80;

// A picture whose picks are given by pixel: what a click there picks, and nothing elsewhere.
struct FakePicks {
    Pick operator()(int x, int y) const {
        const auto found = picks.find({x, y});
        return found == picks.end() ? Pick{} : found->second;
    }
    std::map<std::pair<int, int>, Pick> picks;
};

Pick placePick(int index) {
    return {Pick::Kind::Place, index};
}

// A candidate of its own spot that means the place `index`.
StopCandidate placeCandidate(std::vector<Vector2> spots, int index) {
    return {std::move(spots), [index](const Pick& pick) { return pick == placePick(index); }};
}

QList<QPoint> pixelsOf(const std::vector<KeyStop>& stops) {
    QList<QPoint> pixels;
    for (const KeyStop& stop : stops)
        pixels.append({stop.x, stop.y});
    return pixels;
}

// The view of tst_Entry: 10 px per unit along x and y, z drawn as (6, -8) per unit. Vertices V0 (150, 214),
// V1 (350, 214), V4 (270, 54), V6 (270, 254); edge 0 runs from V0 to V1 along y = 214, a tenth every 20
// pixels; edge 9 (x = 270) crosses it at its sixth tenth.
Projection easyView(const Projection& base) {
    Projection view = base;
    view.axisX = Vector2{10, 0};
    view.axisY = Vector2{0, 10};
    view.axisZ = Vector2{6, -8};
    view.origin = Vector2{310, 234};
    return view;
}

const KeyStop* stopAt(const std::vector<KeyStop>& stops, int x, int y) {
    const auto found =
        std::find_if(stops.begin(), stops.end(), [&](const KeyStop& s) { return s.x == x && s.y == y; });
    return found == stops.end() ? nullptr : &*found;
}
} // namespace

class tst_KeyStops : public QObject {
    Q_OBJECT
  private slots:
    void candidates_data();
    void candidates();
    void steps_data();
    void steps();
    void entryStops_data();
    void entryStops();
    void entryStopsAroundGivenPoint();
    void noEntryStopsOnceTaskIsSet();
};

void tst_KeyStops::candidates_data() {
    QTest::addColumn<QList<QList<QPointF>>>("spots"); // of each candidate, tried in turn
    QTest::addColumn<QList<int>>("meant");            // the place each candidate means
    QTest::addColumn<QList<QPoint>>("expected");
    // Place 0 is picked at (10, 30) and (40, 10), place 1 at (20, 30) and (70, 10).
    QTest::newRow("reading order: the row above first")
        << QList<QList<QPointF>>{{{10, 30}}, {{70, 10}}} << QList<int>{0, 1}
        << QList<QPoint>{{70, 10}, {10, 30}};
    QTest::newRow("reading order: left first in a row")
        << QList<QList<QPointF>>{{{20, 30}}, {{10, 30}}} << QList<int>{1, 0}
        << QList<QPoint>{{10, 30}, {20, 30}};
    QTest::newRow("a spot is rounded to its pixel")
        << QList<QList<QPointF>>{{{20.4, 29.6}}} << QList<int>{1} << QList<QPoint>{{20, 30}};
    QTest::newRow("a spot that picks another place is passed over")
        << QList<QList<QPointF>>{{{20, 30}, {40, 10}}} << QList<int>{0} << QList<QPoint>{{40, 10}};
    QTest::newRow("one pick, one stop: the first in reading order")
        << QList<QList<QPointF>>{{{10, 30}}, {{40, 10}}} << QList<int>{0, 0} << QList<QPoint>{{40, 10}};
    QTest::newRow("no spot picks it: no stop")
        << QList<QList<QPointF>>{{{50, 50}, {70, 10}}} << QList<int>{0} << QList<QPoint>{};
    QTest::newRow("outside the picture: no stop")
        << QList<QList<QPointF>>{{{-0.6, 30}, {40, 80}}, {{kFakeWidth - 0.4, 10}}} << QList<int>{0, 1}
        << QList<QPoint>{};
}

// A candidate is kept at the first of its spots whose pixel picks what it means; in reading order.
void tst_KeyStops::candidates() {
    QFETCH(QList<QList<QPointF>>, spots);
    QFETCH(QList<int>, meant);
    QFETCH(QList<QPoint>, expected);
    FakePicks picks;
    // Also where a spot outside the picture would land, to show that such a spot is not tried.
    picks.picks = {{{10, 30}, placePick(0)},        {{40, 10}, placePick(0)}, {{20, 30}, placePick(1)},
                   {{70, 10}, placePick(1)},        {{-1, 30}, placePick(0)}, {{40, 80}, placePick(0)},
                   {{kFakeWidth, 10}, placePick(1)}};
    std::vector<StopCandidate> candidates;
    for (qsizetype i = 0; i < spots.size(); ++i) {
        std::vector<Vector2> at;
        for (QPointF p : spots[i])
            at.push_back({p.x(), p.y()});
        candidates.push_back(placeCandidate(at, meant[i]));
    }
    QCOMPARE(pixelsOf(keyStops(candidates, picks, kFakeWidth, kFakeHeight)), expected);
}

void tst_KeyStops::steps_data() {
    QTest::addColumn<QPoint>("from"); // (-1, -1): no stop yet
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("Tab from nothing: the first") << QPoint(-1, -1) << 1 << QPoint(50, 10);
    QTest::newRow("Shift+Tab from nothing: the last") << QPoint(-1, -1) << -1 << QPoint(5, 40);
    QTest::newRow("Tab: right in the row") << QPoint(50, 10) << 1 << QPoint(60, 10);
    QTest::newRow("Tab: to the next row") << QPoint(60, 10) << 1 << QPoint(30, 20);
    QTest::newRow("Tab from the last: round to the first") << QPoint(5, 40) << 1 << QPoint(50, 10);
    QTest::newRow("Shift+Tab from the first: round to the last") << QPoint(50, 10) << -1 << QPoint(5, 40);
    QTest::newRow("Shift+Tab: back a row") << QPoint(30, 20) << -1 << QPoint(60, 10);
    QTest::newRow("Tab from a place that is no stop now") << QPoint(40, 20) << 1 << QPoint(5, 40);
    QTest::newRow("Shift+Tab from a place that is no stop now") << QPoint(40, 20) << -1 << QPoint(30, 20);
}

void tst_KeyStops::steps() {
    QFETCH(QPoint, from);
    QFETCH(int, direction);
    QFETCH(QPoint, expected);
    const std::vector<KeyStop> stops{
        {50, 10, placePick(0)}, {60, 10, placePick(1)}, {30, 20, placePick(2)}, {5, 40, placePick(3)}};
    std::optional<KeyStop> start;
    if (from.x() >= 0)
        start = KeyStop{from.x(), from.y(), placePick(9)};
    const std::optional<KeyStop> next = nextKeyStop(stops, start, direction);
    QVERIFY(next);
    QCOMPARE(QPoint(next->x, next->y), expected);
    QVERIFY(!nextKeyStop({}, start, direction));
}

void tst_KeyStops::entryStops_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Vector3>("point");
    QTest::newRow("vertex V0") << QPoint(150, 214) << Vector3{-10, -10, -10};
    QTest::newRow("vertex V4 at the top") << QPoint(270, 54) << Vector3{-10, -10, 10};
    QTest::newRow("a tenth of edge 0 from V0") << QPoint(170, 214) << Vector3{-8, -10, -10};
    QTest::newRow("the middle of edge 0") << QPoint(250, 214) << Vector3{0, -10, -10};
    QTest::newRow("edge 0 where edge 9 crosses its image") << QPoint(270, 214) << Vector3{2, -10, -10};
}

// Each vertex and each tenth of an edge is a stop where its point is drawn, entering that point.
void tst_KeyStops::entryStops() {
    QFETCH(QPoint, pixel);
    QFETCH(Vector3, point);
    CubeFixture f;
    const Projection view = easyView(f.scene->view().projection());
    const std::vector<KeyStop> stops = entryKeyStops(*f.tutor, view, 621, 469);
    const KeyStop* stop = stopAt(stops, pixel.x(), pixel.y());
    QVERIFY(stop);
    QCOMPARE(stop->pick.kind, Pick::Kind::NewPoint);
    QVERIFY(distance(stop->pick.position, point) < 1e-9);
    // One stop for each point: eight vertices and nine tenths of twelve edges, less two tenths of back edges
    // whose images fall on tenths of front edges, at (270, 214) and (350, 254).
    QCOMPARE(int(stops.size()), 8 + 12 * 9 - 2);
    QVERIFY(std::is_sorted(stops.begin(), stops.end(), [](const KeyStop& a, const KeyStop& b) {
        return std::pair(a.y, a.x) < std::pair(b.y, b.x);
    }));
}

// A given point is a stop that removes it; the points a click would take for it are no stops of their own.
void tst_KeyStops::entryStopsAroundGivenPoint() {
    CubeFixture f;
    const Projection view = easyView(f.scene->view().projection());
    // A third of edge 0, between two tenths: its image is 6.7 pixels from the tenth at (210, 214).
    const Vector3 given{-10 + 20.0 / 3, -10, -10};
    f.construction.appendGivenPoint({given, Location::edge(0)});
    const std::vector<KeyStop> stops = entryKeyStops(*f.tutor, view, 621, 469);
    const Vector2 image = view.toScreen(given);
    const KeyStop* removal = stopAt(stops, int(std::lround(image.x)), int(std::lround(image.y)));
    QVERIFY(removal);
    QCOMPARE(removal->pick, (Pick{Pick::Kind::RemovedPoint, 0, given}));
    QVERIFY(!stopAt(stops, 210, 214)); // its click would remove the given point
    QVERIFY(stopAt(stops, 190, 214));
    QCOMPARE(std::count_if(stops.begin(), stops.end(),
                           [](const KeyStop& s) { return s.pick.kind == Pick::Kind::RemovedPoint; }),
             1);
}

void tst_KeyStops::noEntryStopsOnceTaskIsSet() {
    CubeFixture f;
    f.setTask({Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{-10, -10, 0}}, {0, 1, 2});
    QVERIFY(entryKeyStops(*f.tutor, f.scene->view().projection(), 621, 469).empty());
}

TOVMAR_TEST_MAIN(tst_KeyStops)
#include "tst_key_stops.moc"
