// The main window driven through its real controls: stages, buttons, options and a whole task by hand.
#include "window_fixture.h"

#include "cube/cube.h"
#include "geometry/point.h"
#include "geometry/line.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "platform/tool_toggle_button.h"
#include "scene/scene.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// Enabled states of the buttons that change with the stage: the three tools, Poraď, Urob celý, Zadanie.
struct Stage {
    bool tools, solver, task;
};
constexpr Stage kEntering{false, false, true};
constexpr Stage kTaskSet{true, true, false};
constexpr Stage kComplete{false, false, false};

void checkStage(const MainWindow& f, Stage stage) {
    QCOMPARE(f.lineToolButton->isEnabled(), stage.tools);
    QCOMPARE(f.parallelToolButton->isEnabled(), stage.tools);
    QCOMPARE(f.markToolButton->isEnabled(), stage.tools);
    QCOMPARE(f.adviceButton->isEnabled(), stage.solver);
    QCOMPARE(f.solveAllButton->isEnabled(), stage.solver);
    QCOMPARE(f.taskButton->isEnabled(), stage.task);
    for (const QWidget* w : {static_cast<const QWidget*>(f.newCubeButton), static_cast<const QWidget*>(f.normButton),
                             static_cast<const QWidget*>(f.zoomInButton), static_cast<const QWidget*>(f.zoomOutButton),
                             static_cast<const QWidget*>(f.rotateXAnticlockwiseButton), static_cast<const QWidget*>(f.rotateZClockwiseButton)})
        QVERIFY(w->isEnabled());
    QVERIFY(f.optionsAction->isEnabled());
}

QString memoText(const MainWindow& f) { return f.instructionWindow->textBox->toPlainText(); }

// Clicks a button of the dialog that the options menu opens, once it is shown.
void answerOptionsDialog(bool ok, std::function<void(OptionsDialog&)> change = {}) {
    QTimer::singleShot(0, [ok, change] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (change)
            change(*dialog);
        QTest::mouseClick(ok ? dialog->switchButton : dialog->cancelButton, Qt::LeftButton);
    });
}
} // namespace

class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void initialControls_data();
    void initialControls();
    void initialStage();
    void resizeWithoutScene();
    void resizeKeepsPanelRight();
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

void tst_MainWindow::initialControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("x1") << "BitBtnrotx1" << "x" << "Otočiť obrázok";
    QTest::newRow("z2") << "BitBtnrotz2" << "z" << "Otočiť obrázok";
    QTest::newRow("plus") << "BitBtnplus" << "" << "Zväčšiť obrázok";
    QTest::newRow("minus") << "BitBtnminus" << "" << "Zmenšiť obrázok";
    QTest::newRow("norm") << "Buttonnorm" << "NORM" << "Základná veľkosť, otočenie a posunutie";
    QTest::newRow("line") << "SpeedButtonpr" << "Priamka" << "Spojiť 2 body priamkou";
    QTest::newRow("parallel") << "SpeedButtonrovn" << "Rovnobežka" << "Rysovať rovnobežku";
    QTest::newRow("mark") << "SpeedButtonOznac" << "Označ rez" << "Označiť body a úsečky rezu";
    QTest::newRow("advice") << "TestKrokButton" << "Poraď" << "Počítač urobí ďalší krok";
    QTest::newRow("solve") << "BitBtnurobvsetko" << "Urob celý" << "Počítač nakreslí celé riešenie";
    QTest::newRow("new cube") << "ButtonZmaz" << "Nová kocka" << "Zmazať všetko okrem kocky";
    QTest::newRow("task") << "BitBtnGener" << "Zadanie" << "Počítač zadá body roviny sám";
}

void tst_MainWindow::initialControls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    WindowFixture w;
    MainWindow& f = *w.form;
    const std::map<QString, QAbstractButton*> buttons{
        {"BitBtnrotx1", f.rotateXAnticlockwiseButton},         {"BitBtnrotz2", f.rotateZClockwiseButton},
        {"BitBtnplus", f.zoomInButton},           {"BitBtnminus", f.zoomOutButton},
        {"Buttonnorm", f.normButton},           {"SpeedButtonpr", f.lineToolButton},
        {"SpeedButtonrovn", f.parallelToolButton}, {"SpeedButtonOznac", f.markToolButton},
        {"TestKrokButton", f.adviceButton},   {"BitBtnurobvsetko", f.solveAllButton},
        {"ButtonZmaz", f.newCubeButton},           {"BitBtnGener", f.taskButton}};
    QAbstractButton* b = buttons.at(name);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->toolTip(), hint);
    QVERIFY(!b->icon().isNull() || name == "Buttonnorm");
}

void tst_MainWindow::initialStage() {
    WindowFixture w;
    MainWindow& f = *w.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Tovmar kocky"));
    QCOMPARE(f.optionsAction->text(), QStringLiteral("Možnosti"));
    checkStage(f, kEntering);
    QVERIFY(f.instructionWindow->isVisible());
    QCOMPARE(f.instructionWindow->currentText, 1);
    QCOMPARE(f.instructionWindow->mode, 2); // the general description is on show
    QCOMPARE(f.picture->size(), QSize(621, 469));
    QCOMPARE(f.scene->maxX, 620);
    QCOMPARE(f.scene->maxY, 468);
    QCOMPARE(f.scene->objectCount, 12);
    QVERIFY(w.errors.isEmpty());
}

void tst_MainWindow::resizeWithoutScene() {
    WindowFixture w(QByteArray(), false);
    MainWindow& f = *w.form;
    f.resize(700, 520); // before FormCreate: no scene to reach
    QApplication::processEvents();
    QVERIFY(!f.scene);
    f.start();
    QVERIFY(f.scene);
    QCOMPARE(f.scene->maxX, f.picture->width() - 1);
    f.finish();
    f.resize(800, 560); // after FormDestroy: nothing left to reach either
    QApplication::processEvents();
    QVERIFY(!f.scene && !f.cube);
}

void tst_MainWindow::resizeKeepsPanelRight() {
    WindowFixture w;
    MainWindow& f = *w.form;
    const int rightGap = f.centralWidget()->width() - f.taskButton->geometry().right();
    const Vector2 origin = f.scene->origin;
    f.resize(f.width() + 100, f.height());
    QApplication::processEvents();
    QCOMPARE(f.centralWidget()->width() - f.taskButton->geometry().right(), rightGap);
    QCOMPARE(f.picture->width(), 721);
    QCOMPARE(f.scene->maxX, 720);
    QCOMPARE(f.scene->origin.x, origin.x + 50);
}

void tst_MainWindow::enterThreePointsByClicks() {
    WindowFixture w;
    MainWindow& f = *w.form;
    w.clickPicture(w.pixelOf(Vector3(-10, -10, -10))); // vertex 0
    w.clickPicture(w.pixelOf(Vector3(0, 10, -10)));    // middle of edge 5
    checkStage(f, kEntering);
    QCOMPARE(f.cube->givenCount, 2);
    w.clickPicture(w.pixelOf(Vector3(10, 10, 0))); // middle of edge 7
    QCOMPARE(f.cube->givenCount, 3);
    QVERIFY(f.cube->hasThreePoints());
    checkStage(f, kTaskSet);
    QCOMPARE(f.instructionWindow->currentText, 0);
    // From now on left clicks go to the tools: a click on a given point removes nothing.
    w.clickPicture(w.pixelOf(Vector3(-10, -10, -10)));
    QCOMPARE(f.cube->givenCount, 3);
}

void tst_MainWindow::collinearPointsMessage() {
    WindowFixture w;
    MainWindow& f = *w.form;
    for (double x : {-10.0, 0.0, 10.0})
        w.clickPicture(w.pixelOf(Vector3(x, -10, -10))); // edge 0
    QVERIFY(f.cube->pointsCollinear());
    checkStage(f, kEntering);
    QCOMPARE(f.instructionWindow->mode, 3);
    QVERIFY(memoText(f).startsWith(
        QStringLiteral("Tri body na priamke neurčujú rovinu!\nNejaký alebo všetky musíte zrušiť")));
    w.clickPicture(w.pixelOf(Vector3(0, -10, -10))); // removes the middle point
    QVERIFY(!f.cube->pointsCollinear());
    QCOMPARE(f.cube->givenCount, 2);
}

void tst_MainWindow::autoTaskAtStart() {
    WindowFixture w(QByteArray("\x0f\x01", 2));
    MainWindow& f = *w.form;
    checkStage(f, kTaskSet);
    QVERIFY(f.cube->hasThreePoints());
    QCOMPARE(f.instructionWindow->currentText, 0);
    // And again after a new cube.
    QTest::mouseClick(f.newCubeButton, Qt::LeftButton);
    checkStage(f, kTaskSet);
    QCOMPARE(f.cube->givenCount, 3);
}

void tst_MainWindow::allKindsOff() {
    WindowFixture w(QByteArray("\x00\x00", 2));
    MainWindow& f = *w.form;
    w.clickPicture(w.pixelOf(Vector3(-10, -10, -10)));
    QTest::mouseClick(f.taskButton, Qt::LeftButton);
    checkStage(f, kEntering);
    QCOMPARE(f.cube->givenCount, 0); // the clicked point is gone all the same
    QVERIFY(memoText(f).startsWith(QStringLiteral(
        "Všetky možnosti zadania sú vypnuté\nNemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia")));
}

void tst_MainWindow::newCubeEndsTool() {
    WindowFixture w;
    MainWindow& f = *w.form;
    QTest::mouseClick(f.taskButton, Qt::LeftButton);
    QTest::mouseClick(f.zoomInButton, Qt::LeftButton); // one zoom step
    QTest::mouseClick(f.lineToolButton, Qt::LeftButton);
    QVERIFY(f.lineToolButton->down());
    QCOMPARE(f.scene->toolMode, 1);
    QTest::mouseClick(f.newCubeButton, Qt::LeftButton);
    QVERIFY(!f.lineToolButton->down());
    QCOMPARE(f.scene->toolMode, 0);
    QCOMPARE(f.scene->zoomLevel, 0);
    QCOMPARE(f.scene->objectCount, 12);
    QCOMPARE(f.instructionWindow->currentText, 1);
    checkStage(f, kEntering);
}

void tst_MainWindow::toolButtonsToggle() {
    WindowFixture w;
    MainWindow& f = *w.form;
    QTest::mouseClick(f.taskButton, Qt::LeftButton);
    QTest::mouseClick(f.lineToolButton, Qt::LeftButton);
    QCOMPARE(f.instructionWindow->currentText, 2);
    QTest::mouseClick(f.markToolButton, Qt::LeftButton); // switches without passing through no tool
    QVERIFY(!f.lineToolButton->down() && f.markToolButton->down());
    QCOMPARE(f.scene->toolMode, 6);
    QCOMPARE(f.instructionWindow->currentText, 7);
    QTest::mouseClick(f.markToolButton, Qt::LeftButton); // the down one again: released
    QVERIFY(!f.markToolButton->down());
    QCOMPARE(f.scene->toolMode, 0);
    QCOMPARE(f.instructionWindow->currentText, 0);
    // A right click shifts the view in every stage and ends an active tool.
    QTest::mouseClick(f.parallelToolButton, Qt::LeftButton);
    const Vector2 origin = f.scene->origin;
    w.clickPicture(QPoint(300, 200), Qt::RightButton);
    QVERIFY(f.scene->origin.x != origin.x);
    QVERIFY(!f.parallelToolButton->down());
    QCOMPARE(f.scene->toolMode, 0);
}

void tst_MainWindow::solverButtons() {
    WindowFixture w;
    MainWindow& f = *w.form;
    QTest::mouseClick(f.taskButton, Qt::LeftButton);
    QTest::mouseClick(f.adviceButton, Qt::LeftButton);
    QVERIFY(f.cube->sectionCount >= 3);
    QCOMPARE(f.instructionWindow->mode, 3); // the step's explanation is on show, over the general description
    QTest::mouseClick(f.solveAllButton, Qt::LeftButton);
    QVERIFY(f.cube->sectionComplete());
    checkStage(f, kComplete);
    QCOMPARE(f.instructionWindow->currentText, 8);
    // A left click after completion changes nothing.
    const int objects = f.scene->objectCount;
    w.clickPicture(w.pixelOf(f.cube->sectionPos[0]));
    QCOMPARE(f.scene->objectCount, objects);
}

void tst_MainWindow::optionsDialog_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("OK stores the change") << true << QByteArray("\x0e\x01", 2);
    QTest::newRow("cancel leaves the settings") << false << QByteArray("\xff\x02", 2);
}

void tst_MainWindow::optionsDialog() {
    QFETCH(bool, ok);
    QFETCH(QByteArray, written);
    WindowFixture w(QByteArray("\xff\x02", 2));
    MainWindow& f = *w.form;
    QTest::mouseClick(f.taskButton, Qt::LeftButton);
    QTest::mouseClick(f.lineToolButton, Qt::LeftButton);
    answerOptionsDialog(ok, [](OptionsDialog& d) { d.joinBox->setChecked(false); });
    f.optionsAction->trigger();
    QCOMPARE(f.instructionWindow->currentText, 2); // the tool's text comes back
    QCOMPARE(f.scene->toolMode, 1);
    w.form.reset();
    QCOMPARE(w.settingsFileBytes(), written);
}

void tst_MainWindow::settingsWrittenAtExit() {
    WindowFixture w;
    w.form.reset();
    QCOMPARE(w.settingsFileBytes(), QByteArray("\x0f\x00", 2));
    QVERIFY(w.errors.isEmpty());
}

// A whole task by hand: three points, a line, a parallel, the section marked with one wrong mark on the way.
void tst_MainWindow::wholeTaskByHand() {
    WindowFixture w;
    MainWindow& f = *w.form;
    // The triangle at vertex 0: the middles of edges 0, 1 and 2.
    const Vector3 given[3] = {Vector3(0, -10, -10), Vector3(-10, 0, -10), Vector3(-10, -10, 0)};
    for (const Vector3& p : given)
        w.clickPicture(w.pixelOf(p));
    checkStage(f, kTaskSet);
    const Vector3 P0 = f.cube->sectionPos[0], P1 = f.cube->sectionPos[1], P2 = f.cube->sectionPos[2];

    // The line through the first two given points.
    QTest::mouseClick(f.lineToolButton, Qt::LeftButton);
    w.clickPicture(w.pixelOf(P0));
    w.clickPicture(w.pixelOf(P1));
    auto lineCount = [&f] {
        int n = 0;
        for (int i = 0; i < f.scene->objectCount; ++i)
            if (!dynamic_cast<Segment*>(f.scene->objects[i].get()) &&
                dynamic_cast<Line*>(f.scene->objects[i].get()))
                ++n;
        return n;
    };
    QCOMPARE(lineCount(), 1);

    // Its parallel through the third point: the place first, then the line (clicked away from every place).
    QTest::mouseClick(f.parallelToolButton, Qt::LeftButton);
    QVERIFY(!f.lineToolButton->down());
    w.clickPicture(w.pixelOf(P2));
    const Vector3 farOnLine = P0 + ((((P1 - P0)) * 2.5));
    w.clickPicture(w.pixelOf(farOnLine));
    QCOMPARE(lineCount(), 2);

    // Mark the section: P0, a wrong mark at vertex 7, then P1, P2 and back to P0.
    QTest::mouseClick(f.markToolButton, Qt::LeftButton);
    w.clickPicture(w.pixelOf(P0));
    QCOMPARE(f.scene->toolMode, 7);
    w.clickPicture(w.pixelOf(Vector3(10, 10, 10)));
    QVERIFY(memoText(f).startsWith(QStringLiteral("Bod nie je bodom rezu!")));
    QCOMPARE(f.cube->sectionCount, 3);
    for (const Vector3& p : {P1, P2, P0})
        w.clickPicture(w.pixelOf(p));
    QVERIFY(f.cube->sectionComplete());
    checkStage(f, kComplete);
    QVERIFY(!f.markToolButton->down());
    QCOMPARE(f.instructionWindow->currentText, 8);
    QVERIFY(w.errors.isEmpty());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
