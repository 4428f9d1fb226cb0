// SPDX-License-Identifier: GPL-3.0-or-later
// The student's test through the real window: the solver's help off, the counts of refused and undone marks,
// the summary when the section is complete, in the saved file and in a fresh window, and leaving the test.
#include "test_main.h"
#include "modal_answers.h"
#include "raise_warning_filter.h"
#include "window_fixture.h"

#include "app/construction_command.h"
#include "app/tovmar_file.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest>

namespace {
// A plane through three points on edges and through the vertex (-10, 10, 10), which the student must mark as
// the fourth corner: K, L in the bottom face, M in the top face.
constexpr Vector3 kTestGiven[3] = {{-5, -10, -10}, {-10, 0, -10}, {0, -10, 10}};
constexpr Vector3 kCornerVertex{-10, 10, 10};
constexpr Vector3 kVertexOffPlane{10, 10, -10};

Location edgeHolding(const Solid& solid, Vector3 p) {
    for (int e = 0; e < solid.edgeCount(); ++e) {
        const Vector3 a = solid.vertex(solid.edgeVertices(e)[0]);
        const Vector3 b = solid.vertex(solid.edgeVertices(e)[1]);
        if (std::abs(distance(a, p) + distance(p, b) - distance(a, b)) < 1e-9)
            return Location::edge(e);
    }
    return Location::edge(-1);
}

// The teacher's task file, as "Uložiť len zadanie" writes it.
QString writeTestTask(WindowFixture& w) {
    Construction task;
    for (const Vector3& p : kTestGiven)
        task.appendGivenPoint({p, edgeHolding(task.solid(), p)});
    const QString path = w.dir.filePath(QStringLiteral("uloha.tovmar"));
    QString why;
    if (!writeTovmarFile(path, {task, std::nullopt}, &why))
        qWarning("%s", qPrintable(why));
    return path;
}

QAction* namedAction(WindowFixture& w, const char* name) {
    return w.form->findChild<QAction*>(QLatin1String(name));
}

// Answers the question of leaving the test with Yes or No and keeps its text.
ModalAnswers::Answer answerLeaving(QMessageBox::StandardButton button, QString* question) {
    return [button, question](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) {
            dialog->close();
            QFAIL("a message box was expected");
        }
        *question = box->text();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    };
}

void markAt(WindowFixture& w, const Vector3& p) {
    w.clickPicture(w.pixelOf(p));
}

void activateForKeys(WindowFixture& w) {
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
}

bool helpEnabled(WindowFixture& w) {
    return w.control<QToolButton>("adviceButton")->isEnabled() ||
           w.control<QToolButton>("solveAllButton")->isEnabled();
}
} // namespace

class tst_TestMode : public QObject {
    Q_OBJECT
  private slots:
    void countsSummaryAndFile();
    void helpOffInTest();
    void solverStepsNotShownAgain();
    void leavingAsks_data();
    void leavingAsks();
    void newTaskKeepsTheMode();
    void startedFromCommandLine();
    void startedOverSolverSteps();
};

// The whole test as a student takes it, then a teacher opens the saved file.
void tst_TestMode::countsSummaryAndFile() {
    RaiseWarningFilter raiseWarnings;
    WindowFixture w(QByteArray("\x0f\x00", 2));
    namedAction(w, "testModeAction")->trigger();
    QVERIFY(w.form->test()->isOn());
    QVERIFY(w.form->openFile(writeTestTask(w)));
    QVERIFY(w.form->test()->isOn()); // opening a task keeps the test
    QCOMPARE(*w.form->test()->result(), (TestResult{0, 0, 0, 0, false}));

    w.clickButton("markToolButton");
    markAt(w, kTestGiven[0]);
    markAt(w, kVertexOffPlane);
    QVERIFY2(w.shownText().contains("neleží v rovine"), qPrintable(w.shownText()));
    QCOMPARE(w.form->test()->result()->refusedMarks, 1);
    markAt(w, kTestGiven[1]);
    markAt(w, kCornerVertex);
    QCOMPARE(w.form->document().construction().sectionPointCount(), 4);
    namedAction(w, "undoAction")->trigger();
    QCOMPARE(w.form->document().construction().sectionPointCount(), 3);
    QCOMPARE(w.form->test()->result()->undoneMarks, 1);
    // Undoing a join that marked no new point is not counted.
    namedAction(w, "undoAction")->trigger();
    QCOMPARE(w.form->test()->result()->undoneMarks, 1);
    namedAction(w, "redoAction")->trigger();

    w.clickButton("markToolButton");
    for (const Vector3& p : {kTestGiven[1], kCornerVertex, kTestGiven[2], kTestGiven[0]})
        markAt(w, p);
    QVERIFY(w.form->tutor()->sectionComplete());
    const TestResult result = *w.form->test()->result();
    QCOMPARE(result.refusedMarks, 1);
    QCOMPARE(result.undoneMarks, 1);
    QCOMPARE(result.steps, 4); // K-L, then L-corner, corner-M and M-K
    QVERIFY(result.complete);
    const QStringList summary = testSummary(result);
    for (const QString& line : summary)
        QVERIFY2(w.shownText().contains(line), qPrintable(w.shownText()));
    QVERIFY(w.shownText().contains("4 kroky, 1 odmietnuté označenie, 1 vrátené označenie."));

    const QString path = w.dir.filePath(QStringLiteral("ziak.tovmar"));
    QVERIFY(w.form->files().saveFile(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QJsonObject test = QJsonDocument::fromJson(saved.readAll()).object().value("test").toObject();
    QCOMPARE(test.value("refusedMarks").toInt(-1), 1);
    QCOMPARE(test.value("undoneMarks").toInt(-1), 1);
    QCOMPARE(test.value("steps").toInt(-1), 4);
    QCOMPARE(test.value("seconds").toInt(-1), result.seconds);
    QCOMPARE(test.value("complete").toBool(false), true);

    WindowFixture teacher(QByteArray("\x0f\x00", 2), true, 11);
    QVERIFY(teacher.form->openFile(path));
    QVERIFY(!teacher.form->test()->isOn());
    QCOMPARE(teacher.form->test()->result(), std::optional(result));
    for (const QString& line : summary)
        QVERIFY2(teacher.shownText().contains(line), qPrintable(teacher.shownText()));
    // Saved again unchanged, the file keeps the result; once the construction changes it belongs to no test.
    const QString again = teacher.dir.filePath(QStringLiteral("znova.tovmar"));
    QVERIFY(teacher.form->files().saveFile(again));
    QCOMPARE(readTovmarFile(again, nullptr)->test, std::optional(result));
    namedAction(teacher, "undoAction")->trigger(); // nothing to undo in an opened file
    teacher.clickButton("newCubeButton");
    QCOMPARE(teacher.form->test()->result(), std::nullopt);
}

// "Poraď" and "Urob celý" are off with their keys in the test, and on again after it.
void tst_TestMode::helpOffInTest() {
    RaiseWarningFilter raiseWarnings;
    WindowFixture w(QByteArray("\x0f\x01", 2)); // a task at once
    QVERIFY(w.form->tutor()->hasThreePoints());
    QVERIFY(helpEnabled(w));
    namedAction(w, "testModeAction")->trigger();
    QVERIFY(!helpEnabled(w));
    activateForKeys(w);
    const Construction before = w.form->document().construction();
    QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_U));
    QApplication::processEvents();
    QVERIFY(w.form->document().construction() == before);
    // The tools still work.
    QVERIFY(w.control<QToolButton>("lineToolButton")->isEnabled());

    QString question;
    ModalAnswers answers({answerLeaving(QMessageBox::Yes, &question)});
    namedAction(w, "testModeAction")->trigger();
    QCOMPARE(answers.answered(), 1);
    QVERIFY(helpEnabled(w));
    // The same key, now that the test is over: a step of "Poraď".
    activateForKeys(w);
    QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QTRY_COMPARE(w.form->document().construction().steps().size(), size_t(1));
}

// What "Poraď" drew before the test is not shown again in it: no replay of it, no redo of an undone step.
void tst_TestMode::solverStepsNotShownAgain() {
    RaiseWarningFilter raiseWarnings;
    WindowFixture w(QByteArray("\x0f\x01", 2));
    w.clickButton("adviceButton");
    w.clickButton("adviceButton");
    namedAction(w, "undoAction")->trigger();
    QVERIFY(namedAction(w, "replayAction")->isEnabled());
    QVERIFY(namedAction(w, "redoAction")->isEnabled());

    namedAction(w, "testModeAction")->trigger();
    QVERIFY(!namedAction(w, "replayAction")->isEnabled());
    QVERIFY(!namedAction(w, "redoAction")->isEnabled());
    namedAction(w, "undoAction")->trigger(); // the first step too: nothing of the solver is left
    QVERIFY(namedAction(w, "replayAction")->isEnabled());
    QVERIFY(!namedAction(w, "redoAction")->isEnabled());
    activateForKeys(w);
    QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QApplication::processEvents();
    QVERIFY(w.form->document().construction().steps().empty());
}

void tst_TestMode::leavingAsks_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("stillTest");
    QTest::newRow("no keeps the test") << QMessageBox::No << true;
    QTest::newRow("yes leaves it") << QMessageBox::Yes << false;
}

void tst_TestMode::leavingAsks() {
    RaiseWarningFilter raiseWarnings;
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, stillTest);
    WindowFixture w(QByteArray("\x0f\x01", 2));
    namedAction(w, "testModeAction")->trigger();
    QString question;
    ModalAnswers answers({answerLeaving(answer, &question)});
    namedAction(w, "testModeAction")->trigger();
    QCOMPARE(answers.answered(), 1);
    QVERIFY2(question.startsWith("Ukončiť test?"), qPrintable(question));
    QCOMPARE(w.form->test()->isOn(), stillTest);
    QCOMPARE(namedAction(w, "testModeAction")->isChecked(), stillTest);
    QCOMPARE(helpEnabled(w), !stillTest);
    QCOMPARE(w.form->test()->result().has_value(), stillTest);
}

// A new task in the test: the mode stays, the counts start again.
void tst_TestMode::newTaskKeepsTheMode() {
    RaiseWarningFilter raiseWarnings;
    WindowFixture w(QByteArray("\x0f\x01", 2));
    namedAction(w, "testModeAction")->trigger();
    w.clickButton("markToolButton");
    w.clickPicture(w.skewPlacePixel());
    QCOMPARE(w.form->test()->result()->refusedMarks, 1);
    w.clickButton("newCubeButton");
    QVERIFY(w.form->test()->isOn());
    QVERIFY(w.form->tutor()->hasThreePoints());
    QVERIFY(!helpEnabled(w));
    QCOMPARE(w.form->test()->result()->refusedMarks, 0);
}

void tst_TestMode::startedFromCommandLine() {
    RaiseWarningFilter raiseWarnings;
    WindowFixture w(QByteArray("\x0f\x01", 2));
    QVERIFY(!w.form->test()->isOn());
    w.options.testMode = true; // what main() sets for --test
    w.startAgain();
    QVERIFY(w.form->test()->isOn());
    QVERIFY(namedAction(w, "testModeAction")->isChecked());
    QVERIFY(w.form->tutor()->hasThreePoints());
    QVERIFY(!helpEnabled(w));
}

// The test switched off, the task solved by "Urob celý" and the test switched on again: the result does not
// pass for the student's, in the summary and in the file.
void tst_TestMode::startedOverSolverSteps() {
    RaiseWarningFilter raiseWarnings;
    WindowFixture w(QByteArray("\x0f\x01", 2));
    namedAction(w, "testModeAction")->trigger();
    QString question;
    {
        ModalAnswers answers({answerLeaving(QMessageBox::Yes, &question)});
        namedAction(w, "testModeAction")->trigger();
        QCOMPARE(answers.answered(), 1);
    }
    w.clickButton("solveAllButton");
    QVERIFY(w.form->tutor()->sectionComplete());
    const int solverSteps = int(w.form->document().construction().steps().size());
    QVERIFY(solverSteps > 0);
    namedAction(w, "testModeAction")->trigger();
    const TestResult result = *w.form->test()->result();
    QVERIFY(!result.complete);
    QCOMPARE(result.steps, 0);
    QCOMPARE(result.solverSteps, solverSteps);
    QVERIFY(testSummary(result).last().startsWith("Program nakreslil "));

    const QString path = w.dir.filePath(QStringLiteral("vyriesene.tovmar"));
    QVERIFY(w.form->files().saveFile(path));
    WindowFixture teacher(QByteArray("\x0f\x00", 2), true, 11);
    QVERIFY(teacher.form->openFile(path));
    QCOMPARE(teacher.form->test()->result()->solverSteps, solverSteps);
    QVERIFY2(teacher.shownText().contains(testSummary(result).last()), qPrintable(teacher.shownText()));
}

TOVMAR_TEST_MAIN(tst_TestMode)
#include "tst_test_mode.moc"
