// Checks the view: projection of the default view, rotation, zoom limits, shift, resize, and that changes end
// tools.
#include "cube_fixture.h"
#include "platform/toggle.h"

#include <QTimer>
#include <QtTest>
#include <cmath>

namespace {

constexpr double kEps = 1e-9;

class TFakeToggle : public TToggle {
  public:
    bool Down() const override { return IsDown; }
    void SetDown(bool down) override { IsDown = down; }
    bool IsDown = false;
};

// The default cube in a scene with three fake tool buttons.
struct TViewScene {
    explicit TViewScene(int width = 621, int height = 469) : Picture(width, height) {
        Scene = std::make_unique<t3dmain>(
            &Picture, std::vector<TToggle*>{&Buttons[0], &Buttons[1], &Buttons[2]}, &Text);
        Cube = std::make_unique<TKocka>(Scene.get(), Vektor3(-10, -10, -10), 20);
        Picture.Canvas().OnChange = [this] { ++Changes; };
    }
    std::array<T2DVektor, 3> Axes() const { return {Scene->AxisX, Scene->AxisY, Scene->AxisZ}; }
    TMemoryPicture Picture;
    TFakeToggle Buttons[3];
    TRecordingText Text;
    std::unique_ptr<t3dmain> Scene;
    std::unique_ptr<TKocka> Cube;
    int Changes = 0; // drawing operations on the visible picture
};

bool Near(T2DVektor a, T2DVektor b, double eps = kEps) {
    return qAbs(a.x - b.x) < eps && qAbs(a.y - b.y) < eps;
}

QByteArray Show(T2DVektor v) {
    return QStringLiteral("(%1, %2)").arg(v.x, 0, 'g', 17).arg(v.y, 0, 'g', 17).toLatin1();
}

const std::array<T2DVektor, 3> kDefaultAxes{T2DVektor{0, 7.28286}, T2DVektor{-8, -3}, T2DVektor{4.8, -5}};

enum class TViewChange { RotationTick, ZoomStep, ZoomTick, Pan, Reset, Centre, Resize };

} // namespace

Q_DECLARE_METATYPE(T3DVektor)
Q_DECLARE_METATYPE(T2DVektor)
Q_DECLARE_METATYPE(TViewChange)

class tst_View : public QObject {
    Q_OBJECT
  private slots:
    void defaultProjection_data();
    void defaultProjection();
    void rotation_data();
    void rotation();
    void fullTurn_data() { rotation_data(); }
    void fullTurn();
    void zoomLimits();
    void zoomAtLimit_data();
    void zoomAtLimit();
    void panToCentre_data();
    void panToCentre();
    void resize_data();
    void resize();
    void changeEndsLineTool_data();
    void changeEndsLineTool();
};

void tst_View::defaultProjection_data() {
    QTest::addColumn<T3DVektor>("p");
    QTest::addColumn<T2DVektor>("pixel");

    QTest::newRow("origin") << Vektor3(0, 0, 0) << Vektor2(310, 234);
    QTest::newRow("unit x") << Vektor3(1, 0, 0) << Vektor2(310, 241.28286);
    QTest::newRow("corner (-10,-10,-10)") << Vektor3(-10, -10, -10) << Vektor2(342, 241.1714);
    QTest::newRow("corner (10,10,10)") << Vektor3(10, 10, 10) << Vektor2(278, 226.8286);
}

void tst_View::defaultProjection() {
    QFETCH(T3DVektor, p);
    QFETCH(T2DVektor, pixel);

    TViewScene v;
    const T2DVektor actual = v.Scene->ToScreen(p);
    QVERIFY2(Near(actual, pixel), Show(actual));
}

// Turning the scene by the angle about a space axis, right-handed: the unit vector of axis "from" moves
// towards that of axis "to", and "to" moves away from "from"; the turning axis keeps its image.
void tst_View::rotation_data() {
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("about x") << 0 << 1 << 2;
    QTest::newRow("about y") << 1 << 2 << 0;
    QTest::newRow("about z") << 2 << 0 << 1;
}

void tst_View::rotation() {
    QFETCH(int, axis);
    QFETCH(int, from);
    QFETCH(int, to);

    TViewScene v;
    const auto before = v.Axes();
    v.Changes = 0;
    v.Scene->StartRotation(axis, +1);
    QVERIFY(v.Changes > 0); // the first step comes with the press
    v.Scene->StopRotation();
    QCOMPARE(v.Scene->RotationDir, 0);
    QVERIFY(!v.Scene->Timer);

    const double c = std::cos(v.Scene->RotationStep), s = std::sin(v.Scene->RotationStep);
    const auto turned = v.Axes();
    QVERIFY(Near(turned[axis], before[axis]));
    QVERIFY2(Near(turned[from], Add2(Scale2(before[from], c), Scale2(before[to], s))), Show(turned[from]));
    QVERIFY2(Near(turned[to], Sub2(Scale2(before[to], c), Scale2(before[from], s))), Show(turned[to]));

    v.Scene->StartRotation(axis, -1);
    v.Scene->StopRotation();
    const auto back = v.Axes();
    for (int k = 0; k < 3; ++k)
        QVERIFY2(Near(back[k], before[k]), Show(back[k]));
    QCOMPARE(v.Scene->ZoomLevel, 0);
}

void tst_View::fullTurn() {
    QFETCH(int, axis);

    TViewScene v;
    v.Scene->StartRotation(axis, -1);
    for (int tick = 1; tick < 45; ++tick)
        v.Scene->RotationTick();
    const auto half = v.Axes();
    for (int tick = 45; tick < 90; ++tick)
        v.Scene->RotationTick();
    v.Scene->StopRotation();

    // Half a turn reverses the two turning axes; the whole turn gives all three back.
    const auto full = v.Axes();
    for (int k = 0; k < 3; ++k) {
        QVERIFY2(Near(half[k], k == axis ? kDefaultAxes[k] : Scale2(kDefaultAxes[k], -1)), Show(half[k]));
        QVERIFY2(Near(full[k], kDefaultAxes[k]), Show(full[k]));
    }
}

void tst_View::zoomLimits() {
    TViewScene v;
    t3dmain& s = *v.Scene;
    s.StartZoom(+1);
    int steps = 1;
    for (int tick = 0; tick < 15; ++tick) {
        const int level = s.ZoomLevel;
        s.ZoomTick();
        steps += s.ZoomLevel != level;
        // Only a tick that stepped enables the timer again.
        QCOMPARE(s.Timer->isActive(), s.ZoomLevel != level);
    }
    QCOMPARE(steps, 10);
    QCOMPARE(s.ZoomLevel, 10);
    for (int k = 0; k < 3; ++k)
        QVERIFY(Near(v.Axes()[k], Scale2(kDefaultAxes[k], std::pow(1.1, 10))));
    QVERIFY(qAbs(std::pow(1.1, 10) - 2.5937) < 1e-4);
    s.StopZoom();
    QVERIFY(!s.Timer);
    QCOMPARE(s.ZoomDir, 0);

    s.StartZoom(-1);
    steps = 1;
    for (int tick = 0; tick < 25; ++tick) {
        const int level = s.ZoomLevel;
        s.ZoomTick();
        steps += s.ZoomLevel != level;
    }
    s.StopZoom();
    QCOMPARE(steps, 20);
    QCOMPARE(s.ZoomLevel, -10);
    for (int k = 0; k < 3; ++k)
        QVERIFY(Near(v.Axes()[k], Scale2(kDefaultAxes[k], std::pow(1.1, -10))));

    s.ResetAxes();
    QCOMPARE(s.ZoomLevel, 0);
}

void tst_View::zoomAtLimit_data() {
    QTest::addColumn<int>("direction");

    QTest::newRow("in") << +1;
    QTest::newRow("out") << -1;
}

void tst_View::zoomAtLimit() {
    QFETCH(int, direction);

    TViewScene v;
    t3dmain& s = *v.Scene;
    for (int k = 0; k < 10; ++k)
        s.ZoomStep(direction);
    QCOMPARE(s.ZoomLevel, 10 * direction);
    const auto axes = v.Axes();
    s.BeginLineTool();
    QCOMPARE(s.ToolMode, 1);
    v.Buttons[0].IsDown = true;
    v.Text.Clear();
    v.Changes = 0;

    s.StartZoom(direction);
    s.ZoomTick();
    QVERIFY(!s.Timer->isActive());
    s.StopZoom();
    QCOMPARE(v.Changes, 0);
    QCOMPARE(s.ToolMode, 1);
    QVERIFY(s.IntersectionsValid);
    QVERIFY(v.Buttons[0].IsDown);
    QVERIFY(v.Text.Texts.isEmpty());
    QCOMPARE(s.ZoomLevel, 10 * direction);
    for (int k = 0; k < 3; ++k)
        QVERIFY(v.Axes()[k].x == axes[k].x && v.Axes()[k].y == axes[k].y);
}

void tst_View::panToCentre_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<T2DVektor>("origin");

    QTest::newRow("even MaxX and MaxY") << 621 << 469 << QPoint(310, 234) << Vektor2(310, 234);
    QTest::newRow("odd MaxX") << 622 << 469 << QPoint(310, 234) << Vektor2(310.5, 234);
    QTest::newRow("odd MaxY") << 621 << 470 << QPoint(310, 234) << Vektor2(310, 234.5);
    QTest::newRow("off centre") << 621 << 469 << QPoint(300, 250) << Vektor2(320, 218);
}

void tst_View::panToCentre() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPoint, click);
    QFETCH(T2DVektor, origin);

    TViewScene v(width, height);
    QVERIFY(v.Scene->Origin.x == 310 && v.Scene->Origin.y == 234); // integer halves, truncated
    const T3DVektor clicked{1.5, -2, 3};
    const T2DVektor before = v.Scene->ToScreen(clicked);
    v.Changes = 0;

    v.Scene->PanTo(click.x(), click.y());
    QVERIFY2(v.Scene->Origin.x == origin.x && v.Scene->Origin.y == origin.y, Show(v.Scene->Origin));
    QVERIFY(v.Changes > 0);
    // Shifting moves every point alike.
    const T2DVektor after = v.Scene->ToScreen(clicked);
    QVERIFY(Near(Sub2(after, before), Sub2(origin, Vektor2(310, 234))));
}

void tst_View::resize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<T2DVektor>("shift");

    QTest::newRow("wider by 100") << 721 << 469 << Vektor2(50, 0);
    QTest::newRow("wider by 1") << 622 << 469 << Vektor2(0.5, 0);
    QTest::newRow("narrower by 1") << 620 << 469 << Vektor2(-0.5, 0);
    QTest::newRow("taller by 3, narrower by 20") << 601 << 472 << Vektor2(-10, 1.5);
}

void tst_View::resize() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(T2DVektor, shift);

    TViewScene v;
    const T2DVektor before = v.Scene->Origin;
    v.Picture.SetControlSize(width, height);
    v.Changes = 0;
    v.Scene->ResizeView();

    QCOMPARE(v.Scene->MaxX, width - 1);
    QCOMPARE(v.Scene->MaxY, height - 1);
    QCOMPARE(v.Picture.Image().size(), QSize(width, height));
    QCOMPARE(v.Scene->BackBuffer->Image.size(), QSize(width, height));
    const T2DVektor moved = Sub2(v.Scene->Origin, before);
    QVERIFY2(moved.x == shift.x && moved.y == shift.y, Show(moved));
    QVERIFY(v.Changes > 0);
    // The new picture is drawn whole: its bottom-right pixel is background, not left over.
    QCOMPARE(v.Picture.Image().pixel(width - 1, height - 1), qRgb(255, 255, 255));
}

void tst_View::changeEndsLineTool_data() {
    QTest::addColumn<TViewChange>("change");

    QTest::newRow("rotation tick") << TViewChange::RotationTick;
    QTest::newRow("zoom step") << TViewChange::ZoomStep;
    QTest::newRow("zoom tick") << TViewChange::ZoomTick;
    QTest::newRow("shift") << TViewChange::Pan;
    QTest::newRow("reset") << TViewChange::Reset;
    QTest::newRow("centre") << TViewChange::Centre;
    QTest::newRow("resize") << TViewChange::Resize;
}

void tst_View::changeEndsLineTool() {
    QFETCH(TViewChange, change);

    TViewScene v;
    t3dmain& s = *v.Scene;
    v.Buttons[0].IsDown = true;
    s.BeginLineTool();
    const T2DVektor corner = s.ToScreen(Vektor3(10, 10, 10));
    s.ToolClick(std::lround(corner.x), std::lround(corner.y));
    QCOMPARE(s.ToolMode, 2);
    v.Text.Clear();

    switch (change) {
    case TViewChange::RotationTick:
        s.RotationAxis = 1;
        s.RotationDir = 1;
        s.RotationTick();
        break;
    case TViewChange::ZoomStep:
        s.ZoomStep(-1);
        break;
    case TViewChange::ZoomTick:
        s.ZoomDir = 1;
        s.ZoomTick();
        break;
    case TViewChange::Pan:
        s.PanTo(100, 200);
        break;
    case TViewChange::Reset:
        s.ResetAxes();
        break;
    case TViewChange::Centre:
        s.CenterOrigin();
        break;
    case TViewChange::Resize:
        v.Picture.SetControlSize(700, 500);
        s.ResizeView();
        break;
    }
    QCOMPARE(s.ToolMode, 0);
    QVERIFY(!s.IntersectionsValid);
    for (const TFakeToggle& b : v.Buttons)
        QVERIFY(!b.IsDown);
    QCOMPARE(v.Text.Texts, QList<int>{0});
}

QTEST_MAIN(tst_View)
#include "tst_view.moc"
