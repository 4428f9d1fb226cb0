// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks entered by hand with clicks, then solved with "Urob celý": the section record never overflows, the
// solver stops, and the section is complete.
#include "cube_numbering.h"
#include "test_main.h"
#include "metatypes.h"
#include "raise_warning_filter.h"
#include "cube_fixture.h"
#include "watchdog.h"
#include "window_fixture.h"

#include "tutor/tutor.h"
#include "geometry/line.h"
#include "geometry/projection.h"
#include "platform/hold_button.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <optional>
#include <random>

namespace {
// More steps than a section record of seven points can ever need: 21 joins plus the points.
constexpr int kStepLimit = 64;
// The close-up view: the largest window, zoomed in fully, so that a pixel is fine enough to click a point
// within the vertex-snapping distance of a vertex without hitting the vertex itself.
constexpr QSize kCloseUpPicture{1920, 1080};
constexpr int kCloseUpZoom = 10;
// In the close-up window NORM already draws the solid 1080 / 469 times larger: one step more makes about the
// magnification that kCloseUpZoom gives at the default size.
constexpr int kCloseUpWindowZoom = 1;
constexpr double kSnap = 0.5; // cube units: closer given points become the vertex

// Random triples with two points near vertices; the sanitizer build, ten times slower, takes every tenth, and
// every fifth of all the triples.
const int kNearTriples = underSanitizers() ? 200 : 2000;
const int kTripleStride = underSanitizers() ? 5 : 1;

// Where a click is meant to land.
struct Spot {
    enum Kind { Vertex, OnEdge, NearVertex } kind;
    int index;               // vertex, or edge
    double where = 0;        // OnEdge: fraction along the edge
    int end = 0;             // NearVertex: 0 or 1, the end of the edge
    double from = 0, to = 0; // NearVertex: the lifted point's distance from that end, cube units
};

Spot atVertex(int v) {
    return {Spot::Vertex, v};
}
Spot onEdge(int e, double f) {
    return {Spot::OnEdge, e, f};
}
// Off the vertex's circle but lifted so near its end that snapping makes it the vertex.
Spot snapped(int e, int end) {
    return {Spot::NearVertex, e, 0, end, 0, kSnap};
}
// Near its end, yet far enough to stay a point of the edge.
Spot near(int e, int end) {
    return {Spot::NearVertex, e, 0, end, kSnap, 2 * kSnap};
}

QPoint pixel(Vector2 s) {
    return QPoint(int(std::lround(s.x)), int(std::lround(s.y)));
}

// A pixel at least 9.5 pixels from every vertex whose nearest edge is e (ties to the lower edge, as entry
// decides them) and whose lift onto e lies within [from, to) of the end vertex, as near the snapping distance
// as there is. Beside a vertex its three edges are almost equally near, so such pixels are rare and found by
// trying all around it; in the close-up view they exist beside some vertices only.
std::optional<QPoint> nearVertexPixel(const Scene& scene, const Tutor& cube, const Spot& s) {
    const Vector3 vertex = cube.solid().vertex(kEdgeVertices[s.index][s.end]);
    const QPoint c = pixel(scene.view().toScreen(vertex));
    std::optional<QPoint> found;
    double foundGap = 0;
    for (int dy = -45; dy <= 45; ++dy)
        for (int dx = -45; dx <= 45; ++dx) {
            const Vector2 click{double(c.x() + dx), double(c.y() + dy)};
            bool clear = true;
            for (int v = 0; v < 8; ++v)
                clear = clear && distance(click, scene.view().toScreen(cube.solid().vertex(v))) >= 9.5;
            double best = 14.5;
            int nearest = -1;
            for (int i = 0; i < 12 && clear; ++i) {
                const double d = screenDistance(cube.view().edge(i), click, scene.view().projection());
                if (d < best) {
                    best = d;
                    nearest = i;
                }
            }
            if (!clear || nearest != s.index)
                continue;
            const double d =
                distance(liftToSegment(cube.view().edge(s.index), click, scene.view().projection()), vertex);
            if (d >= s.from && d < s.to && (!found || std::fabs(d - kSnap) < foundGap)) {
                found = QPoint(int(click.x), int(click.y));
                foundGap = std::fabs(d - kSnap);
            }
        }
    return found;
}

std::optional<QPoint> spotPixel(const Scene& scene, const Tutor& cube, const Spot& s) {
    switch (s.kind) {
    case Spot::Vertex:
        return pixel(scene.view().toScreen(cube.solid().vertex(s.index)));
    case Spot::OnEdge: {
        const Segment& e = cube.view().edge(s.index);
        return pixel(scene.view().toScreen(e.a() + (e.b() - e.a()) * s.where));
    }
    case Spot::NearVertex:
        return nearVertexPixel(scene, cube, s);
    }
    return std::nullopt;
}

// Where the spot's point must be recorded: a snapped point is its vertex, a near one stays on its edge.
Location expectedLocation(const Spot& s) {
    switch (s.kind) {
    case Spot::Vertex:
        return Location::vertex(s.index);
    case Spot::OnEdge:
        return Location::edge(s.index);
    case Spot::NearVertex:
        return s.to <= kSnap ? Location::vertex(kEdgeVertices[s.index][s.end]) : Location::edge(s.index);
    }
    return {};
}

QString describe(const std::vector<QPoint>& clicks) {
    QStringList parts;
    for (const QPoint& p : clicks)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QStringLiteral(", "));
}

// The given points by location and position, and how far the solver got.
QString describeTask(const Construction& k) {
    QStringList given;
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = k.sectionPoint(i).position;
        const Location where = k.sectionPoint(i).location;
        given << (where.isVertex() ? QStringLiteral("vertex %1").arg(where.index)
                                   : QStringLiteral("edge %1 at (%2, %3, %4)")
                                         .arg(where.index)
                                         .arg(p.x, 0, 'g', 9)
                                         .arg(p.y, 0, 'g', 9)
                                         .arg(p.z, 0, 'g', 9));
    }
    return given.join(QStringLiteral(", ")) +
           QStringLiteral(": %1 section points").arg(k.sectionPointCount());
}

// What one run of "Urob celý" left behind, or why it is wrong.
QString checkRecord(const Construction& k) {
    if (k.sectionPointCount() > Construction().sectionPointLimit())
        return QStringLiteral("%1 section points").arg(k.sectionPointCount());
    for (int i = 0; i < Construction().sectionPointLimit(); ++i)
        for (int j = 0; j < i; ++j)
            if (k.joined(i, j) != k.joined(j, i))
                return QStringLiteral("joined(%1, %2) is not symmetric").arg(i).arg(j);
    return {};
}
} // namespace

Q_DECLARE_METATYPE(std::vector<Spot>)

class tst_HandTasks : public QObject {
    Q_OBJECT
  private slots:
    void solveAll_data();
    void solveAll();
    void clickedTriples_data();
    void clickedTriples();

  private:
    RaiseWarningFilter raiseWarnings;
};

void tst_HandTasks::solveAll_data() {
    QTest::addColumn<std::vector<Spot>>("spots");
    QTest::addColumn<bool>("closeUp");
    QTest::newRow("three vertices of one face")
        << std::vector{atVertex(0), atVertex(1), atVertex(3)} << false;
    QTest::newRow("three vertices, a corner cut off")
        << std::vector{atVertex(1), atVertex(2), atVertex(4)} << false;
    QTest::newRow("three vertices, a diagonal rectangle")
        << std::vector{atVertex(0), atVertex(3), atVertex(4)} << false;
    QTest::newRow("two vertices of one edge and a point")
        << std::vector{atVertex(0), atVertex(1), onEdge(11, 0.5)} << false;
    QTest::newRow("a vertex and a point of its edge")
        << std::vector{atVertex(0), onEdge(0, 0.5), onEdge(11, 0.5)} << false;
    QTest::newRow("two on one edge, third opposite")
        << std::vector{onEdge(0, 0.3), onEdge(0, 0.7), onEdge(11, 0.5)} << false;
    QTest::newRow("two on one edge, third skew")
        << std::vector{onEdge(0, 0.3), onEdge(0, 0.7), onEdge(7, 0.5)} << false;
    QTest::newRow("two on one edge, third in their face")
        << std::vector{onEdge(0, 0.3), onEdge(0, 0.7), onEdge(3, 0.5)} << false;
    QTest::newRow("in one face, three edges")
        << std::vector{onEdge(0, 0.5), onEdge(1, 0.5), onEdge(3, 0.5)} << false;
    QTest::newRow("in one face, a vertex and two edges")
        << std::vector{atVertex(0), onEdge(3, 0.5), onEdge(5, 0.5)} << false;
    QTest::newRow("no two in one face")
        << std::vector{onEdge(0, 0.5), onEdge(7, 0.5), onEdge(9, 0.5)} << false;
    // Snapping makes a point of edge 9 vertex 4, which puts it on edge 8 with the second point.
    QTest::newRow("snapped near a vertex: a whole edge")
        << std::vector{snapped(9, 0), onEdge(8, 0.5), onEdge(3, 0.5)} << true;
    QTest::newRow("snapped near two vertices")
        << std::vector{snapped(3, 1), snapped(6, 1), onEdge(0, 0.5)} << true;
    QTest::newRow("snapped near three vertices")
        << std::vector{snapped(4, 0), snapped(5, 0), snapped(9, 0)} << true;
    QTest::newRow("near a vertex, not snapped")
        << std::vector{near(3, 0), onEdge(0, 0.5), onEdge(11, 0.5)} << true;
    QTest::newRow("near vertices, not snapped, no two in one face")
        << std::vector{near(3, 0), near(6, 1), near(8, 0)} << true;
}

// The real window: three clicks, one press of "Urob celý".
void tst_HandTasks::solveAll() {
    QFETCH(std::vector<Spot>, spots);
    QFETCH(bool, closeUp);
    Watchdog watchdog(kHangLimit);
    watchdog.progress(QTest::currentDataTag());
    WindowFixture w;
    MainWindow& f = *w.form;
    PictureWidget* picture = w.picture();
    auto* solveAllButton = w.control<QToolButton>("solveAllButton");
    QVERIFY(picture && solveAllButton);
    if (closeUp) {
        auto* normButton = w.control<QPushButton>("normButton");
        auto* zoomInButton = w.control<HoldButton>("zoomInButton");
        QVERIFY(normButton && zoomInButton);
        f.resize(kCloseUpPicture + (f.size() - picture->size()));
        QApplication::processEvents();
        QTest::mouseClick(normButton, Qt::LeftButton);   // centred as in a new scene of that size
        QTest::mousePress(zoomInButton, Qt::LeftButton); // one tick
        for (int i = 1; i < kCloseUpWindowZoom; ++i)
            f.scene()->view().zoomTick();
        QTest::mouseRelease(zoomInButton, Qt::LeftButton);
        QCOMPARE(f.scene()->view().zoomLevel(), kCloseUpWindowZoom);
        QCOMPARE(picture->size(), kCloseUpPicture);
    }
    for (int i = 0; i < 3; ++i) {
        const std::optional<QPoint> p = spotPixel(*f.scene(), *f.tutor(), spots[i]);
        QVERIFY2(p, qPrintable(QStringLiteral("no pixel lands on spot %1").arg(i)));
        QVERIFY(picture->rect().contains(*p));
        w.clickPicture(*p);
        QCOMPARE(f.document().construction().givenCount(), i + 1);
        QCOMPARE(f.document().construction().sectionPoint(i).location, expectedLocation(spots[i]));
    }
    QVERIFY(f.tutor()->hasThreePoints());

    QTest::mouseClick(solveAllButton, Qt::LeftButton);
    const QString fault = checkRecord(f.document().construction());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The whole solution, never half of it.
    QVERIFY2(f.tutor()->sectionComplete(),
             qPrintable("stops short: " + describeTask(f.document().construction())));
    QVERIFY(!solveAllButton->isEnabled());
    QVERIFY(w.errors.isEmpty());
}

void tst_HandTasks::clickedTriples_data() {
    QTest::addColumn<bool>("sampled");
    QTest::newRow("every triple of vertices, edge points and points near vertices") << false;
    QTest::newRow("random triples with two points near vertices") << true;
}

// The model in the close-up view: triples of clicked spots, solved as "Urob celý" does, with a limit on the
// steps so that a solver that never stops fails here instead of hanging.
void tst_HandTasks::clickedTriples() {
    QFETCH(bool, sampled);
    Watchdog watchdog(kHangLimit);
    // A picture of one pixel: entry and the solver depend on the view only, and a new scene per task stays
    // cheap (a picture-sized back buffer per task costs more than the task). It gets the view of the default
    // picture (which a picture of one pixel would draw smaller), centred on pixel (0, 0), so click
    // coordinates count from the image of the cube's centre.
    const ViewState closeUp = [] {
        CubeFixture sized(621, 469);
        for (int i = 0; i < kCloseUpZoom; ++i)
            sized.scene->view().zoomStep(1);
        return sized.scene->view().viewState();
    }();
    auto fresh = [closeUp] {
        auto c = std::make_unique<CubeFixture>(1, 1);
        c->scene->view().setViewState(closeUp);
        return c;
    };

    // The spots, each clicked once alone to see where it lands.
    std::vector<Spot> spots;
    for (int v = 0; v < 8; ++v)
        spots.push_back(atVertex(v));
    for (int e = 0; e < 12; ++e)
        for (double f : {0.25, 0.5, 0.75})
            spots.push_back(onEdge(e, f));
    const int firstNear = int(spots.size());
    for (int e = 0; e < 12; ++e)
        for (int end : {0, 1})
            spots.push_back(near(e, end));
    std::vector<QPoint> pixels;
    {
        const auto c = fresh();
        for (int i = 0; i < int(spots.size()); ++i)
            if (const std::optional<QPoint> p = spotPixel(*c->scene, *c->tutor, spots[i]))
                pixels.push_back(*p);
            else
                QVERIFY(i >= firstNear); // only some vertices have pixels near them
    }
    const int n = int(pixels.size());
    QVERIFY(n - firstNear >= 8);
    std::vector<std::array<int, 3>> triples;
    if (!sampled) {
        int counted = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    if (counted++ % kTripleStride == 0)
                        triples.push_back({a, b, c});
    } else {
        // Two near vertices, any third: the solver's own points then come close to vertices too.
        std::mt19937 rng(2);
        std::uniform_int_distribution<int> nearSpot(firstNear, n - 1), anySpot(0, n - 1);
        for (int i = 0; i < kNearTriples; ++i)
            triples.push_back({nearSpot(rng), nearSpot(rng), anySpot(rng)});
    }

    int tasks = 0, complete = 0;
    QStringList stopped;
    for (const auto& t : triples) {
        const std::vector<QPoint> clicks{pixels[t[0]], pixels[t[1]], pixels[t[2]]};
        watchdog.progress(describe(clicks).toStdString());
        const auto c = fresh();
        for (const QPoint& p : clicks)
            c->tutor->entry().placePoint({double(p.x()), double(p.y())}, c->scene->view().projection());
        if (!c->tutor->hasThreePoints())
            continue; // on one edge, or a click that removed an earlier point
        ++tasks;
        int steps = 0;
        c->tutor->setAdviceMode(false);
        while (steps < kStepLimit && c->tutor->solveStep()) {
            ++steps;
            const QString fault = checkRecord(c->construction);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + " after clicks " + describe(clicks)));
        }
        QVERIFY2(steps < kStepLimit, qPrintable("the solver never stops after clicks " + describe(clicks)));
        // Disabled tools and an incomplete section would leave the user stuck.
        const bool done = c->tutor->sectionComplete();
        QVERIFY2(done == (c->disableCount > 0),
                 qPrintable(QStringLiteral("complete %1, tools disabled %2 times, after clicks %3")
                                .arg(done)
                                .arg(c->disableCount)
                                .arg(describe(clicks))));
        complete += done;
        if (!done)
            stopped << describeTask(c->construction) + " (clicks " + describe(clicks) + ")";
    }
    qInfo("%d tasks, %d solved completely, %d stopped short", tasks, complete, int(stopped.size()));
    for (int i = 0; i < std::min<int>(5, int(stopped.size())); ++i)
        qInfo("  stops short: %s", qPrintable(stopped[i]));
    QVERIFY(tasks > int(triples.size()) / 2);
    QVERIFY2(stopped.isEmpty(), qPrintable("stops short: " + stopped.value(0)));
}

TOVMAR_TEST_MAIN(tst_HandTasks)
#include "tst_hand_tasks.moc"
