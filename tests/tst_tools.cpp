// The construction tools as a state machine: picking, the line and parallel tools, switching and cancelling.
#include "cube_fixture.h"

#include "geometry/point.h"
#include "geometry/line.h"
#include "geometry/crossing.h"
#include "platform/toggle.h"

#include <QtTest>

namespace {
class FakeToggle : public Toggle {
public:
    bool down() const override { return isDown; }
    void setDown(bool down) override { isDown = down; }
    bool isDown = false;
};

const QString kSecondNotInSpace = QStringLiteral(
    "Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");
const QString kFirstNotInSpace = QStringLiteral(
    "Jeden z priesečníkov (ten prvý) bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");
const QString kPlaceNotInSpace =
    QStringLiteral("Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");

// A scene with a simple view: space (x, y, 0) is pixel (x, y); z shifts the image right and down.
struct FlatScene {
    FlatScene() : Picture(621, 469) {
        Scene = std::make_unique<Scene>(&Picture, std::vector<Toggle*>{&Line, &parallel, &mark}, &text);
        Scene->axisX = {1, 0};
        Scene->axisY = {0, 1};
        Scene->axisZ = {0.5, 0.25};
        Scene->origin = {0, 0};
    }
    Line* addLine(Vector3 a, Vector3 b) { return Scene->add(std::make_unique<Line>(a, b, Scene.get())); }
    Point* addPoint(Vector3 p) { return Scene->add(std::make_unique<Point>(p, Scene.get(), Point::kSection)); }
    // The last line in the list (lines stand before segments and points).
    Line* lastLine() const {
        Line* last = nullptr;
        for (int i = 0; i < Scene->objectCount; ++i)
            if (auto* l = dynamic_cast<Line*>(Scene->objects[i].get()); l && !dynamic_cast<Segment*>(l))
                last = l;
        return last;
    }
    int lineCount() const {
        int n = 0;
        for (int i = 0; i < Scene->objectCount; ++i)
            if (dynamic_cast<Line*>(Scene->objects[i].get()) && !dynamic_cast<Segment*>(Scene->objects[i].get()))
                ++n;
        return n;
    }

    MemoryPicture Picture;
    RecordingText text;
    FakeToggle Line, parallel, mark;
    std::unique_ptr<Scene> Scene;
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

void tst_Tools::pickRadius_data() {
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("picked");
    QTest::newRow("14.9 px picks") << 14.9 << true;
    QTest::newRow("15 px misses") << 15.0 << false;
}

void tst_Tools::pickRadius() {
    QFETCH(double, distance);
    QFETCH(bool, picked);
    FlatScene s;
    s.addPoint({100 + distance, 100, 0});
    s.Scene->beginLineTool();
    s.text.clear();
    s.Scene->toolClick(100, 100);
    QCOMPARE(s.Scene->toolMode, picked ? 2 : 1);
    QCOMPARE(s.text.texts, picked ? QList<int>{3} : QList<int>{});
}

void tst_Tools::pointWinsTieWithCrossing() {
    FlatScene s;
    s.addLine({300, 100, 0}, {300, 400, 0});
    s.addLine({100, 250, 0}, {500, 250, 0});
    s.addPoint({300, 250, 0});
    s.Scene->beginLineTool();
    QCOMPARE(s.Scene->placeCount, 2);
    QCOMPARE(s.Scene->places[0]->screen.x, s.Scene->places[1]->screen.x);
    QCOMPARE(s.Scene->places[0]->screen.y, s.Scene->places[1]->screen.y);
    s.Scene->toolClick(300, 250);
    QCOMPARE(s.Scene->toolMode, 2);
    QVERIFY(dynamic_cast<PointCrossing*>(s.Scene->places[s.Scene->pickedPlace].get()));
}

void tst_Tools::lineThroughTwoPlaces() {
    FlatScene s;
    s.addPoint({100, 100, 0});
    s.addPoint({200, 150, 0});
    s.Scene->beginLineTool();
    s.Scene->toolClick(101, 99);
    s.Scene->toolClick(400, 400); // picks nothing: the tool keeps its first place
    QCOMPARE(s.Scene->toolMode, 2);
    s.text.clear();
    s.Scene->toolClick(199, 151);
    QCOMPARE(s.lineCount(), 1);
    const Line* line = s.lastLine();
    QCOMPARE(line->A.x, 200.0); // the second place is A
    QCOMPARE(line->B.x, 100.0);
    QCOMPARE(s.Scene->toolMode, 1);
    QCOMPARE(s.text.texts.last(), 2);
    QVERIFY(s.text.messages.isEmpty());
}

void tst_Tools::lineSamePlaceTwice() {
    FlatScene s;
    s.addPoint({100, 100, 0});
    s.Scene->beginLineTool();
    s.text.clear();
    s.Scene->toolClick(100, 100);
    s.Scene->toolClick(102, 101);
    QCOMPARE(s.lineCount(), 0);
    QCOMPARE(s.Scene->toolMode, 1);
    QCOMPARE(s.text.texts, (QList<int>{3, 2}));
    QVERIFY(s.text.messages.isEmpty());
}

void tst_Tools::lineNewCrossingsPickable() {
    FlatScene s;
    s.addLine({300, 50, 0}, {300, 400, 0});
    s.addPoint({100, 200, 0});
    s.addPoint({500, 200, 0});
    s.Scene->beginLineTool();
    s.Scene->toolClick(100, 200);
    s.Scene->toolClick(500, 200);
    QCOMPARE(s.lineCount(), 2);
    // The new horizontal line crosses the old vertical one at (300, 200): the very next click picks it.
    s.Scene->toolClick(300, 200);
    QCOMPARE(s.Scene->toolMode, 2);
    const Crossing& place = *s.Scene->places[s.Scene->pickedPlace];
    QVERIFY(!dynamic_cast<const PointCrossing*>(&place));
    QVERIFY(qAbs(place.screen.x - 300) < 1e-9 && qAbs(place.screen.y - 200) < 1e-9);
}

void tst_Tools::lineSkewCrossing_data() {
    QTest::addColumn<bool>("crossingFirst");
    QTest::addColumn<QString>("message");
    QTest::newRow("skew crossing as first place") << true << kFirstNotInSpace;
    QTest::newRow("skew crossing as second place") << false << kSecondNotInSpace;
}

void tst_Tools::lineSkewCrossing() {
    QFETCH(bool, crossingFirst);
    QFETCH(QString, message);
    FlatScene s;
    // In the picture they cross at (400, 201.25); in space one lies at z = 0, the other at z = 5.
    s.addLine({400, 100, 0}, {400, 300, 0});
    s.addLine({300, 200, 5}, {500, 200, 5});
    s.addPoint({100, 100, 0});
    s.Scene->beginLineTool();
    const QPoint crossing(400, 201);
    const QPoint point(100, 100);
    const QPoint first = crossingFirst ? crossing : point;
    const QPoint second = crossingFirst ? point : crossing;
    s.Scene->toolClick(first.x(), first.y());
    s.Scene->toolClick(second.x(), second.y());
    QCOMPARE(s.text.messages, QStringList{message});
    QCOMPARE(s.lineCount(), 2);
    QCOMPARE(s.Scene->toolMode, 1);
}

void tst_Tools::parallelBothOrders_data() {
    QTest::addColumn<bool>("placeFirst");
    QTest::newRow("place, then line") << true;
    QTest::newRow("line, then place") << false;
}

void tst_Tools::parallelBothOrders() {
    QFETCH(bool, placeFirst);
    FlatScene s;
    Line* line = s.addLine({100, 300, 0}, {400, 400, 0});
    s.addPoint({200, 100, 0});
    s.Scene->beginParallelTool();
    s.text.clear();
    if (placeFirst) {
        s.Scene->toolClick(200, 100);
        QCOMPARE(s.Scene->toolMode, 4);
        s.Scene->toolClick(250, 350);
    } else {
        s.Scene->toolClick(250, 350); // near the line, away from every place: picks the line
        QCOMPARE(s.Scene->toolMode, 5);
        s.Scene->toolClick(200, 100);
    }
    QCOMPARE(s.text.texts, (QList<int>{placeFirst ? 5 : 6, 4, 4}));
    QCOMPARE(s.lineCount(), 2);
    const Line* parallel = s.lastLine();
    QVERIFY(parallel != line);
    QCOMPARE(parallel->A.x, 200.0);
    QCOMPARE(parallel->A.y, 100.0);
    QVERIFY(sameDirection(parallel->B - parallel->A, line->B - line->A));
    QCOMPARE(s.Scene->toolMode, 3);
}

void tst_Tools::parallelPlaceOnLine() {
    FlatScene s;
    s.addLine({100, 300, 0}, {400, 300, 0});
    s.addPoint({250, 300, 0});
    s.Scene->beginParallelTool();
    s.Scene->toolClick(250, 300); // the point
    s.Scene->toolClick(350, 305); // the line
    QCOMPARE(s.lineCount(), 1);
    QVERIFY(s.text.messages.isEmpty());
    QCOMPARE(s.Scene->toolMode, 3);
}

void tst_Tools::parallelSkewPlace() {
    FlatScene s;
    s.addLine({400, 100, 0}, {400, 300, 0});
    s.addLine({300, 200, 5}, {500, 200, 5});
    s.Scene->beginParallelTool();
    s.Scene->toolClick(400, 201);
    QCOMPARE(s.Scene->toolMode, 4);
    s.Scene->toolClick(400, 120);
    QCOMPARE(s.text.messages, QStringList{kPlaceNotInSpace});
    QCOMPARE(s.lineCount(), 2);
    QCOMPARE(s.Scene->toolMode, 3);
}

void tst_Tools::switchingTools() {
    FlatScene s;
    s.addPoint({100, 100, 0});
    s.Line.isDown = true;
    s.Scene->beginLineTool();
    s.Scene->toolClick(100, 100);
    QCOMPARE(s.Scene->toolMode, 2);
    s.text.clear();
    s.parallel.isDown = true; // the group pops the line button up itself
    s.Line.isDown = false;
    s.Scene->beginParallelTool();
    QCOMPARE(s.Scene->toolMode, 3);
    QCOMPARE(s.text.texts, QList<int>{4}); // no base text in between
    QVERIFY(s.parallel.isDown);
    s.Scene->cancelTool(true);
    QCOMPARE(s.text.texts, (QList<int>{4, 0}));
    QVERIFY(!s.parallel.isDown && !s.Line.isDown && !s.mark.isDown);
}

void tst_Tools::cancelInStateZero() {
    FlatScene s;
    s.Line.isDown = true; // not the scene's business while no tool is active
    s.Scene->cancelTool(true);
    QVERIFY(s.text.texts.isEmpty());
    QVERIFY(s.Line.isDown);
}

QTEST_MAIN(tst_Tools)
#include "tst_tools.moc"
