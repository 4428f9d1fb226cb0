// The construction tools as a state machine: picking, the line and parallel tools, switching and cancelling.
#include "cube_fixture.h"

#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"
#include "platform/toggle.h"

#include <QtTest>

namespace {
class TFakeToggle : public TToggle {
public:
    bool Down() const override { return IsDown; }
    void SetDown(bool down) override { IsDown = down; }
    bool IsDown = false;
};

const QString kSecondNotInSpace = QStringLiteral(
    "Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");
const QString kFirstNotInSpace = QStringLiteral(
    "Jeden z priesečníkov (ten prvý) bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");
const QString kPlaceNotInSpace =
    QStringLiteral("Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");

// A scene with a simple view: space (x, y, 0) is pixel (x, y); z shifts the image right and down.
struct TFlatScene {
    TFlatScene() : Picture(621, 469) {
        Scene = std::make_unique<t3dmain>(&Picture, std::vector<TToggle*>{&Line, &Parallel, &Mark}, &Text);
        Scene->AxisX = {1, 0};
        Scene->AxisY = {0, 1};
        Scene->AxisZ = {0.5, 0.25};
        Scene->Origin = {0, 0};
    }
    TPriamka* AddLine(T3DVektor a, T3DVektor b) { return Scene->Add(std::make_unique<TPriamka>(a, b, Scene.get())); }
    TBod* AddPoint(T3DVektor p) { return Scene->Add(std::make_unique<TBod>(p, Scene.get(), TBod::kSection)); }
    // The last line in the list (lines stand before segments and points).
    TPriamka* LastLine() const {
        TPriamka* last = nullptr;
        for (int i = 0; i < Scene->ObjectCount; ++i)
            if (auto* l = dynamic_cast<TPriamka*>(Scene->Objects[i].get()); l && !dynamic_cast<TUsecka*>(l))
                last = l;
        return last;
    }
    int LineCount() const {
        int n = 0;
        for (int i = 0; i < Scene->ObjectCount; ++i)
            if (dynamic_cast<TPriamka*>(Scene->Objects[i].get()) && !dynamic_cast<TUsecka*>(Scene->Objects[i].get()))
                ++n;
        return n;
    }

    TMemoryPicture Picture;
    TRecordingText Text;
    TFakeToggle Line, Parallel, Mark;
    std::unique_ptr<t3dmain> Scene;
};

bool SameDirection(T3DVektor a, T3DVektor b) {
    const T3DVektor c = Cross3(a, b);
    return Dot3(c, c) < 1e-12 * Dot3(a, a) * Dot3(b, b);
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
    TFlatScene s;
    s.AddPoint({100 + distance, 100, 0});
    s.Scene->BeginLineTool();
    s.Text.Clear();
    s.Scene->ToolClick(100, 100);
    QCOMPARE(s.Scene->ToolMode, picked ? 2 : 1);
    QCOMPARE(s.Text.Texts, picked ? QList<int>{3} : QList<int>{});
}

void tst_Tools::pointWinsTieWithCrossing() {
    TFlatScene s;
    s.AddLine({300, 100, 0}, {300, 400, 0});
    s.AddLine({100, 250, 0}, {500, 250, 0});
    s.AddPoint({300, 250, 0});
    s.Scene->BeginLineTool();
    QCOMPARE(s.Scene->IntersectionCount, 2);
    QCOMPARE(s.Scene->Intersections[0]->Screen.x, s.Scene->Intersections[1]->Screen.x);
    QCOMPARE(s.Scene->Intersections[0]->Screen.y, s.Scene->Intersections[1]->Screen.y);
    s.Scene->ToolClick(300, 250);
    QCOMPARE(s.Scene->ToolMode, 2);
    QVERIFY(dynamic_cast<TAkozePriesecnik*>(s.Scene->Intersections[s.Scene->PickedPlace].get()));
}

void tst_Tools::lineThroughTwoPlaces() {
    TFlatScene s;
    s.AddPoint({100, 100, 0});
    s.AddPoint({200, 150, 0});
    s.Scene->BeginLineTool();
    s.Scene->ToolClick(101, 99);
    s.Scene->ToolClick(400, 400); // picks nothing: the tool keeps its first place
    QCOMPARE(s.Scene->ToolMode, 2);
    s.Text.Clear();
    s.Scene->ToolClick(199, 151);
    QCOMPARE(s.LineCount(), 1);
    const TPriamka* line = s.LastLine();
    QCOMPARE(line->A.x, 200.0); // the second place is A
    QCOMPARE(line->B.x, 100.0);
    QCOMPARE(s.Scene->ToolMode, 1);
    QCOMPARE(s.Text.Texts.last(), 2);
    QVERIFY(s.Text.Messages.isEmpty());
}

void tst_Tools::lineSamePlaceTwice() {
    TFlatScene s;
    s.AddPoint({100, 100, 0});
    s.Scene->BeginLineTool();
    s.Text.Clear();
    s.Scene->ToolClick(100, 100);
    s.Scene->ToolClick(102, 101);
    QCOMPARE(s.LineCount(), 0);
    QCOMPARE(s.Scene->ToolMode, 1);
    QCOMPARE(s.Text.Texts, (QList<int>{3, 2}));
    QVERIFY(s.Text.Messages.isEmpty());
}

void tst_Tools::lineNewCrossingsPickable() {
    TFlatScene s;
    s.AddLine({300, 50, 0}, {300, 400, 0});
    s.AddPoint({100, 200, 0});
    s.AddPoint({500, 200, 0});
    s.Scene->BeginLineTool();
    s.Scene->ToolClick(100, 200);
    s.Scene->ToolClick(500, 200);
    QCOMPARE(s.LineCount(), 2);
    // The new horizontal line crosses the old vertical one at (300, 200): the very next click picks it.
    s.Scene->ToolClick(300, 200);
    QCOMPARE(s.Scene->ToolMode, 2);
    const TPriesecnik& place = *s.Scene->Intersections[s.Scene->PickedPlace];
    QVERIFY(!dynamic_cast<const TAkozePriesecnik*>(&place));
    QVERIFY(qAbs(place.Screen.x - 300) < 1e-9 && qAbs(place.Screen.y - 200) < 1e-9);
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
    TFlatScene s;
    // In the picture they cross at (400, 201.25); in space one lies at z = 0, the other at z = 5.
    s.AddLine({400, 100, 0}, {400, 300, 0});
    s.AddLine({300, 200, 5}, {500, 200, 5});
    s.AddPoint({100, 100, 0});
    s.Scene->BeginLineTool();
    const QPoint crossing(400, 201);
    const QPoint point(100, 100);
    const QPoint first = crossingFirst ? crossing : point;
    const QPoint second = crossingFirst ? point : crossing;
    s.Scene->ToolClick(first.x(), first.y());
    s.Scene->ToolClick(second.x(), second.y());
    QCOMPARE(s.Text.Messages, QStringList{message});
    QCOMPARE(s.LineCount(), 2);
    QCOMPARE(s.Scene->ToolMode, 1);
}

void tst_Tools::parallelBothOrders_data() {
    QTest::addColumn<bool>("placeFirst");
    QTest::newRow("place, then line") << true;
    QTest::newRow("line, then place") << false;
}

void tst_Tools::parallelBothOrders() {
    QFETCH(bool, placeFirst);
    TFlatScene s;
    TPriamka* line = s.AddLine({100, 300, 0}, {400, 400, 0});
    s.AddPoint({200, 100, 0});
    s.Scene->BeginParallelTool();
    s.Text.Clear();
    if (placeFirst) {
        s.Scene->ToolClick(200, 100);
        QCOMPARE(s.Scene->ToolMode, 4);
        s.Scene->ToolClick(250, 350);
    } else {
        s.Scene->ToolClick(250, 350); // near the line, away from every place: picks the line
        QCOMPARE(s.Scene->ToolMode, 5);
        s.Scene->ToolClick(200, 100);
    }
    QCOMPARE(s.Text.Texts, (QList<int>{placeFirst ? 5 : 6, 4, 4}));
    QCOMPARE(s.LineCount(), 2);
    const TPriamka* parallel = s.LastLine();
    QVERIFY(parallel != line);
    QCOMPARE(parallel->A.x, 200.0);
    QCOMPARE(parallel->A.y, 100.0);
    QVERIFY(SameDirection(Sub3(parallel->B, parallel->A), Sub3(line->B, line->A)));
    QCOMPARE(s.Scene->ToolMode, 3);
}

void tst_Tools::parallelPlaceOnLine() {
    TFlatScene s;
    s.AddLine({100, 300, 0}, {400, 300, 0});
    s.AddPoint({250, 300, 0});
    s.Scene->BeginParallelTool();
    s.Scene->ToolClick(250, 300); // the point
    s.Scene->ToolClick(350, 305); // the line
    QCOMPARE(s.LineCount(), 1);
    QVERIFY(s.Text.Messages.isEmpty());
    QCOMPARE(s.Scene->ToolMode, 3);
}

void tst_Tools::parallelSkewPlace() {
    TFlatScene s;
    s.AddLine({400, 100, 0}, {400, 300, 0});
    s.AddLine({300, 200, 5}, {500, 200, 5});
    s.Scene->BeginParallelTool();
    s.Scene->ToolClick(400, 201);
    QCOMPARE(s.Scene->ToolMode, 4);
    s.Scene->ToolClick(400, 120);
    QCOMPARE(s.Text.Messages, QStringList{kPlaceNotInSpace});
    QCOMPARE(s.LineCount(), 2);
    QCOMPARE(s.Scene->ToolMode, 3);
}

void tst_Tools::switchingTools() {
    TFlatScene s;
    s.AddPoint({100, 100, 0});
    s.Line.IsDown = true;
    s.Scene->BeginLineTool();
    s.Scene->ToolClick(100, 100);
    QCOMPARE(s.Scene->ToolMode, 2);
    s.Text.Clear();
    s.Parallel.IsDown = true; // the group pops the line button up itself
    s.Line.IsDown = false;
    s.Scene->BeginParallelTool();
    QCOMPARE(s.Scene->ToolMode, 3);
    QCOMPARE(s.Text.Texts, QList<int>{4}); // no base text in between
    QVERIFY(s.Parallel.IsDown);
    s.Scene->CancelTool(true);
    QCOMPARE(s.Text.Texts, (QList<int>{4, 0}));
    QVERIFY(!s.Parallel.IsDown && !s.Line.IsDown && !s.Mark.IsDown);
}

void tst_Tools::cancelInStateZero() {
    TFlatScene s;
    s.Line.IsDown = true; // not the scene's business while no tool is active
    s.Scene->CancelTool(true);
    QVERIFY(s.Text.Texts.isEmpty());
    QVERIFY(s.Line.IsDown);
}

QTEST_MAIN(tst_Tools)
#include "tst_tools.moc"
