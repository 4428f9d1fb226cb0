// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the real window: every kind of step, the stage the window returns to, and a long
// random sequence checked against the constructions recorded before each action.
#include "test_main.h"
#include "metatypes.h"
#include "window_fixture.h"

#include "construction/construction.h"
#include "tutor/tutor.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"

#include <QAction>
#include <QRandomGenerator>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <vector>

namespace {
// The enabled states that change with the stage, and the situation text.
struct HistoryStage {
    // True only when the line tool button and the advice button are both enabled; stageOf folds
    // the two into this one flag.
    bool tools;
    bool task;
    // Compared as it stands at the moment of asking, so a finished message still on show would
    // count as a different stage; the tests call settle first for that reason.
    SituationText text;
    friend bool operator==(const HistoryStage&, const HistoryStage&) = default;
};
// The three stages differ in their flags as well as their text: with the points still to be
// entered only the task button works, with a task set only the tools do, and with the section
// complete neither.
constexpr HistoryStage kEnteringStage{false, true, SituationText::EnterPoints};
constexpr HistoryStage kTaskSetStage{true, false, SituationText::TaskSet};
constexpr HistoryStage kCompleteStage{false, false, SituationText::Complete};

HistoryStage stageOf(const WindowFixture& w) {
    return {w.control<QToolButton>("lineToolButton")->isEnabled() &&
                w.control<QToolButton>("adviceButton")->isEnabled(),
            w.control<QToolButton>("taskButton")->isEnabled(), w.form->instructionWindow()->currentText()};
}

void trigger(const WindowFixture& w, const char* name) {
    w.control<QAction>(name)->trigger();
}

// Releases the tool that is down, as the user does by pressing its button again, and dismisses a finished
// message: what is left is the stage's own text.
void settle(const WindowFixture& w) {
    // Only a button that is down is pressed, because pressing one that is up would switch its tool
    // on instead.
    for (const char* tool : {"lineToolButton", "parallelToolButton", "markToolButton"})
        if (w.control<QToolButton>(tool)->isChecked())
            w.clickButton(tool);
    w.form->instructionWindow()->dismissFinishedMessage();
}

void enterTask(WindowFixture& w) {
    // The pixel is worked out anew for each point, so the clicks follow the view as it is at that
    // moment.
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
}
} // namespace

// Lets the test table store the type in a QVariant, which addColumn and QFETCH need; the macro has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(HistoryStage)
using Setup = std::function<void(WindowFixture&)>;
Q_DECLARE_METATYPE(Setup)

class tst_History : public QObject {
    Q_OBJECT
  private slots:
    void undoRedoEachStep_data();
    void undoRedoEachStep();
    void undoEndsActiveTool();
    void viewIsNoStep();
    void randomSequence();
};

void tst_History::undoRedoEachStep_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Setup>("action");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<HistoryStage>("before");
    QTest::addColumn<HistoryStage>("after");
    // When false, the test demands that the zoom level stays exactly as it was.
    QTest::addColumn<bool>("zoomsOut"); // the action's points lie outside the picture: it zooms out to them
    const Setup nothing = [](WindowFixture&) {};
    // One point short of a task: the third click, or the task button, then moves the window to the
    // next stage.
    const Setup twoPoints = [](WindowFixture& w) {
        w.clickPicture(w.pixelOf(kGiven[0]));
        w.clickPicture(w.pixelOf(kGiven[1]));
    };
    QTest::newRow("a given point") << nothing
                                   << Setup([](WindowFixture& w) { w.clickPicture(w.pixelOf(kGiven[0])); })
                                   << "Späť: bod" << kEnteringStage << kEnteringStage << false;
    QTest::newRow("the third given point")
        << twoPoints << Setup([](WindowFixture& w) { w.clickPicture(w.pixelOf(kGiven[2])); }) << "Späť: bod"
        << kEnteringStage << kTaskSetStage << false;
    // Clicking a point that is already given takes it away, and that counts as a step of its own
    // under the same undo text as placing one.
    QTest::newRow("a given point removed")
        << twoPoints << Setup([](WindowFixture& w) { w.clickPicture(w.pixelOf(kGiven[0])); }) << "Späť: bod"
        << kEnteringStage << kEnteringStage << false;
    // The two points placed by hand must come back on undo, since the whole construction is
    // compared and not just its task.
    QTest::newRow("Zadanie") << twoPoints << Setup([](WindowFixture& w) { w.clickButton("taskButton"); })
                             << "Späť: Zadanie" << kEnteringStage << kTaskSetStage << false;
    // Three clicks, but one step: pressing the tool button and choosing the first point must not
    // reach the undo stack.
    QTest::newRow("a line") << Setup(enterTask) << Setup([](WindowFixture& w) {
        w.clickButton("lineToolButton");
        w.clickPicture(w.pixelOf(kGiven[0]));
        w.clickPicture(w.pixelOf(kGiven[1]));
    }) << "Späť: priamka" << kTaskSetStage
                            << kTaskSetStage << false;
    QTest::newRow("a parallel") << Setup(enterTask) << Setup([](WindowFixture& w) {
        w.clickButton("parallelToolButton");
        w.clickPicture(w.pixelOf(kGiven[2]));
        w.clickPicture(w.pixelOf({10, 0, -10})); // the middle of edge 3, away from every place
    }) << "Späť: rovnobežka" << kTaskSetStage
                                << kTaskSetStage << false;
    QTest::newRow("a mark") << Setup(enterTask) << Setup([](WindowFixture& w) {
        w.clickButton("markToolButton");
        w.clickPicture(w.pixelOf(kGiven[0]));
        w.clickPicture(w.pixelOf(kGiven[1]));
    }) << "Späť: úsečka rezu"
                            << kTaskSetStage << kTaskSetStage << false;
    // The three clicks of the setup leave two sides marked, the second going on from the end of
    // the first. The test then releases the tool, so the action presses it again and marks the
    // last side, from the third point back to the first.
    QTest::newRow("the mark that completes") << Setup([](WindowFixture& w) {
        enterTask(w);
        w.clickButton("markToolButton");
        for (const Vector3& p : {kGiven[0], kGiven[1], kGiven[2]})
            w.clickPicture(w.pixelOf(p));
    }) << Setup([](WindowFixture& w) {
        w.clickButton("markToolButton");
        w.clickPicture(w.pixelOf(kGiven[2]));
        w.clickPicture(w.pixelOf(kGiven[0]));
    }) << "Späť: úsečka rezu" << kTaskSetStage
                                             << kCompleteStage << false;
    QTest::newRow("Poraď") << Setup(enterTask)
                           << Setup([](WindowFixture& w) { w.clickButton("adviceButton"); }) << "Späť: Poraď"
                           << kTaskSetStage << kTaskSetStage << false;
    // However many steps the solution takes, they must be undone together as a single one.
    QTest::newRow("Urob celý") << Setup(enterTask)
                               << Setup([](WindowFixture& w) { w.clickButton("solveAllButton"); })
                               << "Späť: Urob celý" << kTaskSetStage << kCompleteStage << false;
    // Starts from a solved task, so undo has to bring back a finished construction and its stage,
    // not only the given points.
    QTest::newRow("Nová kocka") << Setup([](WindowFixture& w) {
        enterTask(w);
        w.clickButton("solveAllButton");
    }) << Setup([](WindowFixture& w) { w.clickButton("newCubeButton"); })
                                << "Späť: Nová kocka" << kCompleteStage << kEnteringStage << false;
    // Zoomed in far enough that the solution's points lie outside the picture: undo gives back the view too.
    const Setup zoomedIn = [](WindowFixture& w) {
        w.clickButton("taskButton");
        // The call in the condition does the zooming; the loop ends when it reports that the limit
        // is reached.
        while (w.form->scene()->view().zoomWithinLimit(1)) {
        }
    };
    // Up to the step whose point lies outside: taken once, and undone.
    const Setup beforeFarStep = [zoomedIn](WindowFixture& w) {
        zoomedIn(w);
        // The zoom level leaving the limit shows that the last step reached outside the picture.
        // The cap of 12 ends the loop even if no step does so.
        for (int k = 0; k < 12 && w.form->scene()->view().zoomLevel() == kZoomLimit; ++k)
            w.clickButton("adviceButton");
        // Takes back that last step and its zooming out, so the action repeats it from the
        // zoomed-in view.
        trigger(w, "undoAction");
    };
    QTest::newRow("Poraď, zoomed in")
        << beforeFarStep << Setup([](WindowFixture& w) { w.clickButton("adviceButton"); }) << "Späť: Poraď"
        << kTaskSetStage << kTaskSetStage << true;
    QTest::newRow("Urob celý, zoomed in")
        << zoomedIn << Setup([](WindowFixture& w) { w.clickButton("solveAllButton"); }) << "Späť: Urob celý"
        << kTaskSetStage << kCompleteStage << true;
}

// Records construction, stage and picture on both sides of one action, then expects undo to
// restore the first set and redo the second. Setup and action are each followed by settle, so that
// a pressed tool or a passing message does not spoil the comparison.
void tst_History::undoRedoEachStep() {
    QFETCH(Setup, setup);
    QFETCH(Setup, action);
    QFETCH(QString, undoText);
    QFETCH(HistoryStage, before);
    QFETCH(HistoryStage, after);
    QFETCH(bool, zoomsOut);
    WindowFixture w;
    setup(w);
    settle(w);
    const Construction constructionBefore = w.form->document().construction();
    // A deep copy, so later drawing into the back buffer cannot alter the recorded picture.
    const QImage pictureBefore = w.form->scene()->backBuffer().copy();
    QCOMPARE(stageOf(w), before);
    // The index counts the steps now in force. The count would also include steps waiting for
    // redo, which the zoomed-in setup leaves behind.
    const int depth = w.form->document().undoStack()->index();

    const int zoomBefore = w.form->scene()->view().zoomLevel();
    action(w);
    const Construction constructionAfter = w.form->document().construction();
    // Without a real change the undo check below would pass while proving nothing.
    QVERIFY(!(constructionAfter == constructionBefore));
    QCOMPARE(w.control<QAction>("undoAction")->text(), undoText);
    QCOMPARE(w.form->document().undoStack()->index(), depth + 1);
    if (zoomsOut) {
        QVERIFY(w.form->scene()->view().zoomLevel() < zoomBefore);
        // Has to be read before settle, which dismisses finished messages.
        QVERIFY2(w.shownText().contains(QStringLiteral("mimo obrázka, preto som obrázok zmenšil")),
                 qPrintable(w.shownText()));
    } else {
        QCOMPARE(w.form->scene()->view().zoomLevel(), zoomBefore);
    }
    settle(w);
    QCOMPARE(stageOf(w), after);
    // What "Poraď" added is emphasized only until the next action, and an undo or a redo is one.
    w.form->scene()->emphasize({});
    w.form->scene()->redraw();
    const QImage pictureAfter = w.form->scene()->backBuffer().copy();

    trigger(w, "undoAction");
    QVERIFY(w.form->document().construction() == constructionBefore);
    QCOMPARE(stageOf(w), before);
    // Compared pixel by pixel, so a view left at another zoom fails here even when the
    // construction is right.
    QCOMPARE(w.form->scene()->backBuffer(), pictureBefore);
    QVERIFY(w.control<QAction>("redoAction")->isEnabled());

    trigger(w, "redoAction");
    QVERIFY(w.form->document().construction() == constructionAfter);
    QCOMPARE(stageOf(w), after);
    QCOMPARE(w.form->scene()->backBuffer(), pictureAfter);
}

void tst_History::undoEndsActiveTool() {
    WindowFixture w;
    enterTask(w);
    w.clickButton("lineToolButton");
    w.clickPicture(w.pixelOf(kGiven[0]));
    w.clickPicture(w.pixelOf(kGiven[1])); // a line; the tool stays on for the next one
    // Proves the tool is still waiting for a first point, so that the undo below is what ends it.
    QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::LineFirst);
    trigger(w, "undoAction");
    QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::None);
    QVERIFY(!w.control<QToolButton>("lineToolButton")->isChecked());
    QVERIFY(w.form->document().construction().lines().empty());
}

void tst_History::viewIsNoStep() {
    WindowFixture w;
    enterTask(w);
    // Any step pushed on top of the present ones would raise this count.
    const int depth = w.form->document().undoStack()->count();
    QTest::mouseClick(w.control<QWidget>("normButton"), Qt::LeftButton);
    w.clickPicture(QPoint(100, 100), Qt::RightButton);
    QCOMPARE(w.form->document().undoStack()->count(), depth);
}

// Random actions with undo and redo mixed in; the window must always show the construction that the history
// says it should.
void tst_History::randomSequence() {
    // The length is given because the second byte is zero and would otherwise end the string.
    WindowFixture w(QByteArray("\x0f\x00", 2));
    // A fixed seed repeats the same sequence on each run, so the round named in a failure can be
    // reached again.
    QRandomGenerator rng(20261216);
    // Entry 0 is the starting construction and entry now is the one the window must show; now also
    // equals the undo stack's index.
    std::vector<Construction> history{w.form->document().construction()};
    size_t now = 0;
    const char* buttons[] = {"taskButton",     "adviceButton",       "solveAllButton", "newCubeButton",
                             "lineToolButton", "parallelToolButton", "markToolButton"};
    for (int round = 0; round < 400; ++round) {
        // 0 tries undo, 1 redo, 2 to 4 a button and 5 to 9 a click in the picture. An undo or redo
        // with nowhere to go falls through to a button press.
        const int choice = rng.bounded(10);
        if (choice == 0 && now > 0) {
            trigger(w, "undoAction");
            --now;
        } else if (choice == 1 && now + 1 < history.size()) {
            trigger(w, "redoAction");
            ++now;
        } else {
            const Construction before = w.form->document().construction();
            if (choice < 5) {
                QToolButton* b = w.control<QToolButton>(buttons[rng.bounded(7)]);
                if (b->isEnabled())
                    QTest::mouseClick(b, Qt::LeftButton);
            } else {
                // Gives x from 0 to 620 and y from 0 to 468.
                w.clickPicture(QPoint(rng.bounded(621), rng.bounded(469)));
            }
            w.form->instructionWindow()->dismissFinishedMessage();
            // Choosing a tool or clicking where nothing happens leaves the construction alone and
            // must not add an entry.
            if (!(w.form->document().construction() == before)) {
                // A new step discards what could have been redone: with 6 entries and now at 3,
                // entries 0 to 3 stay, the new one becomes entry 4 and now moves to 4.
                history.resize(now + 1);
                history.push_back(w.form->document().construction());
                ++now;
            }
        }
        QVERIFY2(w.form->document().construction() == history[now],
                 qPrintable(QStringLiteral("round %1").arg(round)));
        // Catches a step pushed without any change to the construction, which the comparison above
        // would miss.
        QCOMPARE(w.form->document().undoStack()->index(), int(now));
    }
    // Back to the start and forward to the end again.
    while (now > 0) {
        trigger(w, "undoAction");
        // Steps back before reading, so the comparison is with the entry the undo should have
        // reached.
        QVERIFY(w.form->document().construction() == history[--now]);
    }
    while (now + 1 < history.size()) {
        trigger(w, "redoAction");
        QVERIFY(w.form->document().construction() == history[++now]);
    }
}

TOVMAR_TEST_MAIN(tst_History)
#include "tst_history.moc"
