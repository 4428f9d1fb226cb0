// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven through its real controls: stages, buttons, options and a whole task by hand.
#include "test_main.h"
#include "metatypes.h"
#include "window_fixture.h"

#include "tutor/tutor.h"
#include "geometry/line.h"
#include "instructions/instruction_window.h"
#include "platform/hold_button.h"
#include "platform/picture_widget.h"
#include <QToolButton>
#include "scene/scene.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QToolButton>
#include <QtTest>

namespace {
// Enabled states of the buttons that change with the stage: the three tools, Poraď, Urob celý, Zadanie.
struct Stage {
    // solver stands for two buttons, adviceButton and solveAllButton, so a stage that enables just
    // one of them cannot be written with this struct.
    bool tools, solver, task;
};
// Holds with zero, one or two given points, and also with three that lie on one line, as
// collinearPointsMessage checks.
constexpr Stage kEntering{false, false, true};
// The three points fix a plane. taskButton goes off here, so a new task is reached through
// newCubeButton.
constexpr Stage kTaskSet{true, true, false};
// A finished section leaves nothing to draw or advise, and taskButton stays off as in kTaskSet.
constexpr Stage kComplete{false, false, false};

using Mode = InstructionWindow::Mode;
using ToolMode = Scene::ToolMode;

// QCOMPARE and QVERIFY leave the function they stand in when they fail. A mismatch here is
// recorded as a failure of the running test, but by default the caller carries on after the call.
void checkStage(const WindowFixture& w, Stage stage) {
    QCOMPARE(w.control("lineToolButton")->isEnabled(), stage.tools);
    QCOMPARE(w.control("parallelToolButton")->isEnabled(), stage.tools);
    QCOMPARE(w.control("markToolButton")->isEnabled(), stage.tools);
    QCOMPARE(w.control("adviceButton")->isEnabled(), stage.solver);
    QCOMPARE(w.control("solveAllButton")->isEnabled(), stage.solver);
    QCOMPARE(w.control("taskButton")->isEnabled(), stage.task);
    // These buttons do not depend on the stage and must stay enabled throughout. The name is
    // passed as the failure message because the line number alone would not tell which turn of the
    // loop failed.
    for (const char* name : {"newCubeButton", "normButton", "zoomInButton", "zoomOutButton",
                             "rotateXAnticlockwiseButton", "rotateZClockwiseButton"})
        QVERIFY2(w.control(name)->isEnabled(), name);
    QVERIFY(w.control<QAction>("optionsAction")->isEnabled());
}

// Tells whether a tool button is held down, which is separate from its being enabled. The tests
// compare it with the tool mode in the scene, because button and mode must change together.
bool isOn(const WindowFixture& w, const char* name) {
    return w.control<QToolButton>(name)->isChecked();
}

// Clicks a button of the dialog that the options menu opens, once it is shown.
void answerOptionsDialog(bool ok, std::function<void(OptionsDialog&)> change = {}) {
    // The timer has to be armed before the action is triggered: the dialog runs its own event loop
    // inside that call, and the timer fires there. Both values are captured by copy because this
    // function has returned by then.
    QTimer::singleShot(0, [ok, change] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // An empty function converts to false, so a caller that only wants to press a button can
        // leave the change out.
        if (change)
            change(*dialog);
        // Pressing the real button, found by its object name, also exercises the way the dialog is
        // closed and its result taken over.
        QTest::mouseClick(dialog->findChild<QPushButton*>(ok ? "okButton" : "cancelButton"), Qt::LeftButton);
    });
}
} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data first
// to fill the table of the test it is named after. Each test builds its own WindowFixture, so no
// window state or settings pass from one to the next through this class.
class tst_MainWindow : public QObject {
    Q_OBJECT
  private slots:
    void initialControls_data();
    void initialControls();
    void initialStage();
    void resizeWithoutScene();
    void itemsWithoutParts_data();
    void itemsWithoutParts();
    void panelPlaces_data();
    void panelPlaces();
    void resizeKeepsPanelRight();
    void pictureFollowsWindow();
    void enterThreePointsByClicks();
    void collinearPointsMessage();
    void autoTaskAtStart();
    void allKindsOff();
    void newCubeEndsTool();
    void toolButtonsToggle();
    void solverButtons();
    void optionsDialog_data();
    void optionsDialog();
    void settingsWrittenAtExit();
    void wholeTaskByHand();
};

// The literals become QStrings by way of UTF-8, so this source must stay in that encoding or the
// arrows and accented letters will no longer match.
void tst_MainWindow::initialControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("x1") << "rotateXAnticlockwiseButton"
                        << "x"
                        << "Otočiť okolo osi x proti smeru hodinových ručičiek (↑)";
    QTest::newRow("z2") << "rotateZClockwiseButton"
                        << "z"
                        << "Otočiť okolo osi z v smere hodinových ručičiek (→)";
    // The empty caption is an expectation too: the zoom buttons carry an icon and no text.
    QTest::newRow("plus") << "zoomInButton"
                          << ""
                          << "Zväčšiť obrázok (+)";
    QTest::newRow("minus") << "zoomOutButton"
                           << ""
                           << "Zmenšiť obrázok (−)";
    QTest::newRow("norm") << "normButton"
                          << "NORM"
                          << "Základná veľkosť, otočenie a posunutie (Home)";
    QTest::newRow("line") << "lineToolButton"
                          << "Priamka"
                          << "Spojiť 2 body priamkou (P)";
    QTest::newRow("parallel") << "parallelToolButton"
                              << "Rovnobežka"
                              << "Rysovať rovnobežku (R)";
    QTest::newRow("mark") << "markToolButton"
                          << "Označ rez"
                          << "Označiť body a úsečky rezu (O)";
    QTest::newRow("advice") << "adviceButton"
                            << "Poraď"
                            << "Počítač urobí ďalší krok (Ctrl+H)";
    QTest::newRow("solve") << "solveAllButton"
                           << "Urob celý"
                           << "Počítač nakreslí celé riešenie (Ctrl+U)";
    QTest::newRow("new cube") << "newCubeButton"
                              << "Nová kocka"
                              << "Zmazať všetko okrem kocky (Ctrl+N)";
    QTest::newRow("task") << "taskButton"
                          << "Zadanie"
                          << "Počítač zadá body roviny sám (Ctrl+G)";
}

void tst_MainWindow::initialControls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    WindowFixture w;
    const auto* b = w.control<QAbstractButton>(qPrintable(name));
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->toolTip(), hint);
    // normButton is the one button allowed to have no icon, since its caption NORM does the work.
    // The condition lets it pass either way, so an icon added to it later would not fail here.
    QVERIFY(!b->icon().isNull() || name == "normButton");
}

void tst_MainWindow::initialStage() {
    WindowFixture w;
    MainWindow& f = *w.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Tovmar kocky"));
    QCOMPARE(w.control<QAction>("optionsAction")->text(), QStringLiteral("&Možnosti"));
    checkStage(w, kEntering);
    QVERIFY(f.instructionWindow()->isVisible());
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::EnterPoints);
    QCOMPARE(f.instructionWindow()->mode(), Mode::General); // the general description is on show
    // The projection counts pixels from 0, so its largest coordinates are one less than the
    // picture's size: 621 by 469 gives 620 and 468 below.
    QCOMPARE(w.picture()->size(), QSize(621, 469));
    QCOMPARE(f.scene()->view().projection().maxX, 620);
    QCOMPARE(f.scene()->view().projection().maxY, 468);
    // An empty construction draws as many objects as a cube has edges, with no points or lines
    // yet. newCubeEndsTool expects the same number after clearing.
    QCOMPARE(f.scene()->objects().count(), 12);
    QVERIFY(w.errors.isEmpty());
}

void tst_MainWindow::resizeWithoutScene() {
    // The second argument keeps the fixture from starting the window, so the test can call start()
    // and finish() itself.
    WindowFixture w(QByteArray(), false);
    MainWindow& f = *w.form;
    f.resize(700, 520); // before start(): no scene to reach
    // Lets the pending resize event reach the window while there is still no scene, which is the
    // case under test.
    QApplication::processEvents();
    QVERIFY(!f.scene());
    f.start();
    QVERIFY(f.scene());
    // The scene made by start() must take the size the window has now, not the default one it had
    // before the resize.
    QCOMPARE(f.scene()->view().projection().maxX, w.picture()->width() - 1);
    // finish() releases the scene and the tutor while the window itself lives on and can still be
    // resized.
    f.finish();
    f.resize(800, 560); // after finish(): nothing left to reach either
    QApplication::processEvents();
    QVERIFY(!f.scene() && !f.tutor());
}

// An item that reaches a part the window has not made yet, or has released, does nothing: no dialog, no
// step, no message.
void tst_MainWindow::itemsWithoutParts_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"openAction", "saveAction", "saveAsAction", "saveTaskAction", "exportAction", "printAction",
          "worksheetAction", "classTestAction", "classResultsAction", "replayAction", "testModeAction",
          "showApparentCrossingsAction", "showNamesAction", "optionsAction", "solid_kvader",
          "cancelToolAction", "menuBarAction", "generalHelpAction"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_MainWindow::itemsWithoutParts() {
    QFETCH(QString, name);
    WindowFixture w(QByteArray(), false);
    MainWindow& f = *w.form;
    // The item is looked up once and used both before start() and after finish(), so it has to
    // belong to the window rather than to the parts that come and go.
    auto* item = f.findChild<QAction*>(name);
    QVERIFY(item);
    QStringList opened; // a dialog shown instead of nothing is closed at once, and named here
    const auto trigger = [&] {
        // Armed before the trigger, the timer runs inside the event loop of a modal dialog if one
        // opens. Without it such a dialog would wait for input and the test would hang instead of
        // failing.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        // A disabled QAction ignores trigger(), so without this line the test would pass without
        // reaching the code behind the item.
        item->setEnabled(true);
        item->trigger();
        // If no dialog opened, the timer is still waiting. It is run here, while the list it
        // refers to exists, and before the next trigger arms another.
        QApplication::processEvents();
    };
    trigger(); // before start()
    QVERIFY(!f.scene());
    f.start();
    // A copy taken while the window is running. The document outlives finish(), so it can be
    // compared with this copy after the second trigger.
    const Construction shown = f.document().construction();
    f.finish();
    trigger();
    // The list gathers dialogs from both triggers. Comparing it with an empty list, rather than
    // testing isEmpty(), prints the class name of an unwanted dialog.
    QCOMPARE(opened, QStringList());
    QVERIFY(f.document().construction() == shown);
    QCOMPARE(f.document().undoStack()->count(), 0);
    QVERIFY(f.document().filePath().isEmpty());
    QVERIFY(!f.test());
    QCOMPARE(w.errors, QStringList());
}

// At the window's default size every control stands where the program has always put it (client pixels).
void tst_MainWindow::panelPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // The small buttons are 41 pixels wide and start 48 apart, the large ones are 65 wide and
    // start 72 apart. Both rows end at the same place: 732 + 41 = 708 + 65 = 773, which leaves 9
    // pixels of the 782 wide client area.
    const std::pair<const char*, QRect> places[] = {
        {"rotateXAnticlockwiseButton", {636, 8, 41, 41}},
        {"rotateXClockwiseButton", {636, 56, 41, 41}},
        {"rotateYAnticlockwiseButton", {684, 8, 41, 41}},
        {"rotateYClockwiseButton", {684, 56, 41, 41}},
        {"rotateZAnticlockwiseButton", {732, 8, 41, 41}},
        {"rotateZClockwiseButton", {732, 56, 41, 41}},
        {"zoomInButton", {636, 104, 41, 41}},
        {"zoomOutButton", {684, 104, 41, 41}},
        {"normButton", {732, 104, 41, 41}},
        {"lineToolButton", {636, 160, 65, 65}},
        {"parallelToolButton", {708, 160, 65, 65}},
        {"markToolButton", {636, 232, 65, 65}},
        {"adviceButton", {636, 312, 65, 65}},
        {"solveAllButton", {708, 312, 65, 65}},
        {"newCubeButton", {636, 392, 65, 65}},
        {"taskButton", {708, 392, 65, 65}},
        {"picture", {0, 0, 621, 469}},
    };
    for (const auto& [name, place] : places)
        QTest::newRow(name) << QString::fromLatin1(name) << place;
}

void tst_MainWindow::panelPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    WindowFixture w;
    const QWidget* client = w.form->centralWidget();
    // The table holds for this client size alone. Checking it first makes a changed default size
    // show up as such and not as a wrong place for a button.
    QCOMPARE(client->size(), QSize(782, 469));
    const QWidget* control = w.control(qPrintable(name));
    QVERIFY(control);
    // A control's own position is relative to its direct parent, which need not be the central
    // widget, so the corner is mapped before comparing.
    QCOMPARE(QRect(control->mapTo(client, QPoint(0, 0)), control->size()), place);
}

void tst_MainWindow::resizeKeepsPanelRight() {
    WindowFixture w;
    MainWindow& f = *w.form;
    const QWidget* taskButton = w.control("taskButton");
    const auto rightEdge = [&] {
        // topRight() of a QRect is the last column inside it, not the one after. At the default
        // size that is 708 + 65 - 1 = 772, so the gap measured below is 782 - 772 = 10.
        return taskButton->mapTo(f.centralWidget(), taskButton->rect().topRight()).x();
    };
    const int rightGap = f.centralWidget()->width() - rightEdge();
    const Vector2 origin = f.scene()->view().projection().origin;
    f.resize(f.width() + 100, f.height());
    // The new size has to pass through the layout before any place is read, otherwise the old
    // geometry would be compared with itself.
    QApplication::processEvents();
    QCOMPARE(f.centralWidget()->width() - rightEdge(), rightGap);
    // The picture takes up the whole extra width: 621 + 100 = 721, and the largest x becomes 720.
    QCOMPARE(w.picture()->width(), 721);
    QCOMPARE(f.scene()->view().projection().maxX, 720);
    // The origin moves by half of the added 100 pixels, so the solid keeps its place relative to
    // the middle of the picture.
    QCOMPARE(f.scene()->view().projection().origin.x, origin.x + 50);
}

// A larger window shows the solid larger, the user's zoom and turn kept; NORM fits the default view to the
// picture as at start; the instruction window stays above the main window.
void tst_MainWindow::pictureFollowsWindow() {
    const auto length = [](Vector2 v) { return std::sqrt(dot(v, v)); };
    WindowFixture w;
    MainWindow& f = *w.form;
    Scene& scene = *f.scene();
    // Copied, not referenced: the view changes below, and NORM is later measured against this
    // untouched start.
    const Projection start = scene.view().projection();
    // Zoom and turn are moved off their defaults first. With the default view, a resize that
    // silently reset them would look the same as one that kept them.
    scene.view().zoomStep(1);
    scene.view().turnAbout(Axis::Z, 0.3);
    const Projection turned = scene.view().projection();
    f.resize(f.width() + 400, f.height() + 300);
    QApplication::processEvents();
    // Height grows from 469 to 769, a factor of about 1.640, and width from 621 to 1021, about
    // 1.644. The expected scale is the smaller of the two, so other increments in the resize above
    // could make width the side to measure.
    const double scale = (w.picture()->height()) / 469.0;
    QCOMPARE(w.picture()->height(), 469 + 300);
    QCOMPARE(scene.view().zoomLevel(), 1);
    const Projection larger = scene.view().projection();
    // Lengths on screen must grow by exactly the scale. They are compared with the turned view,
    // which already includes the zoom step, so the step must be neither lost nor applied twice.
    QVERIFY(std::abs(length(larger.axisX) - length(turned.axisX) * scale) < 1e-9);
    QVERIFY(std::abs(length(larger.axisY) - length(turned.axisY) * scale) < 1e-9);
    // The dot product divided by both lengths is the cosine of the angle between the axes. A value
    // of 1 means that the axis kept its direction, so the turn survived the resize.
    QVERIFY(std::abs(dot(larger.axisY, turned.axisY) / length(larger.axisY) / length(turned.axisY) - 1) <
            1e-12);

    w.clickButton("normButton");
    const Projection fitted = scene.view().projection();
    QCOMPARE(scene.view().zoomLevel(), 0);
    // Measured against the start and not the turned view: NORM drops the user's zoom and turn but
    // keeps the fit to the larger window.
    QVERIFY(std::abs(length(fitted.axisX) - length(start.axisX) * scale) < 1e-9);
    QVERIFY(std::abs(dot(fitted.axisY, start.axisY) / length(fitted.axisY) / length(start.axisY) - 1) <
            1e-12);
    // The halves are integer divisions, here 1020 / 2 = 510 and 768 / 2 = 384, so the origin falls
    // on a whole pixel and can be compared exactly.
    QVERIFY(fitted.origin == (Vector2{double(fitted.maxX / 2), double(fitted.maxY / 2)}));

    QCOMPARE(f.instructionWindow()->windowType(), Qt::Tool);
    // The transient parent is what tells the window system to keep the instruction window above
    // this one, so it must be the main window's own handle.
    QCOMPARE(f.instructionWindow()->windowHandle()->transientParent(), f.windowHandle());
}

void tst_MainWindow::enterThreePointsByClicks() {
    WindowFixture w;
    MainWindow& f = *w.form;
    // Clicks are aimed by projecting a space position to a pixel, so the test does not depend on
    // screen coordinates. The cube spans -10 to 10 on each axis.
    w.clickPicture(w.pixelOf(Vector3{-10, -10, -10})); // vertex 0
    w.clickPicture(w.pixelOf(Vector3{0, 10, -10}));    // middle of edge 5
    checkStage(w, kEntering);
    QCOMPARE(f.document().construction().givenCount(), 2);
    w.clickPicture(w.pixelOf(Vector3{10, 10, 0})); // middle of edge 7
    QCOMPARE(f.document().construction().givenCount(), 3);
    QVERIFY(f.tutor()->hasThreePoints());
    checkStage(w, kTaskSet);
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::TaskSet);
    // From now on left clicks go to the tools: a click on a given point removes nothing.
    w.clickPicture(w.pixelOf(Vector3{-10, -10, -10}));
    // While points are being entered, the same click would have taken the point away, as
    // collinearPointsMessage does with its middle point.
    QCOMPARE(f.document().construction().givenCount(), 3);
}

void tst_MainWindow::collinearPointsMessage() {
    WindowFixture w;
    MainWindow& f = *w.form;
    // The two ends of the edge and its middle, which are three different points on one line.
    for (double x : {-10.0, 0.0, 10.0})
        w.clickPicture(w.pixelOf(Vector3{x, -10, -10})); // edge 0
    QVERIFY(f.tutor()->view().pointsCollinear());
    // Three points are given, yet the stage does not advance: it depends on having a plane, not on
    // the count.
    checkStage(w, kEntering);
    QCOMPARE(f.instructionWindow()->mode(), Mode::MessageOverGeneral);
    // Only the beginning is compared, so the advice that follows may be reworded without breaking
    // this test.
    QVERIFY(w.shownText().startsWith(
        QStringLiteral("Tri body na priamke neurčujú rovinu!\nNejaký alebo všetky musíte zrušiť")));
    w.clickPicture(w.pixelOf(Vector3{0, -10, -10})); // removes the middle point
    QVERIFY(!f.tutor()->view().pointsCollinear());
    QCOMPARE(f.document().construction().givenCount(), 2);
}

void tst_MainWindow::autoTaskAtStart() {
    // With these settings a task is already set once the window has started, with no click from
    // the user.
    WindowFixture w(QByteArray("\x0f\x01", 2));
    MainWindow& f = *w.form;
    checkStage(w, kTaskSet);
    QVERIFY(f.tutor()->hasThreePoints());
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::TaskSet);
    // And again after a new cube.
    w.clickButton("newCubeButton");
    checkStage(w, kTaskSet);
    // Clearing and setting anew happen in one click: a count of 0 would mean no new task, and more
    // than 3 that the old points stayed.
    QCOMPARE(f.document().construction().givenCount(), 3);
}

void tst_MainWindow::allKindsOff() {
    // The length is needed. Built from the literal alone, the array would stop at the first zero
    // byte and come out empty, and the fixture would get no settings.
    WindowFixture w(QByteArray("\x00\x00", 2));
    MainWindow& f = *w.form;
    // One point is entered first to show that the button clears the construction even though it
    // cannot set a task afterwards.
    w.clickPicture(w.pixelOf(Vector3{-10, -10, -10}));
    w.clickButton("taskButton");
    checkStage(w, kEntering);
    QCOMPARE(f.document().construction().givenCount(), 0); // the clicked point is gone all the same
    QVERIFY(w.shownText().startsWith(QStringLiteral("Všetky možnosti zadania sú vypnuté\nNemôžem zadať body, "
                                                    "musíte ich zadať ručne, alebo zmeniť nastavenia")));
}

void tst_MainWindow::newCubeEndsTool() {
    WindowFixture w;
    MainWindow& f = *w.form;
    w.clickButton("taskButton");
    // Gives the new cube a zoom level to reset; without this step the check for level 0 below
    // would prove nothing.
    w.clickButton("zoomInButton"); // one zoom step
    w.clickButton("lineToolButton");
    QVERIFY(isOn(w, "lineToolButton"));
    QCOMPARE(f.scene()->tools().mode(), ToolMode::LineFirst);
    w.clickButton("newCubeButton");
    // The button and the mode in the scene are checked apart, since resetting one and forgetting
    // the other would leave a button that looks active without a tool.
    QVERIFY(!isOn(w, "lineToolButton"));
    QCOMPARE(f.scene()->tools().mode(), ToolMode::None);
    QCOMPARE(f.scene()->view().zoomLevel(), 0);
    QCOMPARE(f.scene()->objects().count(), 12);
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::EnterPoints);
    checkStage(w, kEntering);
}

void tst_MainWindow::toolButtonsToggle() {
    WindowFixture w;
    MainWindow& f = *w.form;
    w.clickButton("taskButton");
    w.clickButton("lineToolButton");
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::LineFirst);
    w.clickButton("markToolButton"); // switches without passing through no tool
    QVERIFY(!isOn(w, "lineToolButton") && isOn(w, "markToolButton"));
    QCOMPARE(f.scene()->tools().mode(), ToolMode::MarkFirst);
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::Mark);
    w.clickButton("markToolButton"); // the down one again: released
    QVERIFY(!isOn(w, "markToolButton"));
    QCOMPARE(f.scene()->tools().mode(), ToolMode::None);
    // With no tool left, the text returns to that of the stage, not to the one for entering
    // points.
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::TaskSet);
    // A right click shifts the view in every stage and ends an active tool.
    w.clickButton("parallelToolButton");
    // A copy of the position before the click, needed because the click changes the projection.
    const Vector2 origin = f.scene()->view().projection().origin;
    w.clickPicture(QPoint(300, 200), Qt::RightButton);
    QVERIFY(f.scene()->view().projection().origin.x != origin.x);
    QVERIFY(!isOn(w, "parallelToolButton"));
    QCOMPARE(f.scene()->tools().mode(), ToolMode::None);
}

void tst_MainWindow::solverButtons() {
    WindowFixture w;
    MainWindow& f = *w.form;
    w.clickButton("taskButton");
    w.clickButton("adviceButton");
    // The task is chosen by the program, and a step may or may not add a point, so only the lower
    // bound given by the three starting points can be checked.
    QVERIFY(f.document().construction().sectionPointCount() >= 3);
    // The step's explanation is on show, over the general description.
    QCOMPARE(f.instructionWindow()->mode(), Mode::MessageOverGeneral);
    w.clickButton("solveAllButton");
    QVERIFY(f.tutor()->sectionComplete());
    checkStage(w, kComplete);
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::Complete);
    // A left click after completion changes nothing.
    const int objects = f.scene()->objects().count();
    // Aimed at an existing section point, where a tool or the point entry would be most likely to
    // react.
    w.clickPicture(w.pixelOf(f.document().construction().sectionPoint(0).position));
    QCOMPARE(f.scene()->objects().count(), objects);
}

void tst_MainWindow::optionsDialog_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("written");
    // Both bytes differ from the starting ff 02 although the test changes a single box, so OK
    // writes the settings out anew. Cancel must leave the two bytes exactly as they were.
    QTest::newRow("OK stores the change") << true << QByteArray("\x0e\x01", 2);
    QTest::newRow("cancel leaves the settings") << false << QByteArray("\xff\x02", 2);
}

void tst_MainWindow::optionsDialog() {
    QFETCH(bool, ok);
    QFETCH(QByteArray, written);
    WindowFixture w(QByteArray("\xff\x02", 2));
    MainWindow& f = *w.form;
    w.clickButton("taskButton");
    // A tool is active while the dialog is open, so the checks after it can tell whether its mode
    // and its text survived, whichever button closes the dialog.
    w.clickButton("lineToolButton");
    // Has to come before the trigger, which does not return until the dialog is closed.
    answerOptionsDialog(ok, [](OptionsDialog& d) { d.findChild<QCheckBox*>("joinBox")->setChecked(false); });
    w.control<QAction>("optionsAction")->trigger();
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::LineFirst); // the tool's text comes back
    QCOMPARE(f.scene()->tools().mode(), ToolMode::LineFirst);
    // Destroying the window is what brings the settings to the file, so the bytes can be compared
    // only after this.
    w.form.reset();
    QCOMPARE(w.settingsFileBytes(), written);
}

void tst_MainWindow::settingsWrittenAtExit() {
    WindowFixture w;
    w.form.reset();
    // The fixture was given no settings, so these are the defaults. The explicit length keeps the
    // final zero byte, which the literal alone would lose.
    QCOMPARE(w.settingsFileBytes(), QByteArray("\x0f\x00", 2));
    QVERIFY(w.errors.isEmpty());
}

// A whole task by hand: three points, a line, a parallel, the section marked with one wrong mark on the way.
void tst_MainWindow::wholeTaskByHand() {
    WindowFixture w;
    MainWindow& f = *w.form;
    // The triangle at vertex 0: the middles of edges 0, 1 and 2.
    const Vector3 given[3] = {Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{-10, -10, 0}};
    for (const Vector3& p : given)
        w.clickPicture(w.pixelOf(p));
    checkStage(w, kTaskSet);
    // Read back from the document rather than from the array above, so that later clicks aim at
    // the places actually stored.
    const Vector3 p0 = f.document().construction().sectionPoint(0).position;
    const Vector3 p1 = f.document().construction().sectionPoint(1).position;
    const Vector3 p2 = f.document().construction().sectionPoint(2).position;

    // The line through the first two given points.
    w.clickButton("lineToolButton");
    w.clickPicture(w.pixelOf(p0));
    w.clickPicture(w.pixelOf(p1));
    // Construction lines drawn: lines that are not segments (edges or section segments).
    auto lineCount = [&f] {
        int n = 0;
        for (int i = 0; i < f.scene()->objects().lineCount(); ++i)
            if (!f.scene()->objects().line(i).line->isSegment())
                ++n;
        return n;
    };
    QCOMPARE(lineCount(), 1);

    // Its parallel through the third point: the place first, then the line (clicked away from every place).
    w.clickButton("parallelToolButton");
    QVERIFY(!isOn(w, "lineToolButton"));
    w.clickPicture(w.pixelOf(p2));
    // With p0 = (0, -10, -10) and p1 = (-10, 0, -10) this is (-25, 15, -10): on the line, but well
    // outside the cube and far from both points, so the click can pick nothing but the line.
    const Vector3 farOnLine = p0 + (p1 - p0) * 2.5;
    w.clickPicture(w.pixelOf(farOnLine));
    QCOMPARE(lineCount(), 2);

    // Mark the section: p0, a wrong mark at vertex 7, then p1, p2 and back to p0.
    w.clickButton("markToolButton");
    w.clickPicture(w.pixelOf(p0));
    QCOMPARE(f.scene()->tools().mode(), ToolMode::MarkNext);
    // The three given points lie in the plane x + y + z = -20, while the coordinates of this
    // vertex add up to 30.
    w.clickPicture(w.pixelOf(Vector3{10, 10, 10}));
    QVERIFY(w.shownText().startsWith(QStringLiteral("Bod nie je bodom rezu: neleží v rovine KLM.")));
    QCOMPARE(f.document().construction().sectionPointCount(), 3);
    // The refused mark must leave p0 as the current one. The clicks then join p0 to p1, p1 to p2
    // and p2 to p0, and the last join closes the triangle.
    for (const Vector3& p : {p1, p2, p0})
        w.clickPicture(w.pixelOf(p));
    QVERIFY(f.tutor()->sectionComplete());
    checkStage(w, kComplete);
    // Completion releases the tool by itself, with no click on its button.
    QVERIFY(!isOn(w, "markToolButton"));
    QCOMPARE(f.instructionWindow()->currentText(), SituationText::Complete);
    QVERIFY(w.errors.isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so its moc file has to be included here,
// after the definition.
TOVMAR_TEST_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
