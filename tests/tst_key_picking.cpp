// SPDX-License-Identifier: GPL-3.0-or-later
// Picking on the picture from the keyboard, through the real window: Tab and Shift+Tab step through what a
// click would pick, with its preview; Enter or Space picks it as that click; the ways out of the picture; the
// focus rings.
#include "test_main.h"
#include "metatypes.h"
#include "window_fixture.h"

#include "geometry/crossing.h"
#include "geometry/line.h"
#include "platform/picture_widget.h"
#include "scene/key_stops.h"
#include "scene/scene.h"
#include "scene/entry_key_stops.h"
#include "tutor/tutor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>
#include <functional>

namespace {
const QByteArray kTaskAtStart("\x0f\x01", 2);
const QByteArray kNoTaskAtStart("\x0f\x00", 2);

void focusPicture(WindowFixture& w) {
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    w.picture()->setFocus(Qt::TabFocusReason);
    QVERIFY(w.picture()->hasFocus());
}

void pressOnPicture(WindowFixture& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(w.picture(), Qt::Key(key), modifiers);
}

// Tab until the preview is what is wanted; false when a round of the stops never shows it.
bool tabTo(WindowFixture& w, const std::function<bool(const Pick&)>& wanted) {
    constexpr int kMostStops = 500;
    for (int i = 0; i < kMostStops; ++i) {
        pressOnPicture(w, Qt::Key_Tab);
        if (wanted(w.form->scene()->tools().preview()))
            return true;
    }
    return false;
}

bool picksPlace(const Pick& pick) {
    return pick.kind == Pick::Kind::Place;
}

bool picksLine(const Pick& pick) {
    return pick.kind == Pick::Kind::Line;
}

Vector3 unitDirection(const Line& line) {
    const Vector3 d = line.b() - line.a();
    return d * (1 / distance(line.a(), line.b()));
}
} // namespace

class tst_KeyPicking : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void entryByKeys_data();
    void entryByKeys();
    void stepsInReadingOrder();
    void lineByKeys();
    void parallelByKeys_data();
    void parallelByKeys();
    void pickOnlyWhatIsShown();
    void focusLeavesPicture_data();
    void focusLeavesPicture();
    void spaceDuringReplayStepsIt();
    void focusRingsSeen_data();
    void focusRingsSeen();
};

void tst_KeyPicking::init() {
    QApplication::setActiveWindow(nullptr);
}

void tst_KeyPicking::entryByKeys_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The three given points (the midpoints of three edges, each a fifth tenth) by Tab and a pick key alone: each
// is the point its preview showed, one undoable step each, and the task is set.
void tst_KeyPicking::entryByKeys() {
    QFETCH(int, key);
    WindowFixture w(kNoTaskAtStart);
    focusPicture(w);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(tabTo(w, [&](const Pick& p) {
            return p.kind == Pick::Kind::NewPoint && distance(p.position, kGiven[i]) < 0.1;
        }));
        const Vector3 shown = w.form->scene()->tools().preview().position;
        pressOnPicture(w, key);
        QCOMPARE(w.form->document().construction().givenCount(), i + 1);
        // Picked again, the same place would remove the point; the third sets the task, and entry ends.
        const Pick again = i < 2 ? Pick{Pick::Kind::RemovedPoint, i, shown} : Pick{};
        QCOMPARE(w.form->scene()->tools().preview(), again);
        QCOMPARE(w.form->document().construction().sectionPoint(i).position, shown);
    }
    QVERIFY(w.form->tutor()->hasThreePoints());
    QCOMPARE(w.form->document().undoStack()->count(), 3);
    QVERIFY(w.control<QAbstractButton>("lineToolButton")->isEnabled());
}

// Tab shows the entry's stops one by one in their reading order and comes round to the first; Shift+Tab goes
// back.
void tst_KeyPicking::stepsInReadingOrder() {
    WindowFixture w(kNoTaskAtStart);
    focusPicture(w);
    const std::vector<KeyStop> stops = entryKeyStops(*w.form->tutor(), w.form->scene()->view().projection(),
                                                     w.picture()->width(), w.picture()->height());
    QVERIFY(stops.size() > 8);
    for (const KeyStop& stop : stops) {
        pressOnPicture(w, Qt::Key_Tab);
        QCOMPARE(w.form->scene()->tools().preview(), stop.pick);
    }
    for (size_t i = 1; i < stops.size(); ++i)
        QVERIFY(std::pair(stops[i - 1].y, stops[i - 1].x) < std::pair(stops[i].y, stops[i].x));
    pressOnPicture(w, Qt::Key_Tab);
    QCOMPARE(w.form->scene()->tools().preview(), stops.front().pick);
    pressOnPicture(w, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w.form->scene()->tools().preview(), stops.back().pick);
    pressOnPicture(w, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w.form->scene()->tools().preview(), stops[stops.size() - 2].pick);
    QCOMPARE(w.form->document().construction().givenCount(), 0);
}

// "Priamka" from the keyboard: P, then two places by Tab and Enter give the line through them.
void tst_KeyPicking::lineByKeys() {
    WindowFixture w(kTaskAtStart);
    focusPicture(w);
    QTest::keyClick(w.form.get(), Qt::Key_P);
    Scene* scene = w.form->scene();
    QCOMPARE(scene->tools().mode(), Scene::ToolMode::LineFirst);
    const size_t lines = w.form->document().construction().lines().size();
    std::vector<Vector3> picked;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(tabTo(w, picksPlace));
        picked.push_back(*scene->places().at(scene->tools().preview().index).spacePoint());
        pressOnPicture(w, Qt::Key_Return);
    }
    QCOMPARE(w.form->document().construction().lines().size(), lines + 1);
    const ConstructionLine& line = w.form->document().construction().lines().back();
    QCOMPARE(line.origin, ConstructionLine::Origin::ThroughTwoPlaces);
    const Line drawn(line.a, line.b);
    QVERIFY(drawn.distanceTo(picked[0]) < 1e-9 && drawn.distanceTo(picked[1]) < 1e-9);
    QCOMPARE(scene->tools().mode(), Scene::ToolMode::LineFirst);
    QCOMPARE(w.form->document().undoStack()->count(), 1);
}

void tst_KeyPicking::parallelByKeys_data() {
    QTest::addColumn<bool>("lineFirst");
    QTest::newRow("the line, then the place") << true;
    QTest::newRow("the place, then the line") << false;
}

// "Rovnobežka" from the keyboard: the lines are stops where it wants a line, and only they once it has its
// place.
void tst_KeyPicking::parallelByKeys() {
    QFETCH(bool, lineFirst);
    WindowFixture w(kTaskAtStart);
    focusPicture(w);
    QTest::keyClick(w.form.get(), Qt::Key_R);
    Scene* scene = w.form->scene();
    QCOMPARE(scene->tools().mode(), Scene::ToolMode::ParallelStart);
    const auto stops = [&] { return toolKeyStops(*scene, w.picture()->width(), w.picture()->height()); };
    int line = -1;
    std::optional<Vector3> place;
    // A place off the line: a parallel through it is another line.
    const auto offLine = [&](int l, const std::optional<Vector3>& p) {
        return p && scene->objects().line(l).line->distanceTo(*p) > 1;
    };
    if (lineFirst) {
        QVERIFY(tabTo(w, picksLine));
        line = scene->tools().preview().index;
        pressOnPicture(w, Qt::Key_Return);
        QCOMPARE(scene->tools().mode(), Scene::ToolMode::ParallelWantPlace);
        QVERIFY(tabTo(w, [&](const Pick& p) {
            return picksPlace(p) && offLine(line, scene->places().at(p.index).spacePoint());
        }));
        place = scene->places().at(scene->tools().preview().index).spacePoint();
    } else {
        QVERIFY(tabTo(w, picksPlace));
        place = scene->places().at(scene->tools().preview().index).spacePoint();
        pressOnPicture(w, Qt::Key_Return);
        QCOMPARE(scene->tools().mode(), Scene::ToolMode::ParallelWantLine);
        for (const KeyStop& stop : stops())
            QCOMPARE(stop.pick.kind, Pick::Kind::Line);
        QCOMPARE(int(stops().size()), scene->objects().lineCount()); // every line, once
        QVERIFY(tabTo(w, [&](const Pick& p) { return picksLine(p) && offLine(p.index, place); }));
        line = scene->tools().preview().index;
    }
    const Line reference = *scene->objects().line(line).line.get();
    const size_t lines = w.form->document().construction().lines().size();
    pressOnPicture(w, Qt::Key_Return);
    QCOMPARE(w.form->document().construction().lines().size(), lines + 1);
    const ConstructionLine& parallel = w.form->document().construction().lines().back();
    QCOMPARE(parallel.origin, ConstructionLine::Origin::Parallel);
    const Line drawn(parallel.a, parallel.b);
    const Vector3 across = cross(unitDirection(drawn), unitDirection(reference));
    QVERIFY(dot(across, across) < 1e-18);
    QVERIFY(drawn.distanceTo(*place) < 1e-9);
}

// Enter picks only the stop whose preview shows: nothing before the first Tab, nothing after the pointer
// showed another pick.
void tst_KeyPicking::pickOnlyWhatIsShown() {
    WindowFixture w(kNoTaskAtStart);
    focusPicture(w);
    pressOnPicture(w, Qt::Key_Return);
    QCOMPARE(w.form->document().construction().givenCount(), 0);
    pressOnPicture(w, Qt::Key_Tab);
    QVERIFY(w.form->scene()->tools().preview().kind != Pick::Kind::None);
    w.movePointer({1, 1}); // nothing to pick there
    pressOnPicture(w, Qt::Key_Return);
    QCOMPARE(w.form->document().construction().givenCount(), 0);
    pressOnPicture(w, Qt::Key_Tab);
    pressOnPicture(w, Qt::Key_Return);
    QCOMPARE(w.form->document().construction().givenCount(), 1);
}

void tst_KeyPicking::focusLeavesPicture_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("toolKey"); // "" none, "P" the line tool, "P Esc" the line tool ended
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("entry: Tab steps") << kNoTaskAtStart << QByteArray() << int(Qt::NoModifier) << false;
    QTest::newRow("entry: Ctrl+Tab leaves")
        << kNoTaskAtStart << QByteArray() << int(Qt::ControlModifier) << true;
    QTest::newRow("no tool: Tab leaves") << kTaskAtStart << QByteArray() << int(Qt::NoModifier) << true;
    QTest::newRow("a tool: Tab steps") << kTaskAtStart << QByteArray("P") << int(Qt::NoModifier) << false;
    QTest::newRow("a tool: Ctrl+Tab leaves")
        << kTaskAtStart << QByteArray("P") << int(Qt::ControlModifier) << true;
    QTest::newRow("a tool ended by Esc: Tab leaves")
        << kTaskAtStart << QByteArray("P Esc") << int(Qt::NoModifier) << true;
}

// Tab stays in the picture while there is something to pick; Ctrl+Tab always goes on, and so does Tab when
// nothing can be picked (no tool, or one ended by Esc).
void tst_KeyPicking::focusLeavesPicture() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, toolKey);
    QFETCH(int, modifiers);
    QFETCH(bool, leaves);
    WindowFixture w(settings);
    focusPicture(w);
    if (toolKey.startsWith('P'))
        QTest::keyClick(w.form.get(), Qt::Key_P);
    if (toolKey.endsWith("Esc")) {
        QTest::keyClick(w.picture(), Qt::Key_Escape);
        QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::None);
    }
    pressOnPicture(w, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.picture()->hasFocus(), !leaves);
    QCOMPARE(w.form->scene()->tools().preview().kind != Pick::Kind::None, !leaves);
    if (leaves)
        QVERIFY(qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
}

// Space belongs to the replay while it runs: a step forward, no pick.
void tst_KeyPicking::spaceDuringReplayStepsIt() {
    WindowFixture w(kTaskAtStart);
    focusPicture(w);
    w.clickButton("solveAllButton"); // steps to replay
    focusPicture(w);
    const Construction solved = w.form->document().construction();
    QTest::keyClick(w.form.get(), Qt::Key_F5);
    QCOMPARE(w.form->modes()->replayStep(), 0);
    QVERIFY(w.picture()->hasFocus());
    pressOnPicture(w, Qt::Key_Space);
    QCOMPARE(w.form->modes()->replayStep(), 1);
    QCOMPARE(w.form->document().construction(), solved);
}

void tst_KeyPicking::focusRingsSeen_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::newRow("NORM, a push button") << QByteArray("normButton");
    QTest::newRow("x, a held button") << QByteArray("rotateXAnticlockwiseButton");
    QTest::newRow("Poraď, a tool button") << QByteArray("adviceButton");
    QTest::newRow("the picture") << QByteArray("picture");
}

// Focused by Tab, a control shows a ring of the highlight colour itself (the style's own is a faint tint of
// it), two pixels wide along most of its sides; focused by the mouse the picture shows none.
void tst_KeyPicking::focusRingsSeen() {
    QFETCH(QByteArray, control);
    // With no tool active Tab goes on from the picture to the buttons; during entry it stays in the picture.
    WindowFixture w(control == "picture" ? kNoTaskAtStart : kTaskAtStart);
    focusPicture(w);
    QWidget* widget = w.control(control.constData());
    QVERIFY(widget);
    for (int i = 0; i < 30 && !widget->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (control == "picture")
        pressOnPicture(w, Qt::Key_Tab); // the picture had the focus when the window became active
    QVERIFY(widget->hasFocus());
    const QRgb highlight = widget->palette().color(QPalette::Highlight).rgb();
    auto ringPixels = [&] {
        const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == highlight;
        return n;
    };
    const int sides = 2 * (widget->width() + widget->height());
    QVERIFY2(ringPixels() > sides, qPrintable(QString::number(ringPixels())));
    if (control == "picture") {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, {1, 1});
        QCOMPARE(ringPixels(), 0);
    }
}

TOVMAR_TEST_MAIN(tst_KeyPicking)
#include "tst_key_picking.moc"
