// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard, the wheel and the middle button on the real window: every button's key (acting only while the
// button is enabled), the view's keys held like its buttons, their yielding to the replay, and what the last
// "Poraď" added drawn emphasized until the next action.
#include "test_main.h"
#include "metatypes.h"
#include "modal_answers.h"
#include "pixels.h"
#include "window_fixture.h"

#include "construction/construction.h"
#include "tutor/tutor.h"
#include "instructions/instruction_window.h"
#include "platform/hold_button.h"
#include "platform/picture_widget.h"
#include <QToolButton>
#include "scene/scene.h"
#include "settings/options_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

namespace {
const QByteArray kAutoTask("\x0f\x01", 2);
// The length 2 is given because the array holds a zero byte: built from the literal alone, it
// would end before that byte and be one byte long.
const QByteArray kNoAutoTask("\x0f\x00", 2);

// Keys sent to the form and QApplication::focusWidget() depend on an active window, so tests with
// keys call this first. A failed QVERIFY here records the failure but returns only from this
// helper; the calling test still runs on.
void activate(WindowFixture& w) {
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
}

// A key event as the window system sends it to the focused widget, with or without auto-repeat.
void sendKey(WindowFixture& w, QEvent::Type type, int key, bool autoRepeat = false) {
    // With no focused widget the form itself gets the event. sendEvent delivers it before
    // returning, so a caller can check the view on the next line with no event loop in between.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.form.get();
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

void sendWheel(WindowFixture& w, int delta) {
    PictureWidget* picture = w.picture();
    const QPointF at(picture->width() / 2.0, picture->height() / 2.0);
    // The turn is given as an angle in Qt's eighths of a degree, where 120 is one notch of a
    // common wheel; the pixel delta stays empty. The event is aimed at the middle of the picture.
    QWheelEvent event(at, picture->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(picture, &event);
}

void middleDrag(WindowFixture& w, QPoint from, QPoint to) {
    PictureWidget* picture = w.picture();
    QTest::mousePress(picture, Qt::MiddleButton, Qt::NoModifier, from);
    // A move has no button of its own, so the first button argument is NoButton and the middle
    // button stands in the set of held ones. The whole way from `from` to `to` is covered by this
    // single move.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), picture->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::MiddleButton, Qt::NoModifier, to);
}

// Pixels of the emphasis colour (the replay's orange) in the picture.
} // namespace

// Qt Test runs the private slots in turn and calls a slot ending in _data to fill the table for
// the slot of the same name, so the two names must change together. The tests build their own
// WindowFixture, and no construction or view passes from one row to the next.
class tst_Keys : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void buttonKeys_data();
    void buttonKeys();
    void keysOfDisabledButtonsDoNothing();
    void escapeAndHelp();
    void viewKeysHoldLikeButtons_data();
    void viewKeysHoldLikeButtons();
    void viewKeysYieldToReplay();
    void wheelZoomsWithinLimits();
    void middleDragTurns();
    void rotateHintsNameAxisAndDirection();
    void adviceEmphasized();
    void nextActionEndsEmphasis_data();
    void nextActionEndsEmphasis();
    void arrowsInMenusMoveBetweenMenus();
    void heldTurnStopsWhenKeysGoElsewhere_data();
    void heldTurnStopsWhenKeysGoElsewhere();
    void menusFromKeyboard_data();
    void menusFromKeyboard();
    void escapeClosesFinishedMessage_data();
    void escapeClosesFinishedMessage();
    void keysWorkAfterDialogs();
};

// Qt Test calls this before each data row as well, so no window of an earlier row still counts as
// the active one when activate() waits for the new one.
void tst_Keys::init() {
    QApplication::setActiveWindow(nullptr);
}

void tst_Keys::buttonKeys_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("hintEnd");
    QTest::newRow("Priamka") << kAutoTask << "lineToolButton" << QKeySequence(Qt::Key_P) << "(P)";
    QTest::newRow("Rovnobežka") << kAutoTask << "parallelToolButton" << QKeySequence(Qt::Key_R) << "(R)";
    QTest::newRow("Označ rez") << kAutoTask << "markToolButton" << QKeySequence(Qt::Key_O) << "(O)";
    QTest::newRow("Poraď") << kAutoTask << "adviceButton" << QKeySequence(Qt::CTRL | Qt::Key_H) << "(Ctrl+H)";
    QTest::newRow("Urob celý") << kAutoTask << "solveAllButton" << QKeySequence(Qt::CTRL | Qt::Key_U)
                               << "(Ctrl+U)";
    QTest::newRow("Nová kocka") << kAutoTask << "newCubeButton" << QKeySequence(Qt::CTRL | Qt::Key_N)
                                << "(Ctrl+N)";
    // This row starts without a task, since setting one is what the button does; the other rows
    // need a task already there for their buttons to be enabled.
    QTest::newRow("Zadanie") << kNoAutoTask << "taskButton" << QKeySequence(Qt::CTRL | Qt::Key_G)
                             << "(Ctrl+G)";
}

// The key does what a click does: the same construction, the same tool.
void tst_Keys::buttonKeys() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    QFETCH(QString, hintEnd);
    // Both windows get the same three arguments, because the last check wants their constructions
    // to be equal. Changing them for one window only would make that comparison meaningless.
    WindowFixture byClick(settings, true, 11);
    QTest::mouseClick(byClick.control<QAbstractButton>(button.toLatin1().constData()), Qt::LeftButton);
    // A tool button changes the mode, the others leave a command on the undo stack. Without this
    // check a button that did nothing would agree with a key that did nothing.
    const Scene::ToolMode mode = byClick.form->scene()->tools().mode();
    QVERIFY(mode != Scene::ToolMode::None ||
            byClick.form->document().undoStack()->count() > 0); // the click did something

    WindowFixture byKey(settings, true, 11);
    auto* keyed = byKey.control<QAbstractButton>(button.toLatin1().constData());
    QVERIFY(keyed->isEnabled());
    // The hint must end with a space and the key in brackets, as in " (Ctrl+H)"; the whole hint is
    // printed when it does not.
    QVERIFY2(keyed->toolTip().endsWith(QLatin1Char(' ') + hintEnd), qPrintable(keyed->toolTip()));
    activate(byKey);
    QTest::keySequence(byKey.form.get(), key);
    // The key may press the button with an animated click, whose effect comes a little later, so
    // the undo count and the mode are polled. The constructions are compared once both have
    // settled.
    QTRY_COMPARE(byKey.form->document().undoStack()->count(), byClick.form->document().undoStack()->count());
    QTRY_COMPARE(byKey.form->scene()->tools().mode(), mode);
    QCOMPARE(byKey.form->document().construction(), byClick.form->document().construction());
}

void tst_Keys::keysOfDisabledButtonsDoNothing() {
    WindowFixture w(kNoAutoTask); // no task yet: tools, "Poraď" and "Urob celý" are disabled
    activate(w);
    // The keys go one after another and the result is checked once, after a fixed wait. Polling
    // would not do here: an unchanged state passes at the first look, before a late click could
    // have changed it.
    const Construction before = w.form->document().construction();
    for (QKeySequence key : {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_R), QKeySequence(Qt::Key_O),
                             QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_U)})
        QTest::keySequence(w.form.get(), key);
    QTest::qWait(300); // longer than a button's animated click
    QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::None);
    QCOMPARE(w.form->document().construction(), before);
    // The button's look is checked apart from the mode, since a checkable button could stay
    // pressed in while no tool is active.
    QVERIFY(!w.control<QToolButton>("lineToolButton")->isChecked());
}

void tst_Keys::escapeAndHelp() {
    WindowFixture w(kAutoTask);
    activate(w);
    QTest::mouseClick(w.control<QAbstractButton>("parallelToolButton"), Qt::LeftButton);
    QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::ParallelStart);
    QTest::keyClick(w.form.get(), Qt::Key_Escape);
    QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::None);
    QVERIFY(!w.control<QToolButton>("parallelToolButton")->isChecked());

    // The window is put into the Situation mode first, so that F1 has something to change; had it
    // shown the general text already, the check below would prove nothing.
    w.form->instructionWindow()->showSituation();
    QCOMPARE(w.form->instructionWindow()->mode(), InstructionWindow::Mode::Situation);
    QTest::keyClick(w.form.get(), Qt::Key_F1);
    QCOMPARE(w.form->instructionWindow()->mode(), InstructionWindow::Mode::General);
    // The general text is a list joined by line breaks. Both sides are trimmed, so only blanks at
    // the very ends may differ; everything between them must match.
    QCOMPARE(w.form->instructionWindow()->shownText().trimmed(),
             w.form->instructionWindow()->generalText().join(QLatin1Char('\n')).trimmed());
}

void tst_Keys::viewKeysHoldLikeButtons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::newRow("Up: x anticlockwise") << int(Qt::Key_Up) << "rotateXAnticlockwiseButton";
    QTest::newRow("Down: x clockwise") << int(Qt::Key_Down) << "rotateXClockwiseButton";
    QTest::newRow("PgUp: y anticlockwise") << int(Qt::Key_PageUp) << "rotateYAnticlockwiseButton";
    QTest::newRow("PgDn: y clockwise") << int(Qt::Key_PageDown) << "rotateYClockwiseButton";
    QTest::newRow("Left: z anticlockwise") << int(Qt::Key_Left) << "rotateZAnticlockwiseButton";
    QTest::newRow("Right: z clockwise") << int(Qt::Key_Right) << "rotateZClockwiseButton";
    // Two keys lead to zoomInButton, so there are nine rows for eight buttons. sendKey adds no
    // modifier, and each key must therefore work without Shift.
    QTest::newRow("+: larger") << int(Qt::Key_Plus) << "zoomInButton";
    QTest::newRow("=: larger") << int(Qt::Key_Equal) << "zoomInButton";
    QTest::newRow("-: smaller") << int(Qt::Key_Minus) << "zoomOutButton";
}

// Press starts (one tick at once), the key's auto-repeat changes nothing, release stops; the view is the one
// that a press and release of the button gives; Home is NORM.
void tst_Keys::viewKeysHoldLikeButtons() {
    QFETCH(int, key);
    QFETCH(QString, button);
    WindowFixture w(kAutoTask);
    activate(w);
    Scene* scene = w.form->scene();
    auto* hold = w.control<HoldButton>(button.toLatin1().constData());
    // The view starts from NORM because Home has to bring back exactly `start` further down, and
    // the button's tick is then measured from the same view as the key's.
    QTest::mouseClick(w.control<QAbstractButton>("normButton"), Qt::LeftButton);
    const ViewState start = scene->view().viewState();

    sendKey(w, QEvent::KeyPress, key);
    QVERIFY(scene->view().isAnimating());
    QVERIFY(hold->isDown() && hold->isHeld());
    // Nothing from here to the release runs the event loop, so the turn's timer cannot fire and
    // the view stays one tick from `start`. A wait put in between would let further ticks in and
    // break the comparisons with afterPress.
    const ViewState afterPress = scene->view().viewState();
    QVERIFY(!(afterPress == start));
    sendKey(w, QEvent::KeyRelease, key, true); // auto-repeat: a release and a press that change nothing
    sendKey(w, QEvent::KeyPress, key, true);
    QVERIFY(scene->view().isAnimating());
    QCOMPARE(scene->view().viewState(), afterPress);
    sendKey(w, QEvent::KeyRelease, key);
    QVERIFY(!scene->view().isAnimating());
    QVERIFY(!hold->isDown() && !hold->isHeld());

    // Home must come before the mouse part: it undoes the key's tick, so the button's single tick
    // starts from `start` and can end at afterPress.
    sendKey(w, QEvent::KeyPress, Qt::Key_Home);
    sendKey(w, QEvent::KeyRelease, Qt::Key_Home);
    QCOMPARE(scene->view().viewState(), start);

    QTest::mousePress(hold, Qt::LeftButton);
    QTest::mouseRelease(hold, Qt::LeftButton);
    QCOMPARE(scene->view().viewState(), afterPress);
}

// While the replay runs its keys move through the steps and the view's keys do nothing; Esc ends the replay.
void tst_Keys::viewKeysYieldToReplay() {
    WindowFixture w(QByteArray("\x08\x01", 2)); // skew tasks: several steps
    activate(w);
    QTest::mouseClick(w.control<QToolButton>("solveAllButton"), Qt::LeftButton);
    // Right and PgDn each go one step forward in the loop below, so the replay needs at least two
    // steps for both to have somewhere to go.
    QVERIFY(w.form->document().construction().steps().size() >= 2);
    QTest::keyClick(w.form.get(), Qt::Key_F5);
    QVERIFY(w.form->modes()->isReplaying());
    Scene* scene = w.form->scene();
    const ViewState view = scene->view().viewState();
    for (int key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Down, Qt::Key_Plus, Qt::Key_Minus,
                    Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Home}) {
        // Press and release are sent apart, because a turn would run only while its key is down;
        // after a full click it would have stopped again and the check would miss it.
        QTest::keyPress(w.form.get(), Qt::Key(key));
        QVERIFY2(!scene->view().isAnimating(), qPrintable(QKeySequence(key).toString()));
        QTest::keyRelease(w.form.get(), Qt::Key(key));
    }
    QCOMPARE(scene->view().viewState(), view);
    QCOMPARE(w.form->modes()->replayStep(), 0); // two forward, two back, then Home
    // Step 0 is also where the replay began, so it alone would not show that the keys move it. One
    // more Right has to take it from 0 to 1.
    QTest::keyClick(w.form.get(), Qt::Key_Right);
    QCOMPARE(w.form->modes()->replayStep(), 1);
    QTest::keyClick(w.form.get(), Qt::Key_Escape);
    QVERIFY(!w.form->modes()->isReplaying());
    // The same Left key that stepped the replay back now turns the view, which shows that ending
    // the replay gives the keys back.
    QTest::keyPress(w.form.get(), Qt::Key_Left);
    QVERIFY(scene->view().isAnimating());
    QTest::keyRelease(w.form.get(), Qt::Key_Left);
    QVERIFY(!scene->view().isAnimating());
}

void tst_Keys::wheelZoomsWithinLimits() {
    WindowFixture w(kAutoTask);
    Scene* scene = w.form->scene();
    // The axis is copied before the first notch, as the measure for the zoom: one level up must
    // make it 1.1 times as long. No activation is needed here, since the wheel events go straight
    // to the picture.
    const Vector2 axis = scene->view().projection().axisX;
    sendWheel(w, 120);
    QCOMPARE(scene->view().zoomLevel(), 1);
    QVERIFY(qFuzzyCompare(scene->view().projection().axisX.y, axis.y * 1.1));
    sendWheel(w, 60); // half a notch waits for the other half
    QCOMPARE(scene->view().zoomLevel(), 1);
    // The two halves add up to 60 + 60 = 120, one full notch, so the level goes from 1 to 2. If
    // the first half were dropped, it would stay at 1.
    sendWheel(w, 60);
    QCOMPARE(scene->view().zoomLevel(), 2);
    // Twenty notches in one event would lead from 2 to 22, so the level is cut at 10. The forty
    // back would lead from 10 to -30 and are cut at -10.
    sendWheel(w, 120 * 20);
    QCOMPARE(scene->view().zoomLevel(), 10); // the zoom buttons' limit
    sendWheel(w, -120 * 40);
    QCOMPARE(scene->view().zoomLevel(), -10);
}

// Across the picture about z as the Left and Right keys turn, down it about x as Up and Down; four pixels are
// one tick of a button.
void tst_Keys::middleDragTurns() {
    WindowFixture w(kAutoTask);
    Scene* scene = w.form->scene();
    QTest::mouseClick(w.control<QAbstractButton>("normButton"), Qt::LeftButton);
    const ViewState start = scene->view().viewState();
    const QPoint centre(300, 230);
    // Four pixels to the right make one tick about z. Such a turn leaves the z axis where it was
    // and moves x, which is what the next checks look at before the result is compared with the
    // button's.
    middleDrag(w, centre, centre + QPoint(4, 0));
    const ViewState dragged = scene->view().viewState();
    QCOMPARE(dragged.axisZ, start.axisZ);
    QVERIFY(!(dragged.axisX == start.axisX));
    // Back to NORM, so that the button's one tick starts from the same view as the drag did. Turns
    // add up, and without this the two views would differ by the drag itself.
    QTest::mouseClick(w.control<QAbstractButton>("normButton"), Qt::LeftButton);
    QTest::mousePress(w.control<HoldButton>("rotateZClockwiseButton"), Qt::LeftButton);
    QTest::mouseRelease(w.control<HoldButton>("rotateZClockwiseButton"), Qt::LeftButton);
    QCOMPARE(scene->view().viewState(), dragged);

    QTest::mouseClick(w.control<QAbstractButton>("normButton"), Qt::LeftButton);
    // Four pixels down are one tick about x, so this time the x axis must stay. The view was reset
    // just before, or the z turn of the button would still be in it.
    middleDrag(w, centre, centre + QPoint(0, 4));
    QCOMPARE(scene->view().viewState().axisX, start.axisX);
    const ViewState down = scene->view().viewState();
    QTest::mouseClick(w.control<QAbstractButton>("normButton"), Qt::LeftButton);
    QTest::mousePress(w.control<HoldButton>("rotateXClockwiseButton"), Qt::LeftButton);
    QTest::mouseRelease(w.control<HoldButton>("rotateXClockwiseButton"), Qt::LeftButton);
    QCOMPARE(scene->view().viewState(), down);
}

void tst_Keys::rotateHintsNameAxisAndDirection() {
    WindowFixture w(kAutoTask);
    const char* const axes[] = {"X", "Y", "Z"};
    // The rows follow the order of `axes`, and in each row the anticlockwise key stands first. For
    // a = 0 the hint of rotateXAnticlockwiseButton must name "osi x" and end with "(↑)". The
    // arrows take several bytes, hence fromUtf8 below; Latin-1 would break them up.
    const char* const keys[3][2] = {{"↑", "↓"}, {"PgUp", "PgDn"}, {"←", "→"}};
    for (int a = 0; a < 3; ++a) {
        const QString anti =
            w.control<HoldButton>(
                 qPrintable(QStringLiteral("rotate%1AnticlockwiseButton").arg(QLatin1String(axes[a]))))
                ->toolTip();
        const QString clock =
            w.control<HoldButton>(
                 qPrintable(QStringLiteral("rotate%1ClockwiseButton").arg(QLatin1String(axes[a]))))
                ->toolTip();
        const QString axis = QStringLiteral("osi %1").arg(QString::fromLatin1(axes[a]).toLower());
        QVERIFY2(anti.contains(axis) && anti.contains(QStringLiteral("proti smeru hodinových ručičiek")) &&
                     anti.endsWith(QStringLiteral("(%1)").arg(QString::fromUtf8(keys[a][0]))),
                 qPrintable(anti));
        QVERIFY2(clock.contains(axis) && clock.contains(QStringLiteral("v smere hodinových ručičiek")) &&
                     clock.endsWith(QStringLiteral("(%1)").arg(QString::fromUtf8(keys[a][1]))),
                 qPrintable(clock));
    }
}

// After "Poraď" the picture is the replay's picture of the last step: the whole construction with what that
// step added in the emphasis colour.
void tst_Keys::adviceEmphasized() {
    WindowFixture w(QByteArray("\x08\x01", 2)); // skew tasks: several steps
    activate(w);
    Scene* scene = w.form->scene();
    // No pixel has the emphasis colour at the start, so those counted after an advice come from
    // what it drew.
    QCOMPARE(countPixels(scene->backBuffer(), kOrange), 0);
    for (int advice = 0; advice < 2; ++advice) {
        QTest::mouseClick(w.control<QToolButton>("adviceButton"), Qt::LeftButton);
        QVERIFY(scene->lastStepEmphasized());
        QVERIFY(countPixels(scene->backBuffer(), kOrange) > 0);
        // The widget's own image must hold as many orange pixels as the scene's buffer; otherwise
        // the emphasis would be drawn but not yet shown to the user.
        QCOMPARE(countPixels(w.picture()->image(), kOrange), countPixels(scene->backBuffer(), kOrange));
    }
    // A copy of its own, because the replay started below draws into the scene's buffer again.
    const QImage afterAdvice = scene->backBuffer().copy();
    QTest::keyClick(w.form.get(), Qt::Key_F5);
    QTest::keyClick(w.form.get(), Qt::Key_End);
    // Two advices gave two steps, so End stands at step 2. The pictures are then compared pixel by
    // pixel, and a differing one is saved to the temporary directory for a look.
    QCOMPARE(w.form->modes()->replayStep(), 2);
    if (scene->backBuffer() != afterAdvice) {
        afterAdvice.save(QDir::temp().filePath(QStringLiteral("tst_keys_advice.png")));
        QFAIL("the emphasized advice differs from the replay of its step (saved tst_keys_advice.png)");
    }
    QTest::keyClick(w.form.get(), Qt::Key_Escape);
    QVERIFY(!w.form->modes()->isReplaying());
    QCOMPARE(countPixels(scene->backBuffer(), kOrange), 0); // the replay was the next action
}

void tst_Keys::nextActionEndsEmphasis_data() {
    // An action is either one of the words "click", "undo" and "wheel", which the test handles by
    // name, or the object name of a button to press.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("ends");
    QTest::newRow("click on the picture") << "click" << true;
    QTest::newRow("Priamka") << "lineToolButton" << true;
    QTest::newRow("Urob celý") << "solveAllButton" << true;
    QTest::newRow("Nová kocka") << "newCubeButton" << true;
    QTest::newRow("undo") << "undo" << true;
    QTest::newRow("turning the view keeps it") << "rotateZClockwiseButton" << false;
    QTest::newRow("the wheel keeps it") << "wheel" << false;
}

void tst_Keys::nextActionEndsEmphasis() {
    QFETCH(QString, action);
    QFETCH(bool, ends);
    WindowFixture w(QByteArray("\x08\x01", 2));
    activate(w);
    QTest::mouseClick(w.control<QToolButton>("adviceButton"), Qt::LeftButton);
    // The count is taken after the advice. Where the emphasis has to stay, it must be the same at
    // the end, as turning or zooming changes the view and not the construction.
    const int steps = int(w.form->document().construction().steps().size());
    QVERIFY(countPixels(w.form->scene()->backBuffer(), kOrange) > 0);
    if (action == QLatin1String("click")) {
        w.clickPicture(QPoint(5, 5));
    } else if (action == QLatin1String("undo")) {
        QTest::keySequence(w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    } else if (action == QLatin1String("wheel")) {
        sendWheel(w, 120);
    } else if (auto* hold = w.control<HoldButton>(action.toLatin1().constData())) {
        // A hold button acts from the press on, so a press and its release make one tick. Names
        // that give no HoldButton go on to the plain click below.
        QTest::mousePress(hold, Qt::LeftButton);
        QTest::mouseRelease(hold, Qt::LeftButton);
    } else {
        QTest::mouseClick(w.control<QAbstractButton>(action.toLatin1().constData()), Qt::LeftButton);
    }
    // Counted straight after the action with no wait, so the action must have redrawn the buffer
    // before it returned.
    const int shown = countPixels(w.form->scene()->backBuffer(), kOrange);
    if (ends) {
        QCOMPARE(shown, 0);
    } else {
        QVERIFY(shown > 0);
        QCOMPARE(int(w.form->document().construction().steps().size()), steps);
    }
}

// Alt and the underlined letter open a menu, F10 the first one, as on other desktops.
void tst_Keys::menusFromKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("menu");
    // The titles are compared with their ampersands, which mark the letter that goes with Alt:
    // "Ú&pravy" is opened by Alt+P. A menu whose letter changes needs both its key and its title
    // changed here.
    QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << "&Súbor";
    QTest::newRow("Alt+P") << int(Qt::Key_P) << int(Qt::AltModifier) << "Ú&pravy";
    QTest::newRow("Alt+Z") << int(Qt::Key_Z) << int(Qt::AltModifier) << "&Zobrazenie";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << int(Qt::AltModifier) << "&Teleso";
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "&Súbor";
}

void tst_Keys::menusFromKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, menu);
    WindowFixture w(kAutoTask);
    activate(w);
    QTest::keyClick(w.form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(opened);
    QCOMPARE(opened->title(), menu);
    // An open popup takes the keyboard and the mouse, so it is closed before the window goes away
    // and the next row begins.
    opened->close();
}

// In an open menu → and ← go to the next menu as in every program, and the picture stays where it was.
void tst_Keys::arrowsInMenusMoveBetweenMenus() {
    WindowFixture w(kAutoTask);
    activate(w);
    Scene* scene = w.form->scene();
    const ViewState start = scene->view().viewState();
    QTest::keyClick(w.form.get(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget* first = QApplication::activePopupWidget();
    // The key goes to the popup itself, as an open menu has the keyboard. While one menu gives way
    // to the next there may be no popup for a moment, so the wait asks for one that exists and is
    // not the first.
    QTest::keyClick(first, Qt::Key_Right);
    QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget() != first);
    QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(), QStringLiteral("Ú&pravy"));
    QVERIFY(!scene->view().isAnimating());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    QTRY_COMPARE(QApplication::activePopupWidget(), first);
    QTest::keyClick(first, Qt::Key_Escape);
    // A short wait lets a late turn show itself before the view is compared with the one at the
    // start.
    QTest::qWait(50);
    QVERIFY(!scene->view().isAnimating());
    QCOMPARE(scene->view().viewState(), start);
    // The menu bar left in keyboard mode after Esc keeps its arrows too.
    if (QWidget* focused = QApplication::focusWidget()) {
        QTest::keyClick(focused, Qt::Key_Right);
        QVERIFY(!scene->view().isAnimating());
    }
    QTest::keyClick(w.form.get(), Qt::Key_Escape);
}

// A turn started by a held key stops when its release can no longer come: a menu opens, Esc, the window
// loses the keyboard.
void tst_Keys::heldTurnStopsWhenKeysGoElsewhere_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("menu opens") << "menu";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("window deactivated") << "deactivate";
}

void tst_Keys::heldTurnStopsWhenKeysGoElsewhere() {
    QFETCH(QString, what);
    WindowFixture w(kAutoTask);
    activate(w);
    Scene* scene = w.form->scene();
    // Only the press is sent, and no row sends the release: the turn has to end through what
    // happens next.
    sendKey(w, QEvent::KeyPress, Qt::Key_Right);
    QVERIFY(scene->view().isAnimating());
    if (what == "menu") {
        QTest::keyClick(w.form.get(), Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(!scene->view().isAnimating());
        QApplication::activePopupWidget()->close();
    } else if (what == "escape") {
        sendKey(w, QEvent::KeyPress, Qt::Key_Escape);
        QVERIFY(!scene->view().isAnimating());
    } else {
        w.form->instructionWindow()->activateWindow();
        // The change of the active window is reported by the window system some time later, so the
        // stop is polled here, while the Esc row expects it at once.
        QTRY_VERIFY(!scene->view().isAnimating());
    }
    // The view itself is watched as well as the flag: a timer left running would go on turning it
    // during the wait.
    const ViewState stopped = scene->view().viewState();
    QTest::qWait(120); // several ticks of the turn's timer
    QCOMPARE(scene->view().viewState(), stopped);
}

// Esc closes a finished message as its "Zrušiť" does, from either window; a tool waits for the next Esc.
void tst_Keys::escapeClosesFinishedMessage_data() {
    QTest::addColumn<bool>("inInstructionWindow");
    QTest::newRow("main window") << false;
    QTest::newRow("instruction window") << true;
}

void tst_Keys::escapeClosesFinishedMessage() {
    QFETCH(bool, inInstructionWindow);
    WindowFixture w(QByteArray("\x00\x00", 2)); // no task kind: "Zadanie" is refused with a message
    InstructionWindow& text = *w.form->instructionWindow();
    // The mode is noted before the message appears, because closing the message must bring back
    // just this one.
    const InstructionWindow::Mode shown = text.mode();
    w.clickButton("taskButton");
    QVERIFY(text.hasFinishedMessage());
    // The cast gives both branches the common type QWidget*; pointers to two different window
    // classes would not fit together in one conditional expression.
    QWidget* target = inInstructionWindow ? static_cast<QWidget*>(&text) : w.form.get();
    target->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target));
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!text.hasFinishedMessage());
    QCOMPARE(text.mode(), shown);
}

// After a dialog closes, the main window's keys work at once: Alt+M opens the options, Esc closes them,
// Ctrl+Z undoes; the open dialog cancelled, Ctrl+Y redoes.
void tst_Keys::keysWorkAfterDialogs() {
    WindowFixture w(kAutoTask);
    activate(w);
    w.clickButton("solveAllButton");
    // The whole solution is a single undo step, so one Ctrl+Z below brings the index from 1 to 0
    // and one Ctrl+Y back to 1.
    QCOMPARE(w.form->document().undoStack()->index(), 1);
    bool optionsShown = false;
    {
        // The answer is prepared before the key is sent, since a modal dialog holds up the test
        // until something closes it. It notes the dialog's type first and then sends Esc; the note
        // is checked once the dialog is gone.
        ModalAnswers answers({[&optionsShown](QWidget* dialog) {
            optionsShown = qobject_cast<OptionsDialog*>(dialog) != nullptr;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }});
        QTest::keyClick(w.form.get(), Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(answers.answered(), 1);
    }
    QVERIFY(optionsShown);
    // The main window becomes active again only some time after the dialog closes. Until then
    // focusWidget() may be null, and the next line sends its key there, where a typed key would
    // arrive.
    QTRY_COMPARE(QApplication::activeWindow(), w.form.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.form->document().undoStack()->index(), 0);

    {
        ModalAnswers answers({ModalAnswers::cancelFile()}); // back at the automatic task: nothing to ask
        QTest::keyClick(w.form.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(answers.answered(), 1);
    }
    QTRY_COMPARE(QApplication::activeWindow(), w.form.get());
    // Cancelling the file dialog must leave the undo stack alone: the undone step is still there
    // to redo, and the index returns from 0 to 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.form->document().undoStack()->index(), 1);
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the moc output is
// included after it, where the class is already known.
TOVMAR_TEST_MAIN(tst_Keys)
#include "tst_keys.moc"
