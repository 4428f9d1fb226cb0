// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: the real main window under a seeded random stream of user actions, its invariants checked after each.
#include "test_main.h"
#include "metatypes.h"
#include "watchdog.h"
#include "window_fixture.h"

#include "tutor/tutor.h"
#include "geometry/crossing.h"
#include "geometry/line.h"
#include "instructions/instruction_window.h"
#include "platform/hold_button.h"
#include "platform/picture_widget.h"
#include <QToolButton>
#include "scene/scene.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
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
// The sanitizer build runs several times slower: it plays the start of every seed's stream.
const int kActionsPerSeed = underSanitizers() ? 300 : 1500;
constexpr size_t kTrailLength = 12; // actions printed before a failing one

enum class SoakStage { Entering, TaskSet, Complete };

const char* stageName(SoakStage s) {
    switch (s) {
    case SoakStage::Entering:
        return "points being entered";
    case SoakStage::TaskSet:
        return "task set";
    case SoakStage::Complete:
        return "section complete";
    }
    return "?";
}

// Qt's warnings during the stream (a painter without a device, an image out of memory) are faults too, except
// the offscreen platform's notes on every raise() of the instruction window and on the size hints of a
// message box (the question about unsaved work before a new task).
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support raise()") ||
        text == QLatin1String("This plugin does not support propagateSizeHints()"))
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
    Soak(WindowFixture& window, uint64_t seed) : m_window(window), m_form(*window.form), m_rng(seed) {}

    // Performs one random action and returns what it was.
    QString act();
    // The first broken invariant after the latest action, or an empty string.
    QString check();

    const Reach& reach() const { return m_reach; }

  private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return uniform(0, 99) < percent; }
    // Draws in a fixed order, so that a seed replays alike in every build (argument order is unspecified).
    QPoint offset(int r) {
        const int x = uniform(-r, r);
        const int y = uniform(-r, r);
        return {x, y};
    }
    QPoint anyPixel() {
        const int x = uniform(0, picture()->width() - 1);
        const int y = uniform(0, picture()->height() - 1);
        return {x, y};
    }

    const PictureWidget* picture() const { return m_window.picture(); }
    const Construction& construction() const { return m_form.document().construction(); }
    template <typename T = QAbstractButton> T* button(const char* name) const {
        return m_window.control<T>(name);
    }

    QPoint jitter(QPoint p);
    QPoint inPicture(QPoint p) const;
    QString click(QPoint p, Qt::MouseButton button, const QString& what);
    QString clickButton(QAbstractButton* b, const QString& name);
    QString clickNearVertex();
    QString clickNearEdge();
    QString clickNearPoint();
    QString clickNearCrossing();
    bool waitForTick();
    QString hold();
    QString resize();
    QString options();
    // Undo, redo, saving or opening, and a short replay.
    QString history(int which);

    QString checkRecord() const;
    QString checkScene() const;
    QString checkControls(SoakStage stage) const;

    WindowFixture& m_window;
    MainWindow& m_form;
    std::mt19937_64 m_rng;
    Reach m_reach;
    // The tools are due to be disabled: the section was complete after a solver call or a mark.
    bool m_completed = false;
    bool m_wasTaskSet = false;
    bool m_pictureClick = false; // the latest action was a click on the picture
    int m_markingLeft = 0;       // clicks left in a run of marks on known section points
    QString m_actionFault;       // seen during the latest action (the options dialog, a held button's timer)
};

QPoint Soak::jitter(QPoint p) {
    const int r = chance(60) ? 3 : chance(75) ? 12 : 18;
    return p + offset(r);
}

// A real click cannot land outside the picture.
QPoint Soak::inPicture(QPoint p) const {
    return QPoint(std::clamp(p.x(), 0, picture()->width() - 1),
                  std::clamp(p.y(), 0, picture()->height() - 1));
}

QString Soak::click(QPoint p, Qt::MouseButton button, const QString& what) {
    p = inPicture(p);
    m_window.clickPicture(p, button);
    m_pictureClick = true;
    const char* name = button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
    return QStringLiteral("%1 click at (%2, %3) %4").arg(QLatin1String(name)).arg(p.x()).arg(p.y()).arg(what);
}

QString Soak::clickButton(QAbstractButton* b, const QString& name) {
    const bool enabled = b->isEnabled();
    QTest::mouseClick(b, Qt::LeftButton);
    if (b == button("newCubeButton")) { // always enabled: a fresh cube, maybe with an automatic task
        ++m_reach.newCubes;
        m_completed = false;
        m_wasTaskSet = false;
    }
    return QStringLiteral("click %1%2").arg(name, enabled ? QString() : QStringLiteral(" (disabled)"));
}

QString Soak::clickNearVertex() {
    const int v = uniform(0, 7);
    return click(jitter(m_window.pixelOf(m_form.tutor()->solid().vertex(v))), Qt::LeftButton,
                 QStringLiteral("near vertex %1").arg(v));
}

QString Soak::clickNearEdge() {
    const int e = uniform(0, 11);
    const double f = std::uniform_real_distribution<double>(0, 1)(m_rng);
    const Segment& edge = m_form.tutor()->view().edge(e);
    return click(jitter(m_window.pixelOf(edge.a() + (edge.b() - edge.a()) * f)), Qt::LeftButton,
                 QStringLiteral("near edge %1 at %2").arg(e).arg(f, 0, 'f', 3));
}

QString Soak::clickNearPoint() {
    const Scene& scene = *m_form.scene();
    std::vector<const DrawnPoint*> points;
    for (int i = 0; i < scene.objects().pointCount(); ++i)
        points.push_back(&scene.objects().point(i));
    if (points.empty())
        return clickNearVertex();
    const int k = uniform(0, int(points.size()) - 1);
    return click(jitter(m_window.pixelOf(points[k]->position)), Qt::LeftButton,
                 QStringLiteral("near point %1").arg(k));
}

// A crossing of two drawn lines, found the way the scene finds its places.
QString Soak::clickNearCrossing() {
    const Scene& scene = *m_form.scene();
    std::vector<const Line*> lines;
    for (int i = 0; i < scene.objects().lineCount(); ++i)
        lines.push_back(scene.objects().line(i).line.get());
    for (int attempt = 0; attempt < 10 && lines.size() >= 2; ++attempt) {
        const int i = uniform(0, int(lines.size()) - 1);
        const int j = uniform(0, int(lines.size()) - 1);
        if (i == j)
            continue;
        const Crossing crossing(lines[size_t(i)], lines[size_t(j)], scene.view().projection());
        if (!crossing.inImage())
            continue;
        const QPoint p(int(std::lround(crossing.screen().x)), int(std::lround(crossing.screen().y)));
        return click(chance(70) ? p : jitter(p), Qt::LeftButton,
                     QStringLiteral("near crossing %1 x %2").arg(i).arg(j));
    }
    return clickNearEdge();
}

// Lets the event loop deliver exactly one tick of the held button's timer: a tick turns or zooms the view and
// restarts the timer, or stops it at the zoom limit. False when none came.
bool Soak::waitForTick() {
    const Scene& scene = *m_form.scene();
    const Projection before = scene.view().projection();
    auto ticked = [&] {
        const Projection& now = scene.view().projection();
        return !scene.view().isAnimating() || now.axisX != before.axisX || now.axisY != before.axisY ||
               now.axisZ != before.axisZ;
    };
    QDeadlineTimer deadline(5000);
    while (!ticked() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return ticked();
}

// A rotate or zoom button held down for some timer ticks, then released.
QString Soak::hold() {
    static constexpr const char* kNames[] = {"rotateXAnticlockwiseButton",
                                             "rotateXClockwiseButton",
                                             "rotateYAnticlockwiseButton",
                                             "rotateYClockwiseButton",
                                             "rotateZAnticlockwiseButton",
                                             "rotateZClockwiseButton",
                                             "zoomInButton",
                                             "zoomOutButton"};
    const int k = uniform(0, 7);
    const bool zoom = k >= 6;
    const int ticks = uniform(0, zoom ? 12 : 8);
    HoldButton* held = button<HoldButton>(kNames[k]);
    Scene& scene = *m_form.scene();
    QTest::mousePress(held, Qt::LeftButton);
    int fromTimer = 0;
    for (int t = 0; t < ticks; ++t) {
        // Now and then the timer's own tick as the event loop delivers it (one tick lasts 50 ms, so not
        // always); else the tick called directly.
        if (scene.view().isAnimating() && chance(10)) {
            if (!waitForTick())
                m_actionFault = QStringLiteral("the held button's timer did not tick");
            ++fromTimer;
        } else if (zoom) {
            scene.view().zoomTick();
        } else {
            scene.view().rotationTick();
        }
    }
    QTest::mouseRelease(held, Qt::LeftButton);
    return QStringLiteral("hold %1 for %2 ticks (%3 from the timer)")
        .arg(QLatin1String(kNames[k]))
        .arg(ticks)
        .arg(fromTimer);
}

QString Soak::resize() {
    const QSize min = m_form.minimumSize();
    const int w = chance(10) ? min.width() : chance(10) ? 1920 : uniform(min.width(), 1920);
    const int h = chance(10) ? min.height() : chance(10) ? 1080 : uniform(min.height(), 1080);
    m_form.resize(w, h);
    QApplication::processEvents();
    return QStringLiteral("resize to %1 x %2").arg(w).arg(h);
}

// The options dialog: some boxes changed, then OK, "Zrušiť" or the frame's close button.
QString Soak::options() {
    const Settings& settings = *m_form.settings();
    const uint8_t kinds = settings.taskKinds();
    const uint8_t autoTask = settings.autoTask();
    const InstructionWindow& instructions = *m_form.instructionWindow();
    const SituationText text = instructions.currentText();
    int answer = -1;
    uint8_t shownKinds = 0;
    bool shownAuto = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const auto box = [dialog](const char* name) { return dialog->findChild<QCheckBox*>(name); };
        const std::array<QCheckBox*, 5> boxes{box("joinBox"), box("parallelBox"), box("extendBox"),
                                              box("skewBox"), box("autoTaskBox")};
        for (QCheckBox* b : boxes)
            if (chance(30))
                b->click();
        for (int k = 0; k < 4; ++k)
            if (boxes[k]->isChecked())
                shownKinds |= uint8_t(1u << k);
        shownAuto = boxes[4]->isChecked();
        answer = uniform(0, 9) < 5 ? 0 : chance(80) ? 1 : 2;
        if (answer == 0)
            QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        else if (answer == 1)
            QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
        else
            dialog->close();
    });
    button<QAction>("optionsAction")->trigger();
    const char* how[] = {"OK", "cancel", "close"};
    const QString what = QStringLiteral("options dialog, %1").arg(answer < 0 ? "never shown" : how[answer]);
    if (answer < 0)
        m_actionFault = QStringLiteral("the options dialog was not shown");
    else if (answer == 0 && (settings.taskKinds() != shownKinds || settings.autoTaskOn() != shownAuto))
        m_actionFault = QStringLiteral("OK did not store the dialog's boxes");
    else if (answer != 0 && (settings.taskKinds() != kinds || settings.autoTask() != autoTask))
        m_actionFault = QStringLiteral("closing without OK changed the settings");
    else if (instructions.currentText() != text)
        m_actionFault = QStringLiteral("the instruction text %1 did not come back (now %2)")
                            .arg(int(text))
                            .arg(int(instructions.currentText()));
    return what;
}

QString Soak::history(int which) {
    QAction* undo = button<QAction>("undoAction");
    QAction* redo = button<QAction>("redoAction");
    switch (which) {
    case 0:
        undo->trigger();
        return QStringLiteral("undo%1").arg(undo->isEnabled() ? QString()
                                                              : QStringLiteral(" (nothing to undo)"));
    case 1:
        redo->trigger();
        return QStringLiteral("redo%1").arg(redo->isEnabled() ? QString()
                                                              : QStringLiteral(" (nothing to redo)"));
    case 2: {
        const QString path = m_window.dir.filePath(QStringLiteral("soak.tovmar"));
        if (chance(50) || !QFile::exists(path)) {
            if (!m_form.files().saveFile(path))
                m_actionFault = QStringLiteral("the construction could not be saved");
            return QStringLiteral("save");
        }
        if (!m_form.openFile(path))
            m_actionFault = QStringLiteral("a saved construction could not be opened");
        return QStringLiteral("open");
    }
    default: {
        QAction* replay = button<QAction>("replayAction");
        if (!replay->isEnabled())
            return QStringLiteral("replay (not possible)");
        const Construction before = construction();
        replay->trigger();
        const int steps = uniform(0, 4);
        for (int i = 0; i < steps; ++i)
            button<QAction>(chance(70) ? "replayForwardAction" : "replayBackAction")->trigger();
        button<QAction>(chance(50) ? "replayEndAction" : "replayAction")->trigger();
        if (m_form.modes()->isReplaying())
            m_actionFault = QStringLiteral("the replay did not end");
        else if (!(construction() == before))
            m_actionFault = QStringLiteral("the replay changed the construction");
        return QStringLiteral("replay of %1 steps").arg(steps);
    }
    }
}

QString Soak::act() {
    m_actionFault.clear();
    m_pictureClick = false;
    // Now and then a user who knows the answer marks known section points one after another, so that
    // marking, not only the solver, completes sections.
    if (m_markingLeft > 0) {
        --m_markingLeft;
        const Construction& c = construction();
        const int i = uniform(0, std::max(c.sectionPointCount() - 1, 0));
        const QPoint p = m_window.pixelOf(c.sectionPointCount() > 0 ? c.sectionPoint(i).position
                                                                    : m_form.tutor()->solid().vertex(0));
        return click(p + offset(2), Qt::LeftButton, QStringLiteral("marking section point %1").arg(i));
    }
    if (chance(3)) {
        m_markingLeft = uniform(3, 10);
        if (!button<QToolButton>("markToolButton")->isChecked())
            return clickButton(button("markToolButton"), QStringLiteral("Označ rez, to mark"));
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
        const QPoint centre(picture()->width() / 2, picture()->height() / 2);
        const int reach = chance(80) ? 60 : 600;
        return click(centre + offset(reach), Qt::RightButton, {});
    }
    if (r < 55)
        return click(anyPixel(), Qt::MiddleButton, {});
    if (r < 65) {
        const int k = uniform(0, 2);
        const std::array<QAbstractButton*, 3> tools{button("lineToolButton"), button("parallelToolButton"),
                                                    button("markToolButton")};
        return clickButton(tools[k], tools[k]->text());
    }
    if (r < 70)
        return hold();
    if (r < 73) {
        static constexpr const char* kAll[] = {"rotateXAnticlockwiseButton",
                                               "rotateXClockwiseButton",
                                               "rotateYAnticlockwiseButton",
                                               "rotateYClockwiseButton",
                                               "rotateZAnticlockwiseButton",
                                               "rotateZClockwiseButton",
                                               "zoomInButton",
                                               "zoomOutButton",
                                               "normButton",
                                               "lineToolButton",
                                               "parallelToolButton",
                                               "markToolButton",
                                               "adviceButton",
                                               "solveAllButton",
                                               "newCubeButton",
                                               "taskButton"};
        const int k = uniform(0, int(std::size(kAll)) - 1);
        QAbstractButton* b = button(kAll[k]);
        return clickButton(b, QStringLiteral("button %1 \"%2\"").arg(k).arg(b->text()));
    }
    if (r < 75)
        return clickButton(button("normButton"), QStringLiteral("NORM"));
    if (r < 77)
        return resize();
    if (r < 79)
        return clickButton(button("newCubeButton"), QStringLiteral("Nová kocka"));
    if (r < 83)
        return clickButton(button("taskButton"), QStringLiteral("Zadanie"));
    if (r < 90)
        return clickButton(button("adviceButton"), QStringLiteral("Poraď"));
    if (r < 93)
        return clickButton(button("solveAllButton"), QStringLiteral("Urob celý"));
    if (r < 95)
        return options();
    if (r < 99)
        return history(r - 95);
    QTest::mouseClick(m_form.instructionWindow()->findChild<QPushButton*>("switchButton"), Qt::LeftButton);
    return QStringLiteral("instruction window button");
}

QString Soak::checkRecord() const {
    const Construction& c = construction();
    if (c.givenCount() < 0 || c.givenCount() > Construction::kMaxGivenPoints)
        return QStringLiteral("%1 given points").arg(c.givenCount());
    if (c.sectionPointCount() < c.givenCount() || c.sectionPointCount() > c.sectionPointLimit())
        return QStringLiteral("%1 section points").arg(c.sectionPointCount());
    for (int i = 0; i < c.sectionPointLimit(); ++i)
        for (int j = 0; j < c.sectionPointLimit(); ++j)
            if (c.joined(i, j) != c.joined(j, i))
                return QStringLiteral("joined(%1, %2) differs from joined(%2, %1)").arg(i).arg(j);
    for (int i = 0; i < c.sectionPointCount(); ++i)
        if (!finite(c.sectionPoint(i).position))
            return QStringLiteral("section point %1 is not finite").arg(i);
    return {};
}

QString Soak::checkScene() const {
    const Scene& scene = *m_form.scene();
    if (scene.objects().count() < 0)
        return QStringLiteral("objectCount() is %1").arg(scene.objects().count());
    int previousRank = 0;
    for (int i = 0; i < scene.objects().count(); ++i) {
        // The drawing order: construction lines, then segments (edges and section segments), then points.
        int rank = 0;
        if (i >= scene.objects().lineCount()) {
            rank = 2;
            const Vector3 position = scene.objects().point(i - scene.objects().lineCount()).position;
            if (!finite(position) || !finite(scene.view().toScreen(position)))
                return QStringLiteral("point %1 is not finite").arg(i);
        } else {
            const Line* l = scene.objects().line(i).line.get();
            if (!l)
                return QStringLiteral("object %1 is empty").arg(i);
            rank = l->isSegment() ? 1 : 0;
            const ScreenEnds ends = screenEnds(*l, scene.view().projection());
            if (!finite(l->a()) || !finite(l->b()) || !finite(ends.a) || !finite(ends.b))
                return QStringLiteral("line %1 is not finite").arg(i);
        }
        if (rank < previousRank)
            return QStringLiteral("drawing order broken at object %1").arg(i);
        previousRank = rank;
    }
    const Projection& view = scene.view().projection();
    if (!finite(view.axisX) || !finite(view.axisY) || !finite(view.axisZ) || !finite(view.origin))
        return QStringLiteral("the view is not finite");
    if (scene.view().isAnimating())
        return QStringLiteral("rotation or zoom still runs after its button was released");
    if (std::abs(scene.view().zoomLevel()) > kZoomLimit)
        return QStringLiteral("zoom level %1").arg(scene.view().zoomLevel());
    if (view.maxX != picture()->width() - 1 || view.maxY != picture()->height() - 1)
        return QStringLiteral("the scene is %1 x %2, the picture %3 x %4")
            .arg(view.maxX + 1)
            .arg(view.maxY + 1)
            .arg(picture()->width())
            .arg(picture()->height());
    return {};
}

// Which tool button is down in a tool mode: line, parallel, mark.
std::array<bool, 3> toolButtonsDown(Scene::ToolMode mode) {
    switch (mode) {
    case Scene::ToolMode::None:
        return {false, false, false};
    case Scene::ToolMode::LineFirst:
    case Scene::ToolMode::LineSecond:
        return {true, false, false};
    case Scene::ToolMode::ParallelStart:
    case Scene::ToolMode::ParallelWantLine:
    case Scene::ToolMode::ParallelWantPlace:
        return {false, true, false};
    case Scene::ToolMode::MarkFirst:
    case Scene::ToolMode::MarkNext:
        return {false, false, true};
    }
    return {false, false, false};
}

QString Soak::checkControls(SoakStage stage) const {
    const bool taskSet = stage == SoakStage::TaskSet;
    const std::array<std::pair<const char*, bool>, 16> expected{{
        {"lineToolButton", taskSet},
        {"parallelToolButton", taskSet},
        {"markToolButton", taskSet},
        {"adviceButton", taskSet},
        {"solveAllButton", taskSet},
        {"taskButton", stage == SoakStage::Entering},
        {"newCubeButton", true},
        {"rotateXAnticlockwiseButton", true},
        {"rotateXClockwiseButton", true},
        {"rotateYAnticlockwiseButton", true},
        {"rotateYClockwiseButton", true},
        {"rotateZAnticlockwiseButton", true},
        {"rotateZClockwiseButton", true},
        {"zoomInButton", true},
        {"zoomOutButton", true},
        {"normButton", true},
    }};
    for (const auto& [name, enabled] : expected) {
        const QAbstractButton* b = button(name);
        if (!b)
            return QStringLiteral("no control %1").arg(QLatin1String(name));
        if (b->isEnabled() != enabled)
            return QStringLiteral("in stage \"%1\" \"%2\" is %3")
                .arg(QLatin1String(stageName(stage)), b->text(),
                     QLatin1String(enabled ? "disabled" : "enabled"));
    }
    if (!button<QAction>("optionsAction")->isEnabled())
        return QStringLiteral("the menu \"Možnosti\" is disabled");

    // The button that is down names the active tool; outside "task set" no tool is active.
    const Scene::ToolMode mode = m_form.scene()->tools().mode();
    if (mode != Scene::ToolMode::None && !taskSet)
        return QStringLiteral("tool mode %1 in stage \"%2\"")
            .arg(int(mode))
            .arg(QLatin1String(stageName(stage)));
    const std::array<bool, 3> down = toolButtonsDown(mode);
    const std::array<const QToolButton*, 3> tools{button<QToolButton>("lineToolButton"),
                                                  button<QToolButton>("parallelToolButton"),
                                                  button<QToolButton>("markToolButton")};
    for (int k = 0; k < 3; ++k)
        if (tools[k]->isChecked() != down[k])
            return QStringLiteral("\"%1\" is %2 in tool mode %3")
                .arg(tools[k]->text(), QLatin1String(tools[k]->isChecked() ? "down" : "up"))
                .arg(int(mode));
    const InstructionWindow& instructions = *m_form.instructionWindow();
    const int text = int(instructions.currentText());
    if (text < 0 || text >= InstructionWindow::kTextCount)
        return QStringLiteral("instruction window in text %1, mode %2")
            .arg(text)
            .arg(int(instructions.mode()));
    return {};
}

QString Soak::check() {
    if (!warnings.isEmpty())
        return QStringLiteral("Qt warning: ") + warnings.join(QStringLiteral("; "));
    if (!m_window.errors.isEmpty())
        return QStringLiteral("error box: ") + m_window.errors.join(QStringLiteral("; "));
    if (!m_actionFault.isEmpty())
        return m_actionFault;
    if (!m_form.tutor() || !m_form.scene())
        return QStringLiteral("no cube or no scene");
    const Tutor& k = *m_form.tutor();

    // The stage follows the construction: entry until three points fix a plane, then the task until the
    // section is complete (undo can take it back a step).
    const bool taskSet = k.hasThreePoints();
    if (taskSet && !m_wasTaskSet)
        ++m_reach.tasks;
    m_wasTaskSet = taskSet;
    const bool complete = taskSet && k.sectionComplete();
    if (complete && !m_completed) {
        ++m_reach.completed;
        m_reach.byMarking += m_pictureClick;
    }
    m_completed = complete;
    const SoakStage stage = !taskSet      ? SoakStage::Entering
                            : m_completed ? SoakStage::Complete
                                          : SoakStage::TaskSet;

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

// Replay a failing seed alone with: tovmar_tests tst_Soak soak:"seed N"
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
        watchdog.progress(
            QStringLiteral("seed %1, action %2 (replay: tovmar_tests tst_Soak soak:\"seed %1\")")
                .arg(seed)
                .arg(i)
                .toStdString());
        trail.push_back(QStringLiteral("%1: %2").arg(i).arg(soak.act()));
        if (trail.size() > kTrailLength)
            trail.pop_front();
        QApplication::processEvents();
        fault = soak.check();
        if (!fault.isEmpty())
            fault = QStringLiteral("seed %1, action %2: %3\nlast actions:\n  %4\nreplay: tovmar_tests "
                                   "tst_Soak soak:\"seed %1\"")
                        .arg(seed)
                        .arg(i)
                        .arg(fault)
                        .arg(QStringList(trail.begin(), trail.end()).join(QStringLiteral("\n  ")));
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    qInfo("seed %d: %d actions, %d new cubes, %d tasks set, %d sections completed (%d by marking)", seed,
          kActionsPerSeed, soak.reach().newCubes, soak.reach().tasks, soak.reach().completed,
          soak.reach().byMarking);
    // A stream that never gets this far checks only the first stage.
    QVERIFY2(soak.reach().tasks > 0 && soak.reach().completed > 0, "the stream never completed a section");
}

TOVMAR_TEST_MAIN(tst_Soak)
#include "tst_soak.moc"
