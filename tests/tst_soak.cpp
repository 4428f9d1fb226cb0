// Soak: the real main window under a seeded random stream of user actions, its invariants checked after each.
#include "watchdog.h"
#include "window_fixture.h"

#include "cube/cube.h"
#include "geometry/point.h"
#include "geometry/line.h"
#include "geometry/crossing.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "platform/tool_toggle_button.h"
#include "scene/scene.h"
#include "settings/options_dialog.h"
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

enum class Stage { Entering, TaskSet, Complete };

const char* stageName(Stage s) {
    switch (s) {
    case Stage::Entering:
        return "points being entered";
    case Stage::TaskSet:
        return "task set";
    case Stage::Complete:
        return "section complete";
    }
    return "?";
}

// Qt's warnings during the stream (a painter without a device, an image out of memory) are faults too, except
// the offscreen platform's note on every raise() of the instruction window.
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support raise()"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(text);
    previousHandler(type, context, text);
}

bool finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// How far each stream got; a stream that never sets a task or completes a section tests little.
struct Reach {
    int tasks = 0;     // actions after which a task was newly set
    int completed = 0; // actions after which a section was newly complete
    int byMarking = 0; // ...of them by a click on the picture
    int newCubes = 0;
};

class Soak {
  public:
    Soak(WindowFixture& window, uint64_t seed) : W(window), F(*window.form), rng(seed) {}

    // Performs one random action and returns what it was.
    QString act();
    // The first broken invariant after the latest action, or an empty string.
    QString check();

    Reach Reach;

  private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(int percent) { return uniform(0, 99) < percent; }
    // Draws in a fixed order, so that a seed replays alike in every build (argument order is unspecified).
    QPoint offset(int r) {
        const int x = uniform(-r, r);
        const int y = uniform(-r, r);
        return {x, y};
    }
    QPoint anyPixel() {
        const int x = uniform(0, F.picture->width() - 1);
        const int y = uniform(0, F.picture->height() - 1);
        return {x, y};
    }

    QPoint jitter(QPoint p);
    QPoint inPicture(QPoint p) const;
    QString click(QPoint p, Qt::MouseButton button, const QString& what);
    QString clickButton(QAbstractButton* b, const QString& name);
    QString clickNearVertex();
    QString clickNearEdge();
    QString clickNearPoint();
    QString clickNearCrossing();
    QString hold();
    QString Resize();
    QString options();

    QString checkRecord() const;
    QString checkScene() const;
    QString checkControls(Stage stage) const;

    WindowFixture& W;
    MainWindow& F;
    std::mt19937_64 rng;
    bool completed = false; // DisableTools is due: the section was complete after a solver call or a mark
    bool wasTaskSet = false;
    bool pictureClick = false; // the latest action was a click on the picture
    int markingLeft = 0;       // clicks left in a run of marks on known section points
    QString dialogFault;
};

QPoint Soak::jitter(QPoint p) {
    const int r = chance(60) ? 3 : chance(75) ? 12 : 18;
    return p + offset(r);
}

// A real click cannot land outside the picture.
QPoint Soak::inPicture(QPoint p) const {
    return QPoint(std::clamp(p.x(), 0, F.picture->width() - 1), std::clamp(p.y(), 0, F.picture->height() - 1));
}

QString Soak::click(QPoint p, Qt::MouseButton button, const QString& what) {
    p = inPicture(p);
    W.clickPicture(p, button);
    pictureClick = true;
    const char* name = button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
    return QStringLiteral("%1 click at (%2, %3) %4").arg(QLatin1String(name)).arg(p.x()).arg(p.y()).arg(what);
}

QString Soak::clickButton(QAbstractButton* b, const QString& name) {
    const bool enabled = b->isEnabled();
    QTest::mouseClick(b, Qt::LeftButton);
    if (b == F.newCubeButton) { // always enabled: a fresh cube, maybe with an automatic task
        ++Reach.newCubes;
        completed = false;
        wasTaskSet = false;
    }
    return QStringLiteral("click %1%2").arg(name, enabled ? QString() : QStringLiteral(" (disabled)"));
}

QString Soak::clickNearVertex() {
    const int v = uniform(0, 7);
    return click(jitter(W.pixelOf(F.cube->vertices[v])), Qt::LeftButton,
                 QStringLiteral("near vertex %1").arg(v));
}

QString Soak::clickNearEdge() {
    const int e = uniform(0, 11);
    const double f = std::uniform_real_distribution<double>(0, 1)(rng);
    const Segment& edge = *F.cube->Edges[e];
    return click(jitter(W.pixelOf(edge.A + ((((edge.B - edge.A)) * f)))), Qt::LeftButton,
                 QStringLiteral("near edge %1 at %2").arg(e).arg(f, 0, 'f', 3));
}

QString Soak::clickNearPoint() {
    std::vector<const Point*> points;
    for (int i = 0; i < F.scene->objectCount; ++i)
        if (auto* p = dynamic_cast<const Point*>(F.scene->objects[i].get()))
            points.push_back(p);
    if (points.empty())
        return clickNearVertex();
    const int k = uniform(0, int(points.size()) - 1);
    return click(jitter(W.pixelOf(points[k]->pos)), Qt::LeftButton, QStringLiteral("near point %1").arg(k));
}

// A crossing of two drawn lines, found the way the scene finds its places.
QString Soak::clickNearCrossing() {
    std::vector<Line*> lines;
    for (int i = 0; i < F.scene->objectCount; ++i)
        if (auto* l = dynamic_cast<Line*>(F.scene->objects[i].get()))
            lines.push_back(l);
    for (int attempt = 0; attempt < 10 && lines.size() >= 2; ++attempt) {
        const int i = uniform(0, int(lines.size()) - 1);
        const int j = uniform(0, int(lines.size()) - 1);
        if (i == j)
            continue;
        const Crossing crossing(lines[i], lines[j]);
        if (!crossing.inImage)
            continue;
        const QPoint p(int(std::lround(crossing.screen.x)), int(std::lround(crossing.screen.y)));
        return click(chance(70) ? p : jitter(p), Qt::LeftButton,
                     QStringLiteral("near crossing %1 x %2").arg(i).arg(j));
    }
    return clickNearEdge();
}

// A rotate or zoom button held down for some timer ticks, then released.
QString Soak::hold() {
    const std::array<QPushButton*, 8> buttons{F.rotateXAnticlockwiseButton, F.rotateXClockwiseButton, F.rotateYAnticlockwiseButton, F.rotateYClockwiseButton,
                                              F.rotateZAnticlockwiseButton, F.rotateZClockwiseButton, F.zoomInButton,  F.zoomOutButton};
    const char* names[] = {"x1", "x2", "y1", "y2", "z1", "z2", "+", "-"};
    const int k = uniform(0, 7);
    const bool zoom = k >= 6;
    const int ticks = uniform(0, zoom ? 12 : 8);
    QTest::mousePress(buttons[k], Qt::LeftButton);
    for (int t = 0; t < ticks; ++t) {
        // Either the timer's own signal, as the event loop would deliver it, or the tick called directly.
        QTimer* timer = F.scene->timer.get();
        if (timer && chance(50))
            QMetaObject::invokeMethod(timer, "timeout");
        else if (zoom)
            F.scene->ZoomTick();
        else
            F.scene->RotationTick();
    }
    QTest::mouseRelease(buttons[k], Qt::LeftButton);
    return QStringLiteral("hold %1 for %2 ticks").arg(QLatin1String(names[k])).arg(ticks);
}

QString Soak::Resize() {
    const QSize min = F.minimumSize();
    const int w = chance(10) ? min.width() : chance(10) ? 1920 : uniform(min.width(), 1920);
    const int h = chance(10) ? min.height() : chance(10) ? 1080 : uniform(min.height(), 1080);
    F.resize(w, h);
    QApplication::processEvents();
    return QStringLiteral("resize to %1 x %2").arg(w).arg(h);
}

// The options dialog: some boxes changed, then OK, "Zrušiť" or the frame's close button.
QString Soak::options() {
    const uint8_t kinds = F.Settings->taskKinds;
    const uint8_t autoTask = F.Settings->autoTask;
    const int text = F.instructionWindow->currentText;
    int answer = -1;
    uint8_t shownKinds = 0;
    bool shownAuto = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const std::array<QCheckBox*, 5> boxes{dialog->joinBox, dialog->parallelBox,
                                              dialog->extendBox, dialog->skewBox,
                                              dialog->autoTaskBox};
        for (QCheckBox* box : boxes)
            if (chance(30))
                box->click();
        for (int k = 0; k < 4; ++k)
            if (boxes[k]->isChecked())
                shownKinds |= uint8_t(1u << k);
        shownAuto = boxes[4]->isChecked();
        answer = uniform(0, 9) < 5 ? 0 : chance(80) ? 1 : 2;
        if (answer == 0)
            QTest::mouseClick(dialog->switchButton, Qt::LeftButton);
        else if (answer == 1)
            QTest::mouseClick(dialog->cancelButton, Qt::LeftButton);
        else
            dialog->close();
    });
    F.optionsAction->trigger();
    const char* how[] = {"OK", "cancel", "close"};
    const QString what = QStringLiteral("options dialog, %1").arg(answer < 0 ? "never shown" : how[answer]);
    if (answer < 0)
        dialogFault = QStringLiteral("the options dialog was not shown");
    else if (answer == 0 && (F.Settings->taskKinds != shownKinds || F.Settings->autoTaskOn() != shownAuto))
        dialogFault = QStringLiteral("OK did not store the dialog's boxes");
    else if (answer != 0 && (F.Settings->taskKinds != kinds || F.Settings->autoTask != autoTask))
        dialogFault = QStringLiteral("closing without OK changed the settings");
    else if (F.instructionWindow->currentText != text)
        dialogFault = QStringLiteral("the instruction text %1 did not come back (now %2)")
                          .arg(text)
                          .arg(F.instructionWindow->currentText);
    return what;
}

QString Soak::act() {
    dialogFault.clear();
    pictureClick = false;
    // Now and then a user who knows the answer marks known section points one after another, so that
    // marking, not only the solver, completes sections.
    if (markingLeft > 0) {
        --markingLeft;
        const Cube& k = *F.cube;
        const int i = uniform(0, std::max(k.sectionCount - 1, 0));
        const QPoint p = W.pixelOf(k.sectionCount > 0 ? k.sectionPos[i] : k.vertices[0]);
        return click(p + offset(2), Qt::LeftButton, QStringLiteral("marking section point %1").arg(i));
    }
    if (chance(3)) {
        markingLeft = uniform(3, 10);
        if (!F.markToolButton->down())
            return clickButton(F.markToolButton, QStringLiteral("Označ rez, to mark"));
    }
    const int r = uniform(0, 99);
    // Picture clicks drive entry, tools and marking, so they make up most of the stream.
    if (r < 12)
        return clickNearVertex();
    if (r < 24)
        return clickNearEdge();
    if (r < 36)
        return clickNearPoint();
    if (r < 46)
        return clickNearCrossing();
    if (r < 51)
        return click(anyPixel(), Qt::LeftButton, QStringLiteral("anywhere"));
    if (r < 54) {
        // Mostly near the centre, so that the cube stays in sight.
        const QPoint centre(F.picture->width() / 2, F.picture->height() / 2);
        const int reach = chance(80) ? 60 : 600;
        return click(centre + offset(reach), Qt::RightButton, {});
    }
    if (r < 55)
        return click(anyPixel(), Qt::MiddleButton, {});
    if (r < 65) {
        const int k = uniform(0, 2);
        const std::array<ToolToggleButton*, 3> tools{F.lineToolButton, F.parallelToolButton, F.markToolButton};
        return clickButton(tools[k], tools[k]->text());
    }
    if (r < 70)
        return hold();
    if (r < 73) {
        const std::array<QAbstractButton*, 16> all{
            F.rotateXAnticlockwiseButton,    F.rotateXClockwiseButton,      F.rotateYAnticlockwiseButton,     F.rotateYClockwiseButton,
            F.rotateZAnticlockwiseButton,    F.rotateZClockwiseButton,      F.zoomInButton,      F.zoomOutButton,
            F.normButton,     F.lineToolButton,    F.parallelToolButton, F.markToolButton,
            F.adviceButton, F.solveAllButton, F.newCubeButton,      F.taskButton};
        const int k = uniform(0, int(all.size()) - 1);
        return clickButton(all[k], QStringLiteral("button %1 \"%2\"").arg(k).arg(all[k]->text()));
    }
    if (r < 75)
        return clickButton(F.normButton, QStringLiteral("NORM"));
    if (r < 77)
        return Resize();
    if (r < 79)
        return clickButton(F.newCubeButton, QStringLiteral("Nová kocka"));
    if (r < 83)
        return clickButton(F.taskButton, QStringLiteral("Zadanie"));
    if (r < 90)
        return clickButton(F.adviceButton, QStringLiteral("Poraď"));
    if (r < 93)
        return clickButton(F.solveAllButton, QStringLiteral("Urob celý"));
    if (r < 95)
        return options();
    QTest::mouseClick(F.instructionWindow->switchButton, Qt::LeftButton);
    return QStringLiteral("instruction window button");
}

QString Soak::checkRecord() const {
    const Cube& k = *F.cube;
    if (k.givenCount < 0 || k.givenCount > 3)
        return QStringLiteral("%1 given points").arg(k.givenCount);
    if (k.sectionCount < k.givenCount || k.sectionCount > Cube::kMaxSection)
        return QStringLiteral("%1 section points").arg(k.sectionCount);
    for (int i = 0; i < Cube::kMaxSection; ++i)
        for (int j = 0; j < Cube::kMaxSection; ++j)
            if (k.joined[i][j] != k.joined[j][i])
                return QStringLiteral("Joined[%1][%2] differs from Joined[%2][%1]").arg(i).arg(j);
    for (int i = 0; i < k.sectionCount; ++i)
        if (!finite(k.sectionPos[i]))
            return QStringLiteral("section point %1 is not finite").arg(i);
    return {};
}

QString Soak::checkScene() const {
    const Scene& s = *F.scene;
    if (s.objectCount < 0 || s.objectCount > int(s.objects.size()))
        return QStringLiteral("ObjectCount %1 with capacity %2").arg(s.objectCount).arg(s.objects.size());
    int previousRank = 0;
    for (int i = 0; i < s.objectCount; ++i) {
        const SceneObject* o = s.objects[i].get();
        if (!o)
            return QStringLiteral("object %1 is empty").arg(i);
        int rank = 0;
        if (auto* p = dynamic_cast<const Point*>(o)) {
            rank = 2;
            if (!finite(p->pos) || !finite(p->screen))
                return QStringLiteral("point %1 is not finite").arg(i);
        } else if (auto* l = dynamic_cast<const Line*>(o)) {
            rank = dynamic_cast<const Segment*>(o) ? 1 : 0;
            if (!finite(l->A) || !finite(l->B) || !finite(l->screenA) || !finite(l->screenB))
                return QStringLiteral("line %1 is not finite").arg(i);
        }
        if (rank < previousRank)
            return QStringLiteral("drawing order broken at object %1").arg(i);
        previousRank = rank;
    }
    if (!finite(s.axisX) || !finite(s.axisY) || !finite(s.axisZ) || !finite(s.origin))
        return QStringLiteral("the view is not finite");
    if (s.timer || s.rotationDir != 0 || s.zoomDir != 0)
        return QStringLiteral("rotation or zoom still runs after its button was released");
    if (std::abs(s.zoomLevel) > s.zoomLimit)
        return QStringLiteral("zoom level %1").arg(s.zoomLevel);
    if (s.maxX != F.picture->width() - 1 || s.maxY != F.picture->height() - 1)
        return QStringLiteral("the scene is %1 x %2, the picture %3 x %4")
            .arg(s.maxX + 1)
            .arg(s.maxY + 1)
            .arg(F.picture->width())
            .arg(F.picture->height());
    return {};
}

QString Soak::checkControls(Stage stage) const {
    const bool taskSet = stage == Stage::TaskSet;
    const std::array<std::pair<const QWidget*, bool>, 16> expected{{
        {F.lineToolButton, taskSet},
        {F.parallelToolButton, taskSet},
        {F.markToolButton, taskSet},
        {F.adviceButton, taskSet},
        {F.solveAllButton, taskSet},
        {F.taskButton, stage == Stage::Entering},
        {F.newCubeButton, true},
        {F.rotateXAnticlockwiseButton, true},
        {F.rotateXClockwiseButton, true},
        {F.rotateYAnticlockwiseButton, true},
        {F.rotateYClockwiseButton, true},
        {F.rotateZAnticlockwiseButton, true},
        {F.rotateZClockwiseButton, true},
        {F.zoomInButton, true},
        {F.zoomOutButton, true},
        {F.normButton, true},
    }};
    for (const auto& [widget, enabled] : expected)
        if (widget->isEnabled() != enabled)
            return QStringLiteral("in stage \"%1\" \"%2\" is %3")
                .arg(QLatin1String(stageName(stage)), static_cast<const QAbstractButton*>(widget)->text(),
                     QLatin1String(enabled ? "disabled" : "enabled"));
    if (!F.optionsAction->isEnabled())
        return QStringLiteral("the menu \"Možnosti\" is disabled");

    // The button that is down names the active tool; outside "task set" no tool is active.
    const int mode = F.scene->toolMode;
    if (mode < 0 || mode > 7 || (mode != 0 && !taskSet))
        return QStringLiteral("tool mode %1 in stage \"%2\"").arg(mode).arg(QLatin1String(stageName(stage)));
    const std::array<bool, 3> down{mode == 1 || mode == 2, mode >= 3 && mode <= 5, mode >= 6};
    const std::array<const ToolToggleButton*, 3> tools{F.lineToolButton, F.parallelToolButton, F.markToolButton};
    for (int k = 0; k < 3; ++k)
        if (tools[k]->down() != down[k])
            return QStringLiteral("\"%1\" is %2 in tool mode %3")
                .arg(tools[k]->text(), QLatin1String(tools[k]->down() ? "down" : "up"))
                .arg(mode);
    if (F.instructionWindow->currentText < 0 || F.instructionWindow->currentText > 9 || F.instructionWindow->mode < 0 ||
        F.instructionWindow->mode > 3)
        return QStringLiteral("instruction window in text %1, mode %2")
            .arg(F.instructionWindow->currentText)
            .arg(F.instructionWindow->mode);
    return {};
}

QString Soak::check() {
    if (!warnings.isEmpty())
        return QStringLiteral("Qt warning: ") + warnings.join(QStringLiteral("; "));
    if (!W.errors.isEmpty())
        return QStringLiteral("error box: ") + W.errors.join(QStringLiteral("; "));
    if (!dialogFault.isEmpty())
        return dialogFault;
    if (!F.cube || !F.scene)
        return QStringLiteral("no cube or no scene");
    const Cube& k = *F.cube;

    // The stage as the window derives it: a new cube starts entry; the solver and the marking disable the
    // tools whenever the section is complete at their end, and nothing but a new cube enables them again.
    if (!k.hasThreePoints())
        completed = false;
    const bool taskSet = k.hasThreePoints();
    if (taskSet && !wasTaskSet)
        ++Reach.tasks;
    wasTaskSet = taskSet;
    if (taskSet && !completed && k.sectionComplete()) {
        completed = true;
        ++Reach.completed;
        Reach.byMarking += pictureClick;
    }
    const Stage stage = !taskSet ? Stage::Entering : completed ? Stage::Complete : Stage::TaskSet;

    for (const QString& fault : {checkRecord(), checkScene(), checkControls(stage)})
        if (!fault.isEmpty())
            return fault;
    return {};
}
} // namespace

class tst_Soak : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(collectWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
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
    warnings.clear();
    // Half the seeds start with the automatic task on, so that new cubes come with tasks from the start.
    WindowFixture w(seed % 2 ? QByteArray() : QByteArray("\x0f\x01", 2), true, uint64_t(seed));
    Soak soak(w, uint64_t(seed));
    Watchdog watchdog(kHangLimit);
    std::deque<QString> trail;
    QString fault = soak.check();
    for (int i = 1; i <= kActionsPerSeed && fault.isEmpty(); ++i) {
        watchdog.progress(QStringLiteral("seed %1, action %2 (replay: tst_soak soak:\"seed %1\")")
                              .arg(seed)
                              .arg(i)
                              .toStdString());
        trail.push_back(QStringLiteral("%1: %2").arg(i).arg(soak.act()));
        if (trail.size() > kTrailLength)
            trail.pop_front();
        QApplication::processEvents();
        fault = soak.check();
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
