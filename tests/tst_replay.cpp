// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of a construction through the real window's keys: what each step shows and says, the
// construction left untouched, the view still free, and the way back to the whole construction.
#include "test_main.h"
#include "metatypes.h"
#include "pixels.h"
#include "window_fixture.h"

#include "construction/construction.h"
#include "construction/step_words.h"
#include "tutor/tutor.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "scene/points_in_view.h"
#include "scene/scene.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>

namespace {
// Sends the key straight to the main window rather than to whichever child has the focus, so the
// tests don't depend on what was clicked last.
void key(WindowFixture& w, int k) {
    QTest::keyClick(w.form.get(), Qt::Key(k));
}

} // namespace

// QtTest runs the private slots as tests, except init, which it calls before each of them. Every
// test builds its own WindowFixture, so no construction, view or replay position passes from one
// to the next.
class tst_Replay : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void stepsOfASolvedTask();
    void userStepsAreTold();
    void constructionCannotChange();
    void viewTurnsDuringReplay();
    void farPointZoomsOut();
};

// Each test starts with no active window, whatever the test before it left behind.
void tst_Replay::init() {
    QApplication::setActiveWindow(nullptr);
}

// Walks one solved construction through the whole replay: in, forward to the end, back, by jumps
// to both ends, and out. The copies taken before it starts are what the window must return to.
void tst_Replay::stepsOfASolvedTask() {
    // The explicit length keeps the zero byte, at which a plain C string would end.
    WindowFixture w(QByteArray("\x08\x00", 2)); // skew tasks: the auxiliary plane's parts come first
    w.clickButton("taskButton");
    w.clickButton("solveAllButton");
    const Construction solved = w.form->document().construction();
    const int steps = int(solved.steps().size());
    // With at least four steps the loop below uses all three forward keys, and the two steps back
    // still end short of step 0, so Home has a real jump to make.
    QVERIFY(steps >= 4);
    QCOMPARE(solved.steps()[0].kind, ConstructionStep::Kind::Solver);
    QCOMPARE(solved.steps()[0].solverStep, SolverStep::SkewParallelInFace);
    // A deep copy, which the redraws of the back buffer during the replay cannot alter.
    const QImage whole = w.form->scene()->backBuffer().copy();

    // Activation may come later than the call, so the test waits for it before the first key; Qt
    // matches window shortcuts only in the active window.
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    key(w, Qt::Key_F5);
    QVERIFY(w.form->modes()->isReplaying());
    QCOMPARE(w.form->modes()->replayStep(), 0);
    QCOMPARE(w.form->scene()->objects().count(), 12 + 3); // the edges and the given points
    QVERIFY(w.form->instructionWindow()->shownText().contains(QStringLiteral("krok 0 z %1").arg(steps)));

    // Forward by every forward key, each step drawn over the earlier ones and told.
    const int forward[] = {Qt::Key_Right, Qt::Key_Space, Qt::Key_PageDown};
    for (int step = 1; step <= steps; ++step) {
        // Step 1 takes Space, step 2 PageDown, step 3 Right, and then the keys repeat.
        key(w, forward[step % 3]);
        QCOMPARE(w.form->modes()->replayStep(), step);
        const ConstructionStep& s = solved.steps()[size_t(step - 1)];
        // A step's counts are running totals up to and including it, not what it added. With 2
        // lines and 1 segment so far, 2 + 12 + 1 = 15 are drawn, the 12 being the edges.
        QCOMPARE(w.form->scene()->objects().lineCount(), s.lineCount + 12 + s.segmentCount);
        QVERIFY(countPixels(w.form->scene()->backBuffer(), kOrange) > 0);
        QVERIFY(w.form->instructionWindow()->shownText().contains(stepRuleWords(solved, step - 1)));
    }
    key(w, Qt::Key_Right); // past the last step nothing moves
    QCOMPARE(w.form->modes()->replayStep(), steps);
    key(w, Qt::Key_Left);
    QCOMPARE(w.form->modes()->replayStep(), steps - 1);
    key(w, Qt::Key_PageUp);
    QCOMPARE(w.form->modes()->replayStep(), steps - 2);
    key(w, Qt::Key_Home);
    QCOMPARE(w.form->modes()->replayStep(), 0);
    // Orange marks the step being told, and at step 0 there is none.
    QCOMPARE(countPixels(w.form->scene()->backBuffer(), kOrange), 0);
    key(w, Qt::Key_End);
    QCOMPARE(w.form->modes()->replayStep(), steps);

    key(w, Qt::Key_Escape);
    QVERIFY(!w.form->modes()->isReplaying());
    // The replay stood at its last step, yet the picture must match the one before it pixel for
    // pixel, with no trace of the replay left.
    QCOMPARE(w.form->scene()->backBuffer(), whole);
    QVERIFY(w.form->document().construction() == solved);
    // F5 starts it again and ends it again.
    key(w, Qt::Key_F5);
    QVERIFY(w.form->modes()->isReplaying());
    key(w, Qt::Key_F5);
    QVERIFY(!w.form->modes()->isReplaying());
}

// Three tools used once each must record three steps: neither the given points nor the first click
// of a tool counts as one.
void tst_Replay::userStepsAreTold() {
    WindowFixture w;
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    w.clickButton("lineToolButton");
    w.clickPicture(w.pixelOf(kGiven[0]));
    w.clickPicture(w.pixelOf(kGiven[1]));
    w.clickButton("parallelToolButton");
    w.clickPicture(w.pixelOf(kGiven[2]));
    w.clickPicture(w.pixelOf({10, 0, -10})); // the middle of edge 3
    w.clickButton("markToolButton");
    w.clickPicture(w.pixelOf(kGiven[0]));
    w.clickPicture(w.pixelOf(kGiven[1]));
    const std::vector<ConstructionStep>& steps = w.form->document().construction().steps();
    QCOMPARE(steps.size(), size_t(3));
    QCOMPARE(steps[0].userSentence, QStringLiteral("Priamka cez dva body"));
    QCOMPARE(steps[1].userSentence, QStringLiteral("Rovnobežka s hranou cez bod"));
    QCOMPARE(steps[2].userSentence, QStringLiteral("Spojené dva body rezu úsečkou"));
    QCOMPARE(steps[2].kind, ConstructionStep::Kind::Mark);
}

void tst_Replay::constructionCannotChange() {
    WindowFixture w;
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    w.clickButton("adviceButton");
    const Construction before = w.form->document().construction();
    w.control<QAction>("replayAction")->trigger();
    QVERIFY(w.form->modes()->isReplaying());
    for (const char* name : {"lineToolButton", "parallelToolButton", "markToolButton", "adviceButton",
                             "solveAllButton", "newCubeButton", "taskButton"})
        QVERIFY2(!w.control<QToolButton>(name)->isEnabled(), name);
    QVERIFY(!w.control<QAction>("undoAction")->isEnabled());
    QVERIFY(!w.control<QAction>("openAction")->isEnabled());
    // The picture takes clicks without any button, so it is tried separately.
    w.clickPicture(w.pixelOf(kGiven[0]));
    QVERIFY(w.form->document().construction() == before);
    w.control<QAction>("replayAction")->trigger();
    QVERIFY(!w.form->modes()->isReplaying());
    QVERIFY(w.control<QToolButton>("lineToolButton")->isEnabled());
    // Undo is available again for the same construction, which shows that it was the replay that
    // had disabled it.
    QVERIFY(w.control<QAction>("undoAction")->isEnabled());
}

void tst_Replay::viewTurnsDuringReplay() {
    WindowFixture w;
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    w.clickButton("solveAllButton");
    w.control<QAction>("replayAction")->trigger();
    const QImage before = w.form->scene()->backBuffer().copy();
    QWidget* rotate = w.control<QWidget>("rotateZAnticlockwiseButton");
    QTest::mousePress(rotate, Qt::LeftButton);
    QTest::mouseRelease(rotate, Qt::LeftButton);
    QVERIFY(w.form->modes()->isReplaying());
    // Step 0 stays the current one, so the changed picture can only come from the turned view.
    QVERIFY(w.form->scene()->backBuffer() != before);
    QCOMPARE(w.form->modes()->replayStep(), 0);
}

// Replayed in a view zoomed in after the solution: a step whose point lies outside the picture zooms out to
// it and says so beside the step's words.
void tst_Replay::farPointZoomsOut() {
    WindowFixture w(QByteArray("\x08\x00", 2));
    w.clickButton("taskButton");
    w.clickButton("solveAllButton");
    // The call itself zooms in by one step, and its false at the limit ends the loop.
    while (w.form->scene()->view().zoomWithinLimit(1)) {
    }
    const Construction& solved = w.form->document().construction();
    w.control<QAction>("replayAction")->trigger();
    int zoomedSteps = 0;
    for (int step = 1; step <= int(solved.steps().size()); ++step) {
        // Must be asked before the key, which may change the projection. The range is half-open:
        // {0, 1} is the first step alone.
        const QStringList outside =
            stepPointsOutside(solved, {step - 1, step}, w.form->scene()->view().projection(), 0);
        const ViewState before = w.form->scene()->view().viewState();
        key(w, Qt::Key_Right);
        const QString shown = w.form->instructionWindow()->shownText();
        QVERIFY(shown.contains(stepRuleWords(solved, step - 1)));
        if (outside.isEmpty()) {
            // The view must stay exactly as it was, not just at the same zoom level.
            QVERIFY(w.form->scene()->view().viewState() == before);
            QVERIFY(!shown.contains(QStringLiteral("mimo obrázka")));
            continue;
        }
        ++zoomedSteps;
        QVERIFY(w.form->scene()->view().zoomLevel() < before.zoomLevel);
        QVERIFY2(shown.contains(zoomedOutWords(outside)), qPrintable(shown));
    }
    // Without this the test would also pass if no step ever had a point outside, with the zooming
    // never tried.
    QVERIFY(zoomedSteps > 0);
}

TOVMAR_TEST_MAIN(tst_Replay)
#include "tst_replay.moc"
