// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of a pick names what the click then picks (tools and point entry); the places updated for an
// added line equal a full rebuild, in order.
#include "test_main.h"
#include "metatypes.h"
#include "vector_checks.h"
#include "fake_toggle.h"
#include "cube_fixture.h"
#include "pixels.h"
#include "window_fixture.h"

#include "geometry/crossing.h"
#include "geometry/line.h"
#include "platform/picture_widget.h"
#include "platform/toggle.h"

#include <QtTest>
#include <map>
#include <random>

namespace {
// Four lines and three points of a construction without the cube, placed by the pixels where they are drawn:
// A (x = 300) and B (y = 250) meet at (300, 250); C (x = 400) meets B at (400, 250); D (y = 330) lies at
// depth 5, so its crossings with A (300, 330) and C (400, 330) are skew.
struct PickScene {
    PickScene() : scene(&picture, {&lineButton, &parallelButton, &markButton}, &text, &construction) {
        addLine({300, 50}, {300, 420});
        addLine({50, 250}, {600, 250});
        addLine({400, 50}, {400, 420});
        addLine({50, 330}, {600, 330}, 5);
        for (Vector2 p : {Vector2{100, 100}, Vector2{500, 100}, Vector2{100, 400}})
            construction.appendSectionPoint({at(p), Location::edge(0)});
    }
    Vector3 at(Vector2 pixel, double z = 0) const { return spaceAt(scene.view().projection(), pixel, z); }
    void addLine(Vector2 a, Vector2 b, double z = 0) {
        construction.addLine({at(a, z), at(b, z), ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    }

    MemoryPicture picture{621, 469};
    RecordingText text;
    FakeToggle lineButton, parallelButton, markButton;
    Construction construction;
    Scene scene;
};

QPoint pixelOf(Vector2 v) {
    return {int(std::lround(v.x)), int(std::lround(v.y))};
}

// A place as a comparable value: a point's position, or the two lines' indices and the picture crossing.
struct PlaceRecord {
    bool point;
    int line1, line2;
    Vector2 screen;
    std::optional<Vector3> space;
    friend bool operator==(const PlaceRecord&, const PlaceRecord&) = default;
};

std::vector<PlaceRecord> records(const Scene& scene) {
    std::map<const Line*, int> index;
    for (int i = 0; i < scene.objects().lineCount(); ++i)
        index[scene.objects().line(i).line.get()] = i;
    std::vector<PlaceRecord> out;
    for (int i = 0; i < scene.places().count(); ++i) {
        const Crossing& p = scene.places().at(i);
        const bool point = dynamic_cast<const PointCrossing*>(&p) != nullptr;
        out.push_back({point, point ? -1 : index.at(p.line1()), point ? -1 : index.at(p.line2()), p.screen(),
                       p.spacePoint()});
    }
    return out;
}
} // namespace

Q_DECLARE_METATYPE(Pick::Kind)
Q_DECLARE_METATYPE(Scene::ToolMode)

class tst_PickPreview : public QObject {
    Q_OBJECT
  private slots:
    void toolPick_data();
    void toolPick();
    void entryPick_data();
    void entryPick();
    void previewDrawsOnThePictureOnly();
    void apparentCrossingInWindow();
    void incrementalPlaces_data();
    void incrementalPlaces();
};

void tst_PickPreview::toolPick_data() {
    QTest::addColumn<bool>("parallel"); // the tool: "Rovnobežka", else "Priamka"
    QTest::addColumn<QPoint>("before"); // a click before the preview (none: (-1, -1))
    QTest::addColumn<QPoint>("cursor"); // where the preview is asked and the click then made
    QTest::addColumn<QPoint>("follow"); // a click after it that completes the tool's step (none: (-1, -1))
    QTest::addColumn<Pick::Kind>("kind");
    QTest::addColumn<QPoint>("target"); // the place's pixel, or a pixel of the line
    QTest::addColumn<int>("line");      // the line's index, for a line

    const QPoint none(-1, -1);
    const QPoint p3(100, 400);
    using K = Pick::Kind;
    QTest::newRow("line: point") << false << none << QPoint(104, 103) << p3 << K::Place << QPoint(100, 100)
                                 << -1;
    QTest::newRow("line: 14 px picks")
        << false << none << QPoint(114, 100) << p3 << K::Place << QPoint(100, 100) << -1;
    QTest::newRow("line: 16 px misses") << false << none << QPoint(116, 100) << none << K::None << none << -1;
    QTest::newRow("line: real crossing")
        << false << none << QPoint(302, 252) << p3 << K::Place << QPoint(300, 250) << -1;
    QTest::newRow("line: skew crossing")
        << false << none << QPoint(401, 331) << p3 << K::SkewPlace << QPoint(400, 330) << -1;
    QTest::newRow("line: nothing near") << false << none << QPoint(200, 180) << none << K::None << none << -1;
    QTest::newRow("line, second: point")
        << false << QPoint(100, 100) << QPoint(500, 103) << none << K::Place << QPoint(500, 100) << -1;
    QTest::newRow("line, second: crossing")
        << false << QPoint(100, 100) << QPoint(398, 248) << none << K::Place << QPoint(400, 250) << -1;
    QTest::newRow("line, second: skew")
        << false << QPoint(100, 100) << QPoint(300, 333) << none << K::SkewPlace << QPoint(300, 330) << -1;
    QTest::newRow("parallel: a place before its line")
        << true << none << QPoint(300, 253) << QPoint(400, 150) << K::Place << QPoint(300, 250) << -1;
    QTest::newRow("parallel: line") << true << none << QPoint(306, 150) << p3 << K::Line << QPoint(300, 150)
                                    << 0;
    QTest::newRow("parallel: line far from places")
        << true << none << QPoint(550, 336) << p3 << K::Line << QPoint(550, 330) << 3;
    QTest::newRow("parallel: nothing near")
        << true << none << QPoint(200, 180) << none << K::None << none << -1;
    QTest::newRow("parallel, wants a line: the nearer of two")
        << true << QPoint(100, 100) << QPoint(302, 254) << none << K::Line << QPoint(300, 250) << 0;
    QTest::newRow("parallel, wants a line: line")
        << true << QPoint(100, 100) << QPoint(450, 256) << none << K::Line << QPoint(450, 250) << 1;
    QTest::newRow("parallel, wants a place: skew")
        << true << QPoint(306, 150) << QPoint(402, 329) << none << K::SkewPlace << QPoint(400, 330) << -1;
    QTest::newRow("parallel, wants a place: point")
        << true << QPoint(306, 150) << QPoint(498, 98) << none << K::Place << QPoint(500, 100) << -1;
}

// A place pick gives a line through the place's space point, a skew pick a message and no line, a line pick a
// parallel to that line, no pick nothing at all.
void tst_PickPreview::toolPick() {
    QFETCH(bool, parallel);
    QFETCH(QPoint, before);
    QFETCH(QPoint, cursor);
    QFETCH(QPoint, follow);
    QFETCH(Pick::Kind, kind);
    QFETCH(QPoint, target);
    QFETCH(int, line);
    PickScene s;
    if (parallel)
        s.scene.tools().beginParallelTool();
    else
        s.scene.tools().beginLineTool();
    if (before.x() >= 0)
        s.scene.tools().click(before.x(), before.y());
    const Scene::ToolMode mode = s.scene.tools().mode();

    const Pick pick = s.scene.tools().pickAt(cursor.x(), cursor.y());
    QCOMPARE(pick.kind, kind);
    std::optional<Vector3> space;
    Vector3 direction;
    switch (kind) {
    case Pick::Kind::Place:
    case Pick::Kind::SkewPlace:
        QCOMPARE(pixelOf(s.scene.places().at(pick.index).screen()), target);
        space = s.scene.places().at(pick.index).spacePoint();
        QCOMPARE(space.has_value(), kind == Pick::Kind::Place);
        break;
    case Pick::Kind::Line: {
        QCOMPARE(pick.index, line);
        const Line& picked = *s.scene.objects().line(pick.index).line.get();
        direction = picked.b() - picked.a();
        break;
    }
    default:
        break;
    }

    const Construction unchanged = s.construction;
    s.scene.tools().click(cursor.x(), cursor.y());
    if (kind == Pick::Kind::None) {
        QVERIFY(s.construction == unchanged);
        QCOMPARE(s.scene.tools().mode(), mode);
        return;
    }
    if (follow.x() >= 0)
        s.scene.tools().click(follow.x(), follow.y());
    const int lines = int(s.construction.lines().size());
    if (kind == Pick::Kind::SkewPlace) {
        QCOMPARE(lines, 4);
        QCOMPARE(s.text.messages.size(), 1);
        QVERIFY(s.text.messages.front().contains(QStringLiteral("nepretínajú")));
        return;
    }
    QCOMPARE(lines, 5);
    QVERIFY(s.text.messages.isEmpty());
    const ConstructionLine& added = s.construction.lines().back();
    if (kind == Pick::Kind::Place)
        QVERIFY(added.a == *space || added.b == *space);
    else
        QVERIFY(near(added.b - added.a, direction, 1e-12));
}

void tst_PickPreview::entryPick_data() {
    QTest::addColumn<QList<QPoint>>("before"); // clicks entering given points: (vertex or -1, edge or -1)
    QTest::addColumn<int>("vertex");           // the cursor near this vertex's image, or
    QTest::addColumn<int>("edge");             // near the middle of this edge's image, or else the corner
    QTest::addColumn<QPoint>("offset");        // pixels from there
    QTest::addColumn<Pick::Kind>("kind");
    QTest::addColumn<int>("removed");

    using K = Pick::Kind;
    const QList<QPoint> nothing;
    QTest::newRow("near a vertex") << nothing << 6 << -1 << QPoint(3, -2) << K::NewPoint << -1;
    QTest::newRow("on an edge") << nothing << -1 << 5 << QPoint(0, 2) << K::NewPoint << -1;
    QTest::newRow("far from all") << nothing << -1 << -1 << QPoint(5, 5) << K::None << -1;
    QTest::newRow("at a given vertex")
        << QList<QPoint>{{2, -1}, {6, -1}} << 6 << -1 << QPoint(1, 1) << K::RemovedPoint << 1;
    QTest::newRow("at a given edge point")
        << QList<QPoint>{{-1, 5}} << -1 << 5 << QPoint(2, 1) << K::RemovedPoint << 0;
    QTest::newRow("a fourth while three lie on one edge")
        << QList<QPoint>{{0, -1}, {-1, 0}, {1, -1}} << -1 << 4 << QPoint(0, 0) << K::None << -1;
    QTest::newRow("three on one edge: one removed")
        << QList<QPoint>{{0, -1}, {-1, 0}, {1, -1}} << 1 << -1 << QPoint(0, 1) << K::RemovedPoint << 2;
}

// The preview of the entry of the given points: the click then adds exactly the previewed point, or removes
// the previewed given point, or does nothing.
void tst_PickPreview::entryPick() {
    QFETCH(QList<QPoint>, before);
    QFETCH(int, vertex);
    QFETCH(int, edge);
    QFETCH(QPoint, offset);
    QFETCH(Pick::Kind, kind);
    QFETCH(int, removed);
    CubeFixture f;
    const Scene& scene = *f.scene;
    auto imageOf = [&](int v, int e) {
        if (v < 0 && e < 0)
            return Vector2{0, 0}; // the picture's corner
        if (v >= 0)
            return scene.view().toScreen(f.tutor->solid().vertex(v));
        const Segment& s = f.tutor->view().edge(e);
        return scene.view().toScreen((s.a() + s.b()) * 0.5);
    };
    for (QPoint p : before)
        QVERIFY(f.clickAt(p.x() >= 0
                              ? f.tutor->solid().vertex(p.x())
                              : (f.tutor->view().edge(p.y()).a() + f.tutor->view().edge(p.y()).b()) * 0.5));
    QCOMPARE(f.construction.givenCount(), before.size());

    const QPoint cursor = pixelOf(imageOf(vertex, edge)) + offset;
    const Vector2 click{double(cursor.x()), double(cursor.y())};
    const Pick pick = f.tutor->entry().entryPick(click, scene.view().projection());
    QCOMPARE(pick.kind, kind);
    const Construction unchanged = f.construction;
    const bool changed = f.tutor->entry().placePoint(click, scene.view().projection());
    QCOMPARE(changed, kind != Pick::Kind::None);
    switch (kind) {
    case Pick::Kind::NewPoint:
        QCOMPARE(f.construction.givenCount(), unchanged.givenCount() + 1);
        QVERIFY(f.construction.sectionPoints().back().position == pick.position);
        QVERIFY(distance(scene.view().toScreen(pick.position), click) < 15);
        if (vertex >= 0)
            QVERIFY(pick.position == f.tutor->solid().vertex(vertex));
        break;
    case Pick::Kind::RemovedPoint: {
        QCOMPARE(pick.index, removed);
        QVERIFY(unchanged.sectionPoint(removed).position == pick.position);
        Construction expected = unchanged;
        expected.removeGivenPoint(removed);
        QVERIFY(f.construction == expected);
        break;
    }
    default:
        QVERIFY(f.construction == unchanged);
        break;
    }
}

// The preview touches the visible picture only; leaving (an empty pick) restores it exactly, and the tooltip
// says when a crossing is skew (apparent crossings shown).
void tst_PickPreview::previewDrawsOnThePictureOnly() {
    PickScene s;
    s.scene.tools().setShowApparentCrossings(true);
    s.scene.tools().beginLineTool();
    const QImage shown = s.picture.image().copy();
    const QImage back = s.scene.backBuffer().copy();
    const Construction construction = s.construction;

    s.scene.tools().showPreview(s.scene.tools().pickAt(401, 331));
    QCOMPARE(s.scene.tools().preview().kind, Pick::Kind::SkewPlace);
    QVERIFY(s.scene.tools().previewToolTip().contains(QStringLiteral("mimobežné")));
    QVERIFY(s.picture.image() != shown);
    QCOMPARE(s.picture.image().pixelColor(400 + 7, 330), QColor(128, 128, 128));

    s.scene.tools().showPreview(s.scene.tools().pickAt(104, 103));
    QCOMPARE(s.scene.tools().preview().kind, Pick::Kind::Place);
    QVERIFY(s.scene.tools().previewToolTip().isEmpty());
    QCOMPARE(s.picture.image().pixelColor(400 + 7, 330), shown.pixelColor(400 + 7, 330));

    // A first pick's marker survives the preview passing over it and away.
    s.scene.tools().click(104, 103);
    const QImage picked = s.picture.image().copy();
    s.scene.tools().showPreview(s.scene.tools().pickAt(302, 252));
    s.scene.tools().showPreview({});
    if (s.picture.image() != picked)
        s.picture.image().save(QDir::temp().filePath(QStringLiteral("tst_pick_preview_picked.png")));
    QVERIFY(s.picture.image() == picked);

    s.scene.tools().showPreview(s.scene.tools().pickAt(200, 180));
    QCOMPARE(s.scene.tools().preview().kind, Pick::Kind::None);
    QVERIFY(s.scene.backBuffer() == back);
    QVERIFY(s.construction == construction);
    // A redraw leaves no preview behind.
    s.scene.tools().showPreview(s.scene.tools().pickAt(302, 252));
    s.scene.redraw();
    QCOMPARE(s.scene.tools().preview().kind, Pick::Kind::None);
    if (s.picture.image() != back)
        s.picture.image().save(QDir::temp().filePath(QStringLiteral("tst_pick_preview_redraw.png")));
    QVERIFY(s.picture.image() == back);
}

// In the window the pointer over a crossing of skew lines shows, by default, the green marker of any place
// and no tooltip: the preview does not answer what the student is to find out. With apparent crossings shown
// the grey circle and the tooltip tell it, the circle at once for the preview on the picture.
void tst_PickPreview::apparentCrossingInWindow() {
    WindowFixture w;
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    w.clickButton("lineToolButton");
    Scene& scene = *w.form->scene();
    const QPoint skew = w.skewPlacePixel();
    QVERIFY(skew.x() >= 0);
    const QRgb grey = qRgb(128, 128, 128);
    auto pixelsNear = [&w, skew](QRgb colour) {
        return countPixels(w.picture()->image().copy(QRect(skew - QPoint(12, 12), skew + QPoint(12, 12))),
                           colour);
    };
    QCOMPARE(pixelsNear(grey), 0);
    QCOMPARE(pixelsNear(kLime), 0);

    QVERIFY(!scene.tools().showApparentCrossings());
    w.movePointer(skew);
    QCOMPARE(scene.tools().preview().kind, Pick::Kind::SkewPlace); // the click still knows what it picks
    QVERIFY(pixelsNear(kLime) > 0);
    QCOMPARE(pixelsNear(grey), 0);
    QCOMPARE(w.picture()->toolTip(), QString());

    scene.tools().setShowApparentCrossings(true);
    QVERIFY(pixelsNear(grey) > 0);
    QCOMPARE(pixelsNear(kLime), 0);
    w.movePointer(skew);
    QVERIFY2(w.picture()->toolTip().contains(QStringLiteral("mimobežné")),
             qPrintable(w.picture()->toolTip()));

    scene.tools().setShowApparentCrossings(false);
    w.movePointer(skew);
    QVERIFY(pixelsNear(kLime) > 0);
    QCOMPARE(pixelsNear(grey), 0);
    QCOMPARE(w.picture()->toolTip(), QString());
}

void tst_PickPreview::incrementalPlaces_data() {
    QTest::addColumn<bool>("cube");        // the cube's edges drawn
    QTest::addColumn<int>("segments");     // red section segments
    QTest::addColumn<int>("lines");        // construction lines at first
    QTest::addColumn<int>("added");        // lines then appended at once
    QTest::addColumn<bool>("throughTool"); // the first added line by two picks of the line tool
    QTest::newRow("cube, one line") << true << 0 << 30 << 1 << false;
    QTest::newRow("cube and segments, one line") << true << 3 << 30 << 1 << false;
    QTest::newRow("cube, three lines at once") << true << 2 << 20 << 3 << false;
    QTest::newRow("no edges") << false << 0 << 25 << 2 << false;
    QTest::newRow("the first line") << true << 1 << 0 << 1 << false;
    QTest::newRow("line tool") << true << 2 << 40 << 1 << true;
}

// After lines are appended the places are brought up to date without a rebuild, and they equal those of a
// full build on a new scene: the same places in the same order.
void tst_PickPreview::incrementalPlaces() {
    QFETCH(bool, cube);
    QFETCH(int, segments);
    QFETCH(int, lines);
    QFETCH(int, added);
    QFETCH(bool, throughTool);
    CubeFixture f;
    if (!cube)
        f.scene->setEdges({});
    f.setTask({Vector3{-10, -10, 0}, Vector3{10, 0, -10}, Vector3{0, 10, 10}}, {0, 5, 10});
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-15, 15);
    auto randomPoint = [&] { return Vector3{coordinate(random), coordinate(random), coordinate(random)}; };
    auto addLine = [&] {
        f.construction.addLine(
            {randomPoint(), randomPoint(), ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    };
    for (int i = 0; i < segments; ++i)
        f.construction.addSectionSegment({randomPoint(), randomPoint()});
    for (int i = 0; i < lines; ++i)
        addLine();
    f.scene->tools().beginLineTool();
    QVERIFY(f.scene->places().valid());

    if (throughTool) {
        // Through two given points (the first three places).
        const QPoint a = pixelOf(f.scene->places().at(0).screen());
        const QPoint b = pixelOf(f.scene->places().at(1).screen());
        f.scene->tools().click(a.x(), a.y());
        f.scene->tools().click(b.x(), b.y());
        QCOMPARE(int(f.construction.lines().size()), lines + 1);
    } else {
        for (int i = 0; i < added; ++i)
            addLine();
    }
    f.construction.recordStep(ConstructionStep::Kind::Line,
                              QString()); // a new revision, nothing drawn changes
    QVERIFY2(f.scene->places().valid(), "the places were rebuilt instead of updated");
    const std::vector<PlaceRecord> updated = records(*f.scene);

    MemoryPicture picture(621, 469);
    Scene fresh(&picture, {}, nullptr, &f.construction);
    if (cube)
        fresh.setEdges(f.tutor->edgeEnds());
    fresh.buildPlaces();
    QCOMPARE(f.scene->objects().count(), fresh.objects().count());
    for (int i = 0; i < fresh.objects().lineCount(); ++i) {
        QVERIFY(f.scene->objects().line(i).line->a() == fresh.objects().line(i).line->a());
        QVERIFY(f.scene->objects().line(i).line->b() == fresh.objects().line(i).line->b());
        QCOMPARE(f.scene->objects().line(i).line->isSegment(), fresh.objects().line(i).line->isSegment());
    }
    const std::vector<PlaceRecord> full = records(fresh);
    QCOMPARE(updated.size(), full.size());
    for (size_t i = 0; i < full.size(); ++i)
        QVERIFY2(updated[i] == full[i], qPrintable(QStringLiteral("place %1 differs").arg(i)));
    QVERIFY(full.size() > size_t(3 + lines)); // the scene has crossings to compare
}

TOVMAR_TEST_MAIN(tst_PickPreview)
#include "tst_pick_preview.moc"
