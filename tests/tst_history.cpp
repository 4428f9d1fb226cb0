// Undo and redo through the real window: every kind of step, the stage the window returns to, and a long random
// sequence checked against the constructions recorded before each action.
#include "test_main.h"
#include "window_fixture.h"

#include "construction/construction.h"
#include "cube/cube.h"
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
struct Stage {
    bool tools;
    bool task;
    int text;
    friend bool operator==(const Stage&, const Stage&) = default;
};
constexpr Stage kEntering{false, true, 1};
constexpr Stage kTaskSet{true, false, 0};
constexpr Stage kComplete{false, false, 8};

Stage stageOf(const WindowFixture& w) {
    return {w.control<QToolButton>("lineToolButton")->isEnabled() && w.control<QToolButton>("adviceButton")->isEnabled(),
            w.control<QToolButton>("taskButton")->isEnabled(), w.form->instructionWindow()->currentText()};
}

void click(const WindowFixture& w, const char* name) { QTest::mouseClick(w.control<QToolButton>(name), Qt::LeftButton); }

void trigger(const WindowFixture& w, const char* name) { w.control<QAction>(name)->trigger(); }

// Releases the tool that is down, as the user does by pressing its button again, and dismisses a finished
// message: what is left is the stage's own text.
void settle(const WindowFixture& w) {
    for (const char* tool : {"lineToolButton", "parallelToolButton", "markToolButton"})
        if (w.control<QToolButton>(tool)->isChecked())
            click(w, tool);
    w.form->instructionWindow()->dismissFinishedMessage();
}

// The midpoints of edges 0, 1 and 2: a task of three points at vertex 0.
const Vector3 kGiven[3] = {{0, -10, -10}, {-10, 0, -10}, {-10, -10, 0}};

void enterTask(WindowFixture& w) {
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
}
} // namespace

Q_DECLARE_METATYPE(Stage)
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
    QTest::addColumn<Stage>("before");
    QTest::addColumn<Stage>("after");
    const Setup nothing = [](WindowFixture&) {};
    const Setup twoPoints = [](WindowFixture& w) {
        w.clickPicture(w.pixelOf(kGiven[0]));
        w.clickPicture(w.pixelOf(kGiven[1]));
    };
    QTest::newRow("a given point") << nothing
                                   << Setup([](WindowFixture& w) { w.clickPicture(w.pixelOf(kGiven[0])); })
                                   << "Späť: bod" << kEntering << kEntering;
    QTest::newRow("the third given point") << twoPoints
                                           << Setup([](WindowFixture& w) { w.clickPicture(w.pixelOf(kGiven[2])); })
                                           << "Späť: bod" << kEntering << kTaskSet;
    QTest::newRow("a given point removed") << twoPoints
                                           << Setup([](WindowFixture& w) { w.clickPicture(w.pixelOf(kGiven[0])); })
                                           << "Späť: bod" << kEntering << kEntering;
    QTest::newRow("Zadanie") << twoPoints << Setup([](WindowFixture& w) { click(w, "taskButton"); })
                             << "Späť: Zadanie" << kEntering << kTaskSet;
    QTest::newRow("a line") << Setup(enterTask) << Setup([](WindowFixture& w) {
        click(w, "lineToolButton");
        w.clickPicture(w.pixelOf(kGiven[0]));
        w.clickPicture(w.pixelOf(kGiven[1]));
    }) << "Späť: priamka" << kTaskSet << kTaskSet;
    QTest::newRow("a parallel") << Setup(enterTask) << Setup([](WindowFixture& w) {
        click(w, "parallelToolButton");
        w.clickPicture(w.pixelOf(kGiven[2]));
        w.clickPicture(w.pixelOf({10, 0, -10})); // the middle of edge 3, away from every place
    }) << "Späť: rovnobežka" << kTaskSet << kTaskSet;
    QTest::newRow("a mark") << Setup(enterTask) << Setup([](WindowFixture& w) {
        click(w, "markToolButton");
        w.clickPicture(w.pixelOf(kGiven[0]));
        w.clickPicture(w.pixelOf(kGiven[1]));
    }) << "Späť: úsečka rezu" << kTaskSet << kTaskSet;
    QTest::newRow("the mark that completes") << Setup([](WindowFixture& w) {
        enterTask(w);
        click(w, "markToolButton");
        for (const Vector3& p : {kGiven[0], kGiven[1], kGiven[2]})
            w.clickPicture(w.pixelOf(p));
    }) << Setup([](WindowFixture& w) {
        click(w, "markToolButton");
        w.clickPicture(w.pixelOf(kGiven[2]));
        w.clickPicture(w.pixelOf(kGiven[0]));
    }) << "Späť: úsečka rezu" << kTaskSet << kComplete;
    QTest::newRow("Poraď") << Setup(enterTask) << Setup([](WindowFixture& w) { click(w, "adviceButton"); })
                           << "Späť: Poraď" << kTaskSet << kTaskSet;
    QTest::newRow("Urob celý") << Setup(enterTask) << Setup([](WindowFixture& w) { click(w, "solveAllButton"); })
                               << "Späť: Urob celý" << kTaskSet << kComplete;
    QTest::newRow("Nová kocka") << Setup([](WindowFixture& w) {
        enterTask(w);
        click(w, "solveAllButton");
    }) << Setup([](WindowFixture& w) { click(w, "newCubeButton"); })
                                << "Späť: Nová kocka" << kComplete << kEntering;
}

void tst_History::undoRedoEachStep() {
    QFETCH(Setup, setup);
    QFETCH(Setup, action);
    QFETCH(QString, undoText);
    QFETCH(Stage, before);
    QFETCH(Stage, after);
    WindowFixture w;
    setup(w);
    settle(w);
    const Construction constructionBefore = w.form->construction();
    const QImage pictureBefore = w.form->scene()->backBuffer().copy();
    QCOMPARE(stageOf(w), before);
    const int depth = w.form->undoStack()->count();

    action(w);
    const Construction constructionAfter = w.form->construction();
    QVERIFY(!(constructionAfter == constructionBefore));
    QCOMPARE(w.form->undoStack()->count(), depth + 1);
    QCOMPARE(w.control<QAction>("undoAction")->text(), undoText);
    settle(w);
    QCOMPARE(stageOf(w), after);
    // What "Poraď" added is emphasized only until the next action, and an undo or a redo is one.
    w.form->scene()->emphasizeLastStep(false);
    w.form->scene()->redraw();
    const QImage pictureAfter = w.form->scene()->backBuffer().copy();

    trigger(w, "undoAction");
    QVERIFY(w.form->construction() == constructionBefore);
    QCOMPARE(stageOf(w), before);
    QCOMPARE(w.form->scene()->backBuffer(), pictureBefore);
    QVERIFY(w.control<QAction>("redoAction")->isEnabled());

    trigger(w, "redoAction");
    QVERIFY(w.form->construction() == constructionAfter);
    QCOMPARE(stageOf(w), after);
    QCOMPARE(w.form->scene()->backBuffer(), pictureAfter);
}

void tst_History::undoEndsActiveTool() {
    WindowFixture w;
    enterTask(w);
    click(w, "lineToolButton");
    w.clickPicture(w.pixelOf(kGiven[0]));
    w.clickPicture(w.pixelOf(kGiven[1])); // a line; the tool stays on for the next one
    QCOMPARE(w.form->scene()->toolMode(), Scene::ToolMode::LineFirst);
    trigger(w, "undoAction");
    QCOMPARE(w.form->scene()->toolMode(), Scene::ToolMode::None);
    QVERIFY(!w.control<QToolButton>("lineToolButton")->isChecked());
    QVERIFY(w.form->construction().lines().empty());
}

void tst_History::viewIsNoStep() {
    WindowFixture w;
    enterTask(w);
    const int depth = w.form->undoStack()->count();
    QTest::mouseClick(w.control<QWidget>("normButton"), Qt::LeftButton);
    w.clickPicture(QPoint(100, 100), Qt::RightButton);
    QCOMPARE(w.form->undoStack()->count(), depth);
}

// Random actions with undo and redo mixed in; the window must always show the construction that the history
// says it should.
void tst_History::randomSequence() {
    WindowFixture w(QByteArray("\x0f\x00", 2));
    QRandomGenerator rng(20261216);
    std::vector<Construction> history{w.form->construction()};
    size_t now = 0;
    const char* buttons[] = {"taskButton", "adviceButton", "solveAllButton", "newCubeButton",
                             "lineToolButton", "parallelToolButton", "markToolButton"};
    for (int round = 0; round < 400; ++round) {
        const int choice = rng.bounded(10);
        if (choice == 0 && now > 0) {
            trigger(w, "undoAction");
            --now;
        } else if (choice == 1 && now + 1 < history.size()) {
            trigger(w, "redoAction");
            ++now;
        } else {
            const Construction before = w.form->construction();
            if (choice < 5) {
                QToolButton* b = w.control<QToolButton>(buttons[rng.bounded(7)]);
                if (b->isEnabled())
                    QTest::mouseClick(b, Qt::LeftButton);
            } else {
                w.clickPicture(QPoint(rng.bounded(621), rng.bounded(469)));
            }
            w.form->instructionWindow()->dismissFinishedMessage();
            if (!(w.form->construction() == before)) {
                history.resize(now + 1);
                history.push_back(w.form->construction());
                ++now;
            }
        }
        QVERIFY2(w.form->construction() == history[now], qPrintable(QStringLiteral("round %1").arg(round)));
        QCOMPARE(w.form->undoStack()->index(), int(now));
    }
    // Back to the start and forward to the end again.
    while (now > 0) {
        trigger(w, "undoAction");
        QVERIFY(w.form->construction() == history[--now]);
    }
    while (now + 1 < history.size()) {
        trigger(w, "redoAction");
        QVERIFY(w.form->construction() == history[++now]);
    }
}

TOVMAR_TEST_MAIN(tst_History)
#include "tst_history.moc"
