// SPDX-License-Identifier: GPL-3.0-or-later
// The construction tools as a state machine: picking, the line and parallel tools, switching and cancelling.
#include "test_main.h"
#include "vector_checks.h"
#include "fake_toggle.h"
#include "metatypes.h"
#include "cube_fixture.h"

#include "geometry/crossing.h"
#include "platform/toggle.h"

#include <QtTest>

namespace {
const QString kSecondNotInSpace = QStringLiteral("Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. "
                                                 "Priamky, na ktorých bol, sa v priestore nepretínajú.");
const QString kPlaceNotInSpace =
    QStringLiteral("Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");

// A scene of a construction without the cube, in the default view, with three fake tool buttons. Objects are
// placed by the pixel at which they are drawn; z moves them in depth without moving their image.
struct ToolScene {
    ToolScene() : scene(&picture, {&lineButton, &parallelButton, &markButton}, &text, &construction) {}
    Vector3 at(Vector2 pixel, double z = 0) const { return spaceAt(scene.view().projection(), pixel, z); }
    void addLine(Vector2 a, Vector2 b, double z = 0) {
        construction.addLine({at(a, z), at(b, z), ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    }
    void addPoint(Vector3 p) { construction.appendSectionPoint({p, Location::edge(0)}); }
    Vector3 addPointAt(Vector2 pixel) {
        const Vector3 p = at(pixel);
        addPoint(p);
        return p;
    }
    int lineCount() const { return int(construction.lines().size()); }
    const ConstructionLine& lastLine() const { return construction.lines().back(); }

    MemoryPicture picture{621, 469};
    RecordingText text;
    FakeToggle lineButton, parallelButton, markButton;
    Construction construction;
    Scene scene;
};

bool sameDirection(Vector3 a, Vector3 b) {
    const Vector3 c = cross(a, b);
    return dot(c, c) < 1e-12 * dot(a, a) * dot(b, b);
}

} // namespace

class tst_Tools : public QObject {
    Q_OBJECT
  private slots:
    void pickRadius_data();
    void pickRadius();
    void pointWinsTieWithCrossing();
    void lineThroughTwoPlaces();
    void lineSamePlaceTwice();
    void lineNewCrossingsPickable();
    void lineSkewCrossing_data();
    void lineSkewCrossing();
    void parallelBothOrders_data();
    void parallelBothOrders();
    void parallelPlaceOnLine();
    void parallelSkewPlace();
    void switchingTools();
    void cancelInStateZero();
};

// The space origin is drawn at pixel (310, 234) exactly, and (0, 1/8, 0) at (309, 233.625): clicks at whole
// pixels reach them at exact distances.
void tst_Tools::pickRadius_data() {
    QTest::addColumn<Vector3>("point");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("picked");
    QTest::newRow("14.996 px picks") << Vector3{0, 0.125, 0} << QPoint(295, 239) << std::sqrt(224.890625)
                                     << true;
    QTest::newRow("15 px misses") << Vector3{0, 0, 0} << QPoint(295, 234) << 15.0 << false;
    QTest::newRow("15 px aslant misses") << Vector3{0, 0, 0} << QPoint(301, 222) << 15.0 << false;
}

void tst_Tools::pickRadius() {
    QFETCH(Vector3, point);
    QFETCH(QPoint, click);
    QFETCH(double, distance);
    QFETCH(bool, picked);
    ToolScene s;
    s.addPoint(point);
    QCOMPARE(::distance(Vector2{double(click.x()), double(click.y())}, s.scene.view().toScreen(point)),
             distance);
    s.scene.tools().beginLineTool();
    s.text.clear();
    s.scene.tools().click(click.x(), click.y());
    QCOMPARE(s.scene.tools().mode(), picked ? Scene::ToolMode::LineSecond : Scene::ToolMode::LineFirst);
    QCOMPARE(s.text.texts, picked ? QList<SituationText>{SituationText::LineSecond} : QList<SituationText>{});
}

// A point and the crossing of two skew lines drawn at the same pixel: the point, listed first, is picked, so
// the line is drawn through it and no message says that the place is not a point in space.
void tst_Tools::pointWinsTieWithCrossing() {
    ToolScene s;
    // Drawn exactly at column 310 and at row 234 (images of (t, 3, 5) and (0, 5s, -3s)); in space they miss
    // each other.
    s.construction.addLine({{0, 3, 5}, {1, 3, 5}, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    s.construction.addLine({{0, 0, 0}, {0, 5, -3}, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    s.addPoint(Vector3{0, 0, 0});  // at (310, 234)
    s.addPoint(Vector3{0, -4, 0}); // at (342, 246)
    s.scene.tools().beginLineTool();
    QCOMPARE(s.scene.places().count(), 3);
    QVERIFY(dynamic_cast<const PointCrossing*>(&s.scene.places().at(0)));
    QVERIFY(!dynamic_cast<const PointCrossing*>(&s.scene.places().at(2)));
    QVERIFY(!s.scene.places().at(2).spacePoint());
    QCOMPARE(s.scene.places().at(0).screen().x, 310.0);
    QCOMPARE(s.scene.places().at(0).screen().y, 234.0);
    QCOMPARE(s.scene.places().at(2).screen().x, s.scene.places().at(0).screen().x);
    QCOMPARE(s.scene.places().at(2).screen().y, s.scene.places().at(0).screen().y);

    s.scene.tools().click(310, 234);
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::LineSecond);
    s.scene.tools().click(342, 246);
    QVERIFY(s.text.messages.isEmpty());
    QCOMPARE(s.lineCount(), 3);
    QVERIFY(s.lastLine().b == (Vector3{0, 0, 0}));
}

void tst_Tools::lineThroughTwoPlaces() {
    ToolScene s;
    const Vector3 first = s.addPointAt({100, 100});
    const Vector3 second = s.addPointAt({200, 150});
    s.scene.tools().beginLineTool();
    s.scene.tools().click(101, 99);
    s.scene.tools().click(400, 400); // picks nothing: the tool keeps its first place
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::LineSecond);
    s.text.clear();
    s.scene.tools().click(199, 151);
    QCOMPARE(s.lineCount(), 1);
    const ConstructionLine& line = s.lastLine();
    QVERIFY(line.a == second); // the second place is a
    QVERIFY(line.b == first);
    QCOMPARE(line.origin, ConstructionLine::Origin::ThroughTwoPlaces);
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::LineFirst);
    QCOMPARE(s.text.texts.last(), SituationText::LineFirst);
    QVERIFY(s.text.messages.isEmpty());
}

void tst_Tools::lineSamePlaceTwice() {
    ToolScene s;
    s.addPointAt({100, 100});
    s.scene.tools().beginLineTool();
    s.text.clear();
    s.scene.tools().click(100, 100);
    s.scene.tools().click(102, 101);
    QCOMPARE(s.lineCount(), 0);
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::LineFirst);
    QCOMPARE(s.text.texts, (QList<SituationText>{SituationText::LineSecond, SituationText::LineFirst}));
    QVERIFY(s.text.messages.isEmpty());
}

void tst_Tools::lineNewCrossingsPickable() {
    ToolScene s;
    s.addLine({300, 50}, {300, 400});
    s.addPointAt({100, 200});
    s.addPointAt({500, 200});
    const Vector3 third = s.addPointAt({450, 350});
    s.scene.tools().beginLineTool();
    s.scene.tools().click(100, 200);
    s.scene.tools().click(500, 200);
    QCOMPARE(s.lineCount(), 2);
    // The new line crosses the old one at pixel (300, 200): the very next click picks the crossing, and the
    // next line goes through it.
    s.scene.tools().click(300, 200);
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::LineSecond);
    s.scene.tools().click(450, 350);
    QCOMPARE(s.lineCount(), 3);
    QVERIFY(s.lastLine().a == third);
    QVERIFY(near(s.lastLine().b, s.at({300, 200}), 1e-9));
    QVERIFY(s.text.messages.isEmpty());
}

void tst_Tools::lineSkewCrossing_data() {
    QTest::addColumn<bool>("crossingFirst");
    QTest::addColumn<QString>("message");
    QTest::newRow("skew crossing as first place") << true << kPlaceNotInSpace;
    QTest::newRow("skew crossing as second place") << false << kSecondNotInSpace;
}

// A skew crossing is refused at the click that picks it. As the first place it leaves the tool waiting for
// its first place, which the next click then gives; as the second it starts the line anew.
void tst_Tools::lineSkewCrossing() {
    QFETCH(bool, crossingFirst);
    QFETCH(QString, message);
    ToolScene s;
    // In the picture they cross at (400, 200); in space one lies at z = 0, the other at z = 5.
    s.addLine({400, 100}, {400, 300});
    s.addLine({300, 200}, {500, 200}, 5);
    s.addPointAt({100, 100});
    s.scene.tools().beginLineTool();
    const QPoint crossing(400, 201);
    const QPoint point(100, 100);
    const QPoint first = crossingFirst ? crossing : point;
    const QPoint second = crossingFirst ? point : crossing;
    s.scene.tools().click(first.x(), first.y());
    QCOMPARE(s.text.messages, crossingFirst ? QStringList{message} : QStringList{});
    QCOMPARE(s.scene.tools().mode(),
             crossingFirst ? Scene::ToolMode::LineFirst : Scene::ToolMode::LineSecond);
    s.scene.tools().click(second.x(), second.y());
    QCOMPARE(s.text.messages, QStringList{message});
    QCOMPARE(s.lineCount(), 2);
    QCOMPARE(s.scene.tools().mode(),
             crossingFirst ? Scene::ToolMode::LineSecond : Scene::ToolMode::LineFirst);
}

void tst_Tools::parallelBothOrders_data() {
    QTest::addColumn<bool>("placeFirst");
    QTest::newRow("place, then line") << true;
    QTest::newRow("line, then place") << false;
}

void tst_Tools::parallelBothOrders() {
    QFETCH(bool, placeFirst);
    ToolScene s;
    s.addLine({100, 300}, {400, 400});
    const ConstructionLine line = s.lastLine();
    const Vector3 point = s.addPointAt({200, 100});
    s.scene.tools().beginParallelTool();
    s.text.clear();
    if (placeFirst) {
        s.scene.tools().click(200, 100);
        QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::ParallelWantLine);
        s.scene.tools().click(250, 350);
    } else {
        s.scene.tools().click(250, 350); // near the line, away from every place: picks the line
        QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::ParallelWantPlace);
        s.scene.tools().click(200, 100);
    }
    QCOMPARE(
        s.text.texts,
        (QList<SituationText>{placeFirst ? SituationText::ParallelWantLine : SituationText::ParallelWantPlace,
                              SituationText::ParallelStart, SituationText::ParallelStart}));
    QCOMPARE(s.lineCount(), 2);
    const ConstructionLine& parallel = s.lastLine();
    QVERIFY(parallel.a == point);
    QVERIFY(sameDirection(parallel.b - parallel.a, line.b - line.a));
    QCOMPARE(parallel.origin, ConstructionLine::Origin::Parallel);
    QVERIFY(parallel.parallelTo == (LineReference{LineReference::Kind::ConstructionLine, 0}));
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::ParallelStart);
}

void tst_Tools::parallelPlaceOnLine() {
    ToolScene s;
    s.addLine({100, 300}, {400, 300});
    s.addPointAt({250, 300});
    s.scene.tools().beginParallelTool();
    s.scene.tools().click(250, 300); // the point
    s.scene.tools().click(350, 305); // the line
    QCOMPARE(s.lineCount(), 1);
    QVERIFY(s.text.messages.isEmpty());
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::ParallelStart);
}

// A skew crossing is refused at the click that picks it: before the line the tool still waits for either,
// after the line it starts anew.
void tst_Tools::parallelSkewPlace() {
    ToolScene s;
    s.addLine({400, 100}, {400, 300});
    s.addLine({300, 200}, {500, 200}, 5);
    s.scene.tools().beginParallelTool();
    s.scene.tools().click(400, 201);
    QCOMPARE(s.text.messages, QStringList{kPlaceNotInSpace});
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::ParallelStart);
    s.scene.tools().click(400, 120); // the line
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::ParallelWantPlace);
    s.scene.tools().click(400, 201);
    QCOMPARE(s.text.messages, (QStringList{kPlaceNotInSpace, kPlaceNotInSpace}));
    QCOMPARE(s.lineCount(), 2);
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::ParallelStart);
}

void tst_Tools::switchingTools() {
    ToolScene s;
    s.addPointAt({100, 100});
    s.lineButton.on = true;
    s.scene.tools().beginLineTool();
    s.scene.tools().click(100, 100);
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::LineSecond);
    s.text.clear();
    s.parallelButton.on = true; // the group pops the line button up itself
    s.lineButton.on = false;
    s.scene.tools().beginParallelTool();
    QCOMPARE(s.scene.tools().mode(), Scene::ToolMode::ParallelStart);
    QCOMPARE(s.text.texts, QList<SituationText>{SituationText::ParallelStart}); // no base text in between
    QVERIFY(s.parallelButton.on);
    s.scene.tools().cancel(true);
    QCOMPARE(s.text.texts, (QList<SituationText>{SituationText::ParallelStart, SituationText::TaskSet}));
    QVERIFY(!s.parallelButton.on && !s.lineButton.on && !s.markButton.on);
}

void tst_Tools::cancelInStateZero() {
    ToolScene s;
    s.lineButton.on = true; // not the scene's business while no tool is active
    s.scene.tools().cancel(true);
    QVERIFY(s.text.texts.isEmpty());
    QVERIFY(s.lineButton.on);
}

TOVMAR_TEST_MAIN(tst_Tools)
#include "tst_tools.moc"
