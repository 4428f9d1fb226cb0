// SPDX-License-Identifier: GPL-3.0-or-later
// States that used to pass in silence: a click too far from the solid, a new chain of marks, the emphasis of
// a step that did nothing, the situation texts of a test, and the name on an error box.
#include "test_main.h"
#include "modal_answers.h"
#include "pixels.h"
#include "window_fixture.h"

#include "app/language.h"
#include "construction/construction.h"
#include "instructions/instruction_window.h"
#include "platform/error_handler.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest>

namespace {
const QByteArray kManual("\x0f\x00", 2);
const QByteArray kAutomatic("\x0f\x01", 2);
const QString kTooFar = QStringLiteral("Kliknite bližšie k vrcholu alebo hrane.");
const QString kNewChain = QStringLiteral("Označovanie začína odznova");

// The picture's pixels in the tools' green, where a picked place or the chain's end is ringed.
int greenPixels(const WindowFixture& w, QPoint around) {
    const QImage image = w.picture()->image();
    int green = 0;
    for (int y = around.y() - 8; y <= around.y() + 8; ++y)
        for (int x = around.x() - 8; x <= around.x() + 8; ++x)
            if (image.rect().contains(x, y)) {
                const QColor c = image.pixelColor(x, y);
                green += c.green() > 120 && c.red() < 80 && c.blue() < 80;
            }
    return green;
}
} // namespace

class tst_QuietStates : public QObject {
    Q_OBJECT
  private slots:
    void clickTooFarDuringEntry_data();
    void clickTooFarDuringEntry();
    void markChainEndShownAndRestartTold();
    void emphasisGoesWhenStepDidNothing();
    void testTextsDoNotSendToHelp_data();
    void testTextsDoNotSendToHelp();
    void errorBoxNamesProgram();
};

void tst_QuietStates::clickTooFarDuringEntry_data() {
    QTest::addColumn<bool>("farAway");
    QTest::newRow("far from every edge") << true;
    QTest::newRow("near a vertex") << false;
}

void tst_QuietStates::clickTooFarDuringEntry() {
    QFETCH(bool, farAway);
    WindowFixture w(kManual);
    // The picture's corner is far from every edge; the vertex is a point to give.
    w.clickPicture(farAway ? QPoint(5, 5) : w.pixelOf(Vector3{-10, -10, -10}));
    QCOMPARE(w.form->document().construction().givenCount(), farAway ? 0 : 1);
    QCOMPARE(w.shownText().contains(kTooFar), farAway);
    QCOMPARE(w.form->document().undoStack()->count(), farAway ? 0 : 1); // a refused click is no step to undo
}

// Back at "Označ rez" after another tool: the student is told that the marks start a new chain; once a point
// is marked, the chain's end is ringed until the tool ends.
void tst_QuietStates::markChainEndShownAndRestartTold() {
    WindowFixture w(kManual);
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    w.clickButton("markToolButton");
    QVERIFY(!w.shownText().contains(kNewChain)); // nothing marked yet: nothing to restart
    const QPoint first = w.pixelOf(kGiven[0]);
    const QPoint second = w.pixelOf(kGiven[1]);
    w.clickPicture(first);
    w.clickPicture(second);
    QCOMPARE(w.form->document().construction().sectionSegments().size(), size_t(1));
    w.movePointer({5, 5}); // away from every place: no preview ring near the points
    QVERIFY(greenPixels(w, second) > 0);
    QCOMPARE(greenPixels(w, first), 0);

    w.clickButton("lineToolButton");
    QCOMPARE(greenPixels(w, second), 0);
    w.clickButton("markToolButton");
    QVERIFY2(w.shownText().contains(kNewChain), qPrintable(w.shownText()));
}

// "Poraď" until the section is done: its last step stays emphasized, until "Urob celý" (or "Poraď") is asked
// for with nothing left to do.
void tst_QuietStates::emphasisGoesWhenStepDidNothing() {
    WindowFixture w(kAutomatic);
    QVERIFY(w.form->tutor()->hasThreePoints());
    auto* advice = w.control<QToolButton>("adviceButton");
    for (int i = 0; i < 40 && advice->isEnabled(); ++i)
        w.clickButton("adviceButton");
    QVERIFY(w.form->tutor()->sectionComplete());
    QVERIFY(w.form->scene()->lastStepEmphasized());
    const Construction done = w.form->document().construction();
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_U, Qt::ControlModifier);
    QVERIFY(!w.form->scene()->lastStepEmphasized());
    QVERIFY(w.form->document().construction() == done);
}

void tst_QuietStates::testTextsDoNotSendToHelp_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("advice");
    QTest::newRow("sk") << "sk"
                        << "Poraď";
    QTest::newRow("cs") << "cs"
                        << "Poraď";
    QTest::newRow("en") << "en"
                        << "Hint";
}

void tst_QuietStates::testTextsDoNotSendToHelp() {
    QFETCH(QString, language);
    QFETCH(QString, advice);
    WindowFixture w(kAutomatic);
    w.form->languages().setLanguage(*languageFromCode(language));
    InstructionWindow& text = *w.form->instructionWindow();
    text.showSituation();
    QVERIFY2(text.shownText().contains(advice), qPrintable(text.shownText()));
    w.form->findChild<QAction*>(QStringLiteral("testModeAction"))->trigger();
    text.showSituation();
    QVERIFY2(!text.shownText().contains(advice), qPrintable(text.shownText()));
    QVERIFY(!text.shownText().isEmpty());
}

// The program's own error box (the window fixture would replace it).
void tst_QuietStates::errorBoxNamesProgram() {
    QString title;
    ModalAnswers answers({[&title](QWidget* box) {
        title = box->windowTitle();
        box->close();
    }});
    reportError(QStringLiteral("skúška"));
    QCOMPARE(answers.answered(), 1);
    QCOMPARE(title, QStringLiteral("Tovmar kocky"));
}

TOVMAR_TEST_MAIN(tst_QuietStates)
#include "tst_quiet_states.moc"
