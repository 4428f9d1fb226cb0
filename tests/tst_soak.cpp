// Soak: the real main window under a seeded random stream of user actions, its invariants checked after each.
#include "watchdog.h"
#include "window_fixture.h"

#include "cube/kocka.h"
#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "geometry/priesecnik.h"
#include "instructions/text_okno.h"
#include "platform/picture_control.h"
#include "platform/speed_button.h"
#include "scene/t3dmain.h"
#include "settings/moznosti.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <deque>
#include <random>

namespace {
// The same stream in the normal and the sanitizer build: it is fast enough under the sanitizers too.
constexpr int kSeeds = 8;
constexpr int kActionsPerSeed = 3000;
constexpr size_t kTrailLength = 12; // actions printed before a failing one
constexpr std::chrono::seconds kHangLimit{120};

enum class TStage { Entering, TaskSet, Complete };

const char* StageName(TStage s) {
    switch (s) {
    case TStage::Entering:
        return "points being entered";
    case TStage::TaskSet:
        return "task set";
    case TStage::Complete:
        return "section complete";
    }
    return "?";
}

// Qt's warnings during the stream (a painter without a device, an image out of memory) are faults too, except
// the offscreen platform's note on every raise() of the instruction window.
QStringList Warnings;
QtMessageHandler PreviousHandler = nullptr;

void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support raise()"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        Warnings.append(text);
    PreviousHandler(type, context, text);
}

bool Finite(T2DVektor v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(T3DVektor v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// How far each stream got; a stream that never sets a task or completes a section tests little.
struct TReach {
    int tasks = 0;     // actions after which a task was newly set
    int completed = 0; // actions after which a section was newly complete
    int byMarking = 0; // ...of them by a click on the picture
    int newCubes = 0;
};

class TSoak {
  public:
    TSoak(TWindowFixture& window, uint64_t seed) : W(window), F(*window.Form), Rng(seed) {}

    // Performs one random action and returns what it was.
    QString Act();
    // The first broken invariant after the latest action, or an empty string.
    QString Check();

    TReach Reach;

  private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng); }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    // Draws in a fixed order, so that a seed replays alike in every build (argument order is unspecified).
    QPoint Offset(int r) {
        const int x = Uniform(-r, r);
        const int y = Uniform(-r, r);
        return {x, y};
    }
    QPoint AnyPixel() {
        const int x = Uniform(0, F.Image1->width() - 1);
        const int y = Uniform(0, F.Image1->height() - 1);
        return {x, y};
    }

    QPoint Jitter(QPoint p);
    QPoint InPicture(QPoint p) const;
    QString Click(QPoint p, Qt::MouseButton button, const QString& what);
    QString ClickButton(QAbstractButton* b, const QString& name);
    QString ClickNearVertex();
    QString ClickNearEdge();
    QString ClickNearPoint();
    QString ClickNearCrossing();
    QString Hold();
    QString Resize();
    QString Options();

    QString CheckRecord() const;
    QString CheckScene() const;
    QString CheckControls(TStage stage) const;

    TWindowFixture& W;
    TForm1& F;
    std::mt19937_64 Rng;
    bool Completed = false; // DisableTools is due: the section was complete after a solver call or a mark
    bool WasTaskSet = false;
    bool PictureClick = false; // the latest action was a click on the picture
    int MarkingLeft = 0;       // clicks left in a run of marks on known section points
    QString DialogFault;
};

QPoint TSoak::Jitter(QPoint p) {
    const int r = Chance(60) ? 3 : Chance(75) ? 12 : 18;
    return p + Offset(r);
}

// A real click cannot land outside the picture.
QPoint TSoak::InPicture(QPoint p) const {
    return QPoint(std::clamp(p.x(), 0, F.Image1->width() - 1), std::clamp(p.y(), 0, F.Image1->height() - 1));
}

QString TSoak::Click(QPoint p, Qt::MouseButton button, const QString& what) {
    p = InPicture(p);
    W.ClickPicture(p, button);
    PictureClick = true;
    const char* name = button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
    return QStringLiteral("%1 click at (%2, %3) %4").arg(QLatin1String(name)).arg(p.x()).arg(p.y()).arg(what);
}

QString TSoak::ClickButton(QAbstractButton* b, const QString& name) {
    const bool enabled = b->isEnabled();
    QTest::mouseClick(b, Qt::LeftButton);
    if (b == F.ButtonZmaz) { // always enabled: a fresh cube, maybe with an automatic task
        ++Reach.newCubes;
        Completed = false;
        WasTaskSet = false;
    }
    return QStringLiteral("click %1%2").arg(name, enabled ? QString() : QStringLiteral(" (disabled)"));
}

QString TSoak::ClickNearVertex() {
    const int v = Uniform(0, 7);
    return Click(Jitter(W.PixelOf(F.Kocka->Vertices[v])), Qt::LeftButton,
                 QStringLiteral("near vertex %1").arg(v));
}

QString TSoak::ClickNearEdge() {
    const int e = Uniform(0, 11);
    const double f = std::uniform_real_distribution<double>(0, 1)(Rng);
    const TUsecka& edge = *F.Kocka->Edges[e];
    return Click(Jitter(W.PixelOf(Add3(edge.A, Scale3(Sub3(edge.B, edge.A), f)))), Qt::LeftButton,
                 QStringLiteral("near edge %1 at %2").arg(e).arg(f, 0, 'f', 3));
}

QString TSoak::ClickNearPoint() {
    std::vector<const TBod*> points;
    for (int i = 0; i < F.Main3D->ObjectCount; ++i)
        if (auto* p = dynamic_cast<const TBod*>(F.Main3D->Objects[i].get()))
            points.push_back(p);
    if (points.empty())
        return ClickNearVertex();
    const int k = Uniform(0, int(points.size()) - 1);
    return Click(Jitter(W.PixelOf(points[k]->Pos)), Qt::LeftButton, QStringLiteral("near point %1").arg(k));
}

// A crossing of two drawn lines, found the way the scene finds its places.
QString TSoak::ClickNearCrossing() {
    std::vector<TPriamka*> lines;
    for (int i = 0; i < F.Main3D->ObjectCount; ++i)
        if (auto* l = dynamic_cast<TPriamka*>(F.Main3D->Objects[i].get()))
            lines.push_back(l);
    for (int attempt = 0; attempt < 10 && lines.size() >= 2; ++attempt) {
        const int i = Uniform(0, int(lines.size()) - 1);
        const int j = Uniform(0, int(lines.size()) - 1);
        if (i == j)
            continue;
        const TPriesecnik crossing(lines[i], lines[j]);
        if (!crossing.InImage)
            continue;
        const QPoint p(int(std::lround(crossing.Screen.x)), int(std::lround(crossing.Screen.y)));
        return Click(Chance(70) ? p : Jitter(p), Qt::LeftButton,
                     QStringLiteral("near crossing %1 x %2").arg(i).arg(j));
    }
    return ClickNearEdge();
}

// A rotate or zoom button held down for some timer ticks, then released.
QString TSoak::Hold() {
    const std::array<QPushButton*, 8> buttons{F.BitBtnrotx1, F.BitBtnrotx2, F.BitBtnroty1, F.BitBtnroty2,
                                              F.BitBtnrotz1, F.BitBtnrotz2, F.BitBtnplus,  F.BitBtnminus};
    const char* names[] = {"x1", "x2", "y1", "y2", "z1", "z2", "+", "-"};
    const int k = Uniform(0, 7);
    const bool zoom = k >= 6;
    const int ticks = Uniform(0, zoom ? 12 : 8);
    QTest::mousePress(buttons[k], Qt::LeftButton);
    for (int t = 0; t < ticks; ++t) {
        // Either the timer's own signal, as the event loop would deliver it, or the tick called directly.
        QTimer* timer = F.Main3D->Timer.get();
        if (timer && Chance(50))
            QMetaObject::invokeMethod(timer, "timeout");
        else if (zoom)
            F.Main3D->ZoomTick();
        else
            F.Main3D->RotationTick();
    }
    QTest::mouseRelease(buttons[k], Qt::LeftButton);
    return QStringLiteral("hold %1 for %2 ticks").arg(QLatin1String(names[k])).arg(ticks);
}

QString TSoak::Resize() {
    const QSize min = F.minimumSize();
    const int w = Chance(10) ? min.width() : Chance(10) ? 1920 : Uniform(min.width(), 1920);
    const int h = Chance(10) ? min.height() : Chance(10) ? 1080 : Uniform(min.height(), 1080);
    F.resize(w, h);
    QApplication::processEvents();
    return QStringLiteral("resize to %1 x %2").arg(w).arg(h);
}

// The options dialog: some boxes changed, then OK, "Zrušiť" or the frame's close button.
QString TSoak::Options() {
    const uint8_t kinds = F.Settings->TaskKinds;
    const uint8_t autoTask = F.Settings->AutoTask;
    const int text = F.FormText->CurrentText;
    int answer = -1;
    uint8_t shownKinds = 0;
    bool shownAuto = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TformSettings*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const std::array<QCheckBox*, 5> boxes{dialog->CheckBoxlahke, dialog->CheckBoxrovnobezky,
                                              dialog->CheckBoxpredlz, dialog->CheckBoxbrutal,
                                              dialog->CheckBoxauto};
        for (QCheckBox* box : boxes)
            if (Chance(30))
                box->click();
        for (int k = 0; k < 4; ++k)
            if (boxes[k]->isChecked())
                shownKinds |= uint8_t(1u << k);
        shownAuto = boxes[4]->isChecked();
        answer = Uniform(0, 9) < 5 ? 0 : Chance(80) ? 1 : 2;
        if (answer == 0)
            QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        else if (answer == 1)
            QTest::mouseClick(dialog->Button2, Qt::LeftButton);
        else
            dialog->close();
    });
    F.Monosti1->trigger();
    const char* how[] = {"OK", "cancel", "close"};
    const QString what = QStringLiteral("options dialog, %1").arg(answer < 0 ? "never shown" : how[answer]);
    if (answer < 0)
        DialogFault = QStringLiteral("the options dialog was not shown");
    else if (answer == 0 && (F.Settings->TaskKinds != shownKinds || F.Settings->AutoTaskOn() != shownAuto))
        DialogFault = QStringLiteral("OK did not store the dialog's boxes");
    else if (answer != 0 && (F.Settings->TaskKinds != kinds || F.Settings->AutoTask != autoTask))
        DialogFault = QStringLiteral("closing without OK changed the settings");
    else if (F.FormText->CurrentText != text)
        DialogFault = QStringLiteral("the instruction text %1 did not come back (now %2)")
                          .arg(text)
                          .arg(F.FormText->CurrentText);
    return what;
}

QString TSoak::Act() {
    DialogFault.clear();
    PictureClick = false;
    // Now and then a user who knows the answer marks known section points one after another, so that
    // marking, not only the solver, completes sections.
    if (MarkingLeft > 0) {
        --MarkingLeft;
        const TKocka& k = *F.Kocka;
        const int i = Uniform(0, std::max(k.SectionCount - 1, 0));
        const QPoint p = W.PixelOf(k.SectionCount > 0 ? k.SectionPos[i] : k.Vertices[0]);
        return Click(p + Offset(2), Qt::LeftButton, QStringLiteral("marking section point %1").arg(i));
    }
    if (Chance(3)) {
        MarkingLeft = Uniform(3, 10);
        if (!F.SpeedButtonOznac->Down())
            return ClickButton(F.SpeedButtonOznac, QStringLiteral("Označ rez, to mark"));
    }
    const int r = Uniform(0, 99);
    // Picture clicks drive entry, tools and marking, so they make up most of the stream.
    if (r < 12)
        return ClickNearVertex();
    if (r < 24)
        return ClickNearEdge();
    if (r < 36)
        return ClickNearPoint();
    if (r < 46)
        return ClickNearCrossing();
    if (r < 51)
        return Click(AnyPixel(), Qt::LeftButton, QStringLiteral("anywhere"));
    if (r < 54) {
        // Mostly near the centre, so that the cube stays in sight.
        const QPoint centre(F.Image1->width() / 2, F.Image1->height() / 2);
        const int reach = Chance(80) ? 60 : 600;
        return Click(centre + Offset(reach), Qt::RightButton, {});
    }
    if (r < 55)
        return Click(AnyPixel(), Qt::MiddleButton, {});
    if (r < 65) {
        const int k = Uniform(0, 2);
        const std::array<TSpeedButton*, 3> tools{F.SpeedButtonpr, F.SpeedButtonrovn, F.SpeedButtonOznac};
        return ClickButton(tools[k], tools[k]->text());
    }
    if (r < 70)
        return Hold();
    if (r < 73) {
        const std::array<QAbstractButton*, 16> all{
            F.BitBtnrotx1,    F.BitBtnrotx2,      F.BitBtnroty1,     F.BitBtnroty2,
            F.BitBtnrotz1,    F.BitBtnrotz2,      F.BitBtnplus,      F.BitBtnminus,
            F.Buttonnorm,     F.SpeedButtonpr,    F.SpeedButtonrovn, F.SpeedButtonOznac,
            F.TestKrokButton, F.BitBtnurobvsetko, F.ButtonZmaz,      F.BitBtnGener};
        const int k = Uniform(0, int(all.size()) - 1);
        return ClickButton(all[k], QStringLiteral("button %1 \"%2\"").arg(k).arg(all[k]->text()));
    }
    if (r < 75)
        return ClickButton(F.Buttonnorm, QStringLiteral("NORM"));
    if (r < 77)
        return Resize();
    if (r < 79)
        return ClickButton(F.ButtonZmaz, QStringLiteral("Nová kocka"));
    if (r < 83)
        return ClickButton(F.BitBtnGener, QStringLiteral("Zadanie"));
    if (r < 90)
        return ClickButton(F.TestKrokButton, QStringLiteral("Poraď"));
    if (r < 93)
        return ClickButton(F.BitBtnurobvsetko, QStringLiteral("Urob celý"));
    if (r < 95)
        return Options();
    QTest::mouseClick(F.FormText->Button1, Qt::LeftButton);
    return QStringLiteral("instruction window button");
}

QString TSoak::CheckRecord() const {
    const TKocka& k = *F.Kocka;
    if (k.GivenCount < 0 || k.GivenCount > 3)
        return QStringLiteral("%1 given points").arg(k.GivenCount);
    if (k.SectionCount < k.GivenCount || k.SectionCount > TKocka::kMaxSection)
        return QStringLiteral("%1 section points").arg(k.SectionCount);
    for (int i = 0; i < TKocka::kMaxSection; ++i)
        for (int j = 0; j < TKocka::kMaxSection; ++j)
            if (k.Joined[i][j] != k.Joined[j][i])
                return QStringLiteral("Joined[%1][%2] differs from Joined[%2][%1]").arg(i).arg(j);
    for (int i = 0; i < k.SectionCount; ++i)
        if (!Finite(k.SectionPos[i]))
            return QStringLiteral("section point %1 is not finite").arg(i);
    return {};
}

QString TSoak::CheckScene() const {
    const t3dmain& s = *F.Main3D;
    if (s.ObjectCount < 0 || s.ObjectCount > int(s.Objects.size()))
        return QStringLiteral("ObjectCount %1 with capacity %2").arg(s.ObjectCount).arg(s.Objects.size());
    int previousRank = 0;
    for (int i = 0; i < s.ObjectCount; ++i) {
        const T3DObject* o = s.Objects[i].get();
        if (!o)
            return QStringLiteral("object %1 is empty").arg(i);
        int rank = 0;
        if (auto* p = dynamic_cast<const TBod*>(o)) {
            rank = 2;
            if (!Finite(p->Pos) || !Finite(p->Screen))
                return QStringLiteral("point %1 is not finite").arg(i);
        } else if (auto* l = dynamic_cast<const TPriamka*>(o)) {
            rank = dynamic_cast<const TUsecka*>(o) ? 1 : 0;
            if (!Finite(l->A) || !Finite(l->B) || !Finite(l->ScreenA) || !Finite(l->ScreenB))
                return QStringLiteral("line %1 is not finite").arg(i);
        }
        if (rank < previousRank)
            return QStringLiteral("drawing order broken at object %1").arg(i);
        previousRank = rank;
    }
    if (!Finite(s.AxisX) || !Finite(s.AxisY) || !Finite(s.AxisZ) || !Finite(s.Origin))
        return QStringLiteral("the view is not finite");
    if (s.Timer || s.RotationDir != 0 || s.ZoomDir != 0)
        return QStringLiteral("rotation or zoom still runs after its button was released");
    if (std::abs(s.ZoomLevel) > s.ZoomLimit)
        return QStringLiteral("zoom level %1").arg(s.ZoomLevel);
    if (s.MaxX != F.Image1->width() - 1 || s.MaxY != F.Image1->height() - 1)
        return QStringLiteral("the scene is %1 x %2, the picture %3 x %4")
            .arg(s.MaxX + 1)
            .arg(s.MaxY + 1)
            .arg(F.Image1->width())
            .arg(F.Image1->height());
    return {};
}

QString TSoak::CheckControls(TStage stage) const {
    const bool taskSet = stage == TStage::TaskSet;
    const std::array<std::pair<const QWidget*, bool>, 16> expected{{
        {F.SpeedButtonpr, taskSet},
        {F.SpeedButtonrovn, taskSet},
        {F.SpeedButtonOznac, taskSet},
        {F.TestKrokButton, taskSet},
        {F.BitBtnurobvsetko, taskSet},
        {F.BitBtnGener, stage == TStage::Entering},
        {F.ButtonZmaz, true},
        {F.BitBtnrotx1, true},
        {F.BitBtnrotx2, true},
        {F.BitBtnroty1, true},
        {F.BitBtnroty2, true},
        {F.BitBtnrotz1, true},
        {F.BitBtnrotz2, true},
        {F.BitBtnplus, true},
        {F.BitBtnminus, true},
        {F.Buttonnorm, true},
    }};
    for (const auto& [widget, enabled] : expected)
        if (widget->isEnabled() != enabled)
            return QStringLiteral("in stage \"%1\" \"%2\" is %3")
                .arg(QLatin1String(StageName(stage)), static_cast<const QAbstractButton*>(widget)->text(),
                     QLatin1String(enabled ? "disabled" : "enabled"));
    if (!F.Monosti1->isEnabled())
        return QStringLiteral("the menu \"Možnosti\" is disabled");

    // The button that is down names the active tool; outside "task set" no tool is active.
    const int mode = F.Main3D->ToolMode;
    if (mode < 0 || mode > 7 || (mode != 0 && !taskSet))
        return QStringLiteral("tool mode %1 in stage \"%2\"").arg(mode).arg(QLatin1String(StageName(stage)));
    const std::array<bool, 3> down{mode == 1 || mode == 2, mode >= 3 && mode <= 5, mode >= 6};
    const std::array<const TSpeedButton*, 3> tools{F.SpeedButtonpr, F.SpeedButtonrovn, F.SpeedButtonOznac};
    for (int k = 0; k < 3; ++k)
        if (tools[k]->Down() != down[k])
            return QStringLiteral("\"%1\" is %2 in tool mode %3")
                .arg(tools[k]->text(), QLatin1String(tools[k]->Down() ? "down" : "up"))
                .arg(mode);
    if (F.FormText->CurrentText < 0 || F.FormText->CurrentText > 9 || F.FormText->Mode < 0 ||
        F.FormText->Mode > 3)
        return QStringLiteral("instruction window in text %1, mode %2")
            .arg(F.FormText->CurrentText)
            .arg(F.FormText->Mode);
    return {};
}

QString TSoak::Check() {
    if (!Warnings.isEmpty())
        return QStringLiteral("Qt warning: ") + Warnings.join(QStringLiteral("; "));
    if (!W.Errors.isEmpty())
        return QStringLiteral("error box: ") + W.Errors.join(QStringLiteral("; "));
    if (!DialogFault.isEmpty())
        return DialogFault;
    if (!F.Kocka || !F.Main3D)
        return QStringLiteral("no cube or no scene");
    const TKocka& k = *F.Kocka;

    // The stage as the window derives it: a new cube starts entry; the solver and the marking disable the
    // tools whenever the section is complete at their end, and nothing but a new cube enables them again.
    if (!k.HasThreePoints())
        Completed = false;
    const bool taskSet = k.HasThreePoints();
    if (taskSet && !WasTaskSet)
        ++Reach.tasks;
    WasTaskSet = taskSet;
    if (taskSet && !Completed && k.SectionComplete()) {
        Completed = true;
        ++Reach.completed;
        Reach.byMarking += PictureClick;
    }
    const TStage stage = !taskSet ? TStage::Entering : Completed ? TStage::Complete : TStage::TaskSet;

    for (const QString& fault : {CheckRecord(), CheckScene(), CheckControls(stage)})
        if (!fault.isEmpty())
            return fault;
    return {};
}
} // namespace

class tst_Soak : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { PreviousHandler = qInstallMessageHandler(CollectWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(PreviousHandler); }
    void soak_data();
    void soak();
};

void tst_Soak::soak_data() {
    QTest::addColumn<int>("seed");
    for (int seed = 1; seed <= kSeeds; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Replay a failing seed alone with: tst_soak soak:"seed N"
void tst_Soak::soak() {
    QFETCH(int, seed);
    Warnings.clear();
    // Half the seeds start with the automatic task on, so that new cubes come with tasks from the start.
    TWindowFixture w(seed % 2 ? QByteArray() : QByteArray("\x0f\x01", 2), true, uint64_t(seed));
    TSoak soak(w, uint64_t(seed));
    TWatchdog watchdog(kHangLimit);
    std::deque<QString> trail;
    QString fault = soak.Check();
    for (int i = 1; i <= kActionsPerSeed && fault.isEmpty(); ++i) {
        watchdog.Progress(QStringLiteral("seed %1, action %2 (replay: tst_soak soak:\"seed %1\")")
                              .arg(seed)
                              .arg(i)
                              .toStdString());
        trail.push_back(QStringLiteral("%1: %2").arg(i).arg(soak.Act()));
        if (trail.size() > kTrailLength)
            trail.pop_front();
        QApplication::processEvents();
        fault = soak.Check();
        if (!fault.isEmpty())
            fault = QStringLiteral(
                        "seed %1, action %2: %3\nlast actions:\n  %4\nreplay: tst_soak soak:\"seed %1\"")
                        .arg(seed)
                        .arg(i)
                        .arg(fault)
                        .arg(QStringList(trail.begin(), trail.end()).join(QStringLiteral("\n  ")));
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    qInfo("seed %d: %d actions, %d new cubes, %d tasks set, %d sections completed (%d by marking)", seed,
          kActionsPerSeed, soak.Reach.newCubes, soak.Reach.tasks, soak.Reach.completed, soak.Reach.byMarking);
    // A stream that never gets this far checks only the first stage.
    QVERIFY2(soak.Reach.tasks > 0 && soak.Reach.completed > 0, "the stream never completed a section");
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
