// The main window driven through its real controls: stages, buttons, options and a whole task by hand.
#include "window_fixture.h"

#include "cube/kocka.h"
#include "geometry/bod.h"
#include "geometry/priamka.h"
#include "instructions/text_okno.h"
#include "platform/picture_control.h"
#include "platform/speed_button.h"
#include "scene/t3dmain.h"
#include "settings/moznosti.h"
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
struct TStage {
    bool tools, solver, task;
};
constexpr TStage kEntering{false, false, true};
constexpr TStage kTaskSet{true, true, false};
constexpr TStage kComplete{false, false, false};

void CheckStage(const TForm1& f, TStage stage) {
    QCOMPARE(f.SpeedButtonpr->isEnabled(), stage.tools);
    QCOMPARE(f.SpeedButtonrovn->isEnabled(), stage.tools);
    QCOMPARE(f.SpeedButtonOznac->isEnabled(), stage.tools);
    QCOMPARE(f.TestKrokButton->isEnabled(), stage.solver);
    QCOMPARE(f.BitBtnurobvsetko->isEnabled(), stage.solver);
    QCOMPARE(f.BitBtnGener->isEnabled(), stage.task);
    for (const QWidget* w : {static_cast<const QWidget*>(f.ButtonZmaz), static_cast<const QWidget*>(f.Buttonnorm),
                             static_cast<const QWidget*>(f.BitBtnplus), static_cast<const QWidget*>(f.BitBtnminus),
                             static_cast<const QWidget*>(f.BitBtnrotx1), static_cast<const QWidget*>(f.BitBtnrotz2)})
        QVERIFY(w->isEnabled());
    QVERIFY(f.Monosti1->isEnabled());
}

QString MemoText(const TForm1& f) { return f.FormText->Memo1->toPlainText(); }

// Clicks a button of the dialog that the options menu opens, once it is shown.
void AnswerOptionsDialog(bool ok, std::function<void(TformSettings&)> change = {}) {
    QTimer::singleShot(0, [ok, change] {
        auto* dialog = qobject_cast<TformSettings*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (change)
            change(*dialog);
        QTest::mouseClick(ok ? dialog->Button1 : dialog->Button2, Qt::LeftButton);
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
    TWindowFixture w;
    TForm1& f = *w.Form;
    const std::map<QString, QAbstractButton*> buttons{
        {"BitBtnrotx1", f.BitBtnrotx1},         {"BitBtnrotz2", f.BitBtnrotz2},
        {"BitBtnplus", f.BitBtnplus},           {"BitBtnminus", f.BitBtnminus},
        {"Buttonnorm", f.Buttonnorm},           {"SpeedButtonpr", f.SpeedButtonpr},
        {"SpeedButtonrovn", f.SpeedButtonrovn}, {"SpeedButtonOznac", f.SpeedButtonOznac},
        {"TestKrokButton", f.TestKrokButton},   {"BitBtnurobvsetko", f.BitBtnurobvsetko},
        {"ButtonZmaz", f.ButtonZmaz},           {"BitBtnGener", f.BitBtnGener}};
    QAbstractButton* b = buttons.at(name);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->toolTip(), hint);
    QVERIFY(!b->icon().isNull() || name == "Buttonnorm");
}

void tst_MainWindow::initialStage() {
    TWindowFixture w;
    TForm1& f = *w.Form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Tovmar kocky"));
    QCOMPARE(f.Monosti1->text(), QStringLiteral("Možnosti"));
    CheckStage(f, kEntering);
    QVERIFY(f.FormText->isVisible());
    QCOMPARE(f.FormText->CurrentText, 1);
    QCOMPARE(f.FormText->Mode, 2); // the general description is on show
    QCOMPARE(f.Image1->size(), QSize(621, 469));
    QCOMPARE(f.Main3D->MaxX, 620);
    QCOMPARE(f.Main3D->MaxY, 468);
    QCOMPARE(f.Main3D->ObjectCount, 12);
    QVERIFY(w.Errors.isEmpty());
}

void tst_MainWindow::resizeWithoutScene() {
    TWindowFixture w(QByteArray(), false);
    TForm1& f = *w.Form;
    f.resize(700, 520); // before FormCreate: no scene to reach
    QApplication::processEvents();
    QVERIFY(!f.Main3D);
    f.FormCreate();
    QVERIFY(f.Main3D);
    QCOMPARE(f.Main3D->MaxX, f.Image1->width() - 1);
    f.FormDestroy();
    f.resize(800, 560); // after FormDestroy: nothing left to reach either
    QApplication::processEvents();
    QVERIFY(!f.Main3D && !f.Kocka);
}

void tst_MainWindow::resizeKeepsPanelRight() {
    TWindowFixture w;
    TForm1& f = *w.Form;
    const int rightGap = f.centralWidget()->width() - f.BitBtnGener->geometry().right();
    const T2DVektor origin = f.Main3D->Origin;
    f.resize(f.width() + 100, f.height());
    QApplication::processEvents();
    QCOMPARE(f.centralWidget()->width() - f.BitBtnGener->geometry().right(), rightGap);
    QCOMPARE(f.Image1->width(), 721);
    QCOMPARE(f.Main3D->MaxX, 720);
    QCOMPARE(f.Main3D->Origin.x, origin.x + 50);
}

void tst_MainWindow::enterThreePointsByClicks() {
    TWindowFixture w;
    TForm1& f = *w.Form;
    w.ClickPicture(w.PixelOf(Vektor3(-10, -10, -10))); // vertex 0
    w.ClickPicture(w.PixelOf(Vektor3(0, 10, -10)));    // middle of edge 5
    CheckStage(f, kEntering);
    QCOMPARE(f.Kocka->GivenCount, 2);
    w.ClickPicture(w.PixelOf(Vektor3(10, 10, 0))); // middle of edge 7
    QCOMPARE(f.Kocka->GivenCount, 3);
    QVERIFY(f.Kocka->HasThreePoints());
    CheckStage(f, kTaskSet);
    QCOMPARE(f.FormText->CurrentText, 0);
    // From now on left clicks go to the tools: a click on a given point removes nothing.
    w.ClickPicture(w.PixelOf(Vektor3(-10, -10, -10)));
    QCOMPARE(f.Kocka->GivenCount, 3);
}

void tst_MainWindow::collinearPointsMessage() {
    TWindowFixture w;
    TForm1& f = *w.Form;
    for (double x : {-10.0, 0.0, 10.0})
        w.ClickPicture(w.PixelOf(Vektor3(x, -10, -10))); // edge 0
    QVERIFY(f.Kocka->PointsCollinear());
    CheckStage(f, kEntering);
    QCOMPARE(f.FormText->Mode, 3);
    QVERIFY(MemoText(f).startsWith(
        QStringLiteral("Tri body na priamke neurčujú rovinu!\nNejaký alebo všetky musíte zrušiť")));
    w.ClickPicture(w.PixelOf(Vektor3(0, -10, -10))); // removes the middle point
    QVERIFY(!f.Kocka->PointsCollinear());
    QCOMPARE(f.Kocka->GivenCount, 2);
}

void tst_MainWindow::autoTaskAtStart() {
    TWindowFixture w(QByteArray("\x0f\x01", 2));
    TForm1& f = *w.Form;
    CheckStage(f, kTaskSet);
    QVERIFY(f.Kocka->HasThreePoints());
    QCOMPARE(f.FormText->CurrentText, 0);
    // And again after a new cube.
    QTest::mouseClick(f.ButtonZmaz, Qt::LeftButton);
    CheckStage(f, kTaskSet);
    QCOMPARE(f.Kocka->GivenCount, 3);
}

void tst_MainWindow::allKindsOff() {
    TWindowFixture w(QByteArray("\x00\x00", 2));
    TForm1& f = *w.Form;
    w.ClickPicture(w.PixelOf(Vektor3(-10, -10, -10)));
    QTest::mouseClick(f.BitBtnGener, Qt::LeftButton);
    CheckStage(f, kEntering);
    QCOMPARE(f.Kocka->GivenCount, 0); // the clicked point is gone all the same
    QVERIFY(MemoText(f).startsWith(QStringLiteral(
        "Všetky možnosti zadania sú vypnuté\nNemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia")));
}

void tst_MainWindow::newCubeEndsTool() {
    TWindowFixture w;
    TForm1& f = *w.Form;
    QTest::mouseClick(f.BitBtnGener, Qt::LeftButton);
    QTest::mouseClick(f.BitBtnplus, Qt::LeftButton); // one zoom step
    QTest::mouseClick(f.SpeedButtonpr, Qt::LeftButton);
    QVERIFY(f.SpeedButtonpr->Down());
    QCOMPARE(f.Main3D->ToolMode, 1);
    QTest::mouseClick(f.ButtonZmaz, Qt::LeftButton);
    QVERIFY(!f.SpeedButtonpr->Down());
    QCOMPARE(f.Main3D->ToolMode, 0);
    QCOMPARE(f.Main3D->ZoomLevel, 0);
    QCOMPARE(f.Main3D->ObjectCount, 12);
    QCOMPARE(f.FormText->CurrentText, 1);
    CheckStage(f, kEntering);
}

void tst_MainWindow::toolButtonsToggle() {
    TWindowFixture w;
    TForm1& f = *w.Form;
    QTest::mouseClick(f.BitBtnGener, Qt::LeftButton);
    QTest::mouseClick(f.SpeedButtonpr, Qt::LeftButton);
    QCOMPARE(f.FormText->CurrentText, 2);
    QTest::mouseClick(f.SpeedButtonOznac, Qt::LeftButton); // switches without passing through no tool
    QVERIFY(!f.SpeedButtonpr->Down() && f.SpeedButtonOznac->Down());
    QCOMPARE(f.Main3D->ToolMode, 6);
    QCOMPARE(f.FormText->CurrentText, 7);
    QTest::mouseClick(f.SpeedButtonOznac, Qt::LeftButton); // the down one again: released
    QVERIFY(!f.SpeedButtonOznac->Down());
    QCOMPARE(f.Main3D->ToolMode, 0);
    QCOMPARE(f.FormText->CurrentText, 0);
    // A right click shifts the view in every stage and ends an active tool.
    QTest::mouseClick(f.SpeedButtonrovn, Qt::LeftButton);
    const T2DVektor origin = f.Main3D->Origin;
    w.ClickPicture(QPoint(300, 200), Qt::RightButton);
    QVERIFY(f.Main3D->Origin.x != origin.x);
    QVERIFY(!f.SpeedButtonrovn->Down());
    QCOMPARE(f.Main3D->ToolMode, 0);
}

void tst_MainWindow::solverButtons() {
    TWindowFixture w;
    TForm1& f = *w.Form;
    QTest::mouseClick(f.BitBtnGener, Qt::LeftButton);
    QTest::mouseClick(f.TestKrokButton, Qt::LeftButton);
    QVERIFY(f.Kocka->SectionCount >= 3);
    QCOMPARE(f.FormText->Mode, 3); // the step's explanation is on show, over the general description
    QTest::mouseClick(f.BitBtnurobvsetko, Qt::LeftButton);
    QVERIFY(f.Kocka->SectionComplete());
    CheckStage(f, kComplete);
    QCOMPARE(f.FormText->CurrentText, 8);
    // A left click after completion changes nothing.
    const int objects = f.Main3D->ObjectCount;
    w.ClickPicture(w.PixelOf(f.Kocka->SectionPos[0]));
    QCOMPARE(f.Main3D->ObjectCount, objects);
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
    TWindowFixture w(QByteArray("\xff\x02", 2));
    TForm1& f = *w.Form;
    QTest::mouseClick(f.BitBtnGener, Qt::LeftButton);
    QTest::mouseClick(f.SpeedButtonpr, Qt::LeftButton);
    AnswerOptionsDialog(ok, [](TformSettings& d) { d.CheckBoxlahke->setChecked(false); });
    f.Monosti1->trigger();
    QCOMPARE(f.FormText->CurrentText, 2); // the tool's text comes back
    QCOMPARE(f.Main3D->ToolMode, 1);
    w.Form.reset();
    QCOMPARE(w.SettingsFileBytes(), written);
}

void tst_MainWindow::settingsWrittenAtExit() {
    TWindowFixture w;
    w.Form.reset();
    QCOMPARE(w.SettingsFileBytes(), QByteArray("\x0f\x00", 2));
    QVERIFY(w.Errors.isEmpty());
}

// A whole task by hand: three points, a line, a parallel, the section marked with one wrong mark on the way.
void tst_MainWindow::wholeTaskByHand() {
    TWindowFixture w;
    TForm1& f = *w.Form;
    // The triangle at vertex 0: the middles of edges 0, 1 and 2.
    const T3DVektor given[3] = {Vektor3(0, -10, -10), Vektor3(-10, 0, -10), Vektor3(-10, -10, 0)};
    for (const T3DVektor& p : given)
        w.ClickPicture(w.PixelOf(p));
    CheckStage(f, kTaskSet);
    const T3DVektor P0 = f.Kocka->SectionPos[0], P1 = f.Kocka->SectionPos[1], P2 = f.Kocka->SectionPos[2];

    // The line through the first two given points.
    QTest::mouseClick(f.SpeedButtonpr, Qt::LeftButton);
    w.ClickPicture(w.PixelOf(P0));
    w.ClickPicture(w.PixelOf(P1));
    auto lineCount = [&f] {
        int n = 0;
        for (int i = 0; i < f.Main3D->ObjectCount; ++i)
            if (!dynamic_cast<TUsecka*>(f.Main3D->Objects[i].get()) &&
                dynamic_cast<TPriamka*>(f.Main3D->Objects[i].get()))
                ++n;
        return n;
    };
    QCOMPARE(lineCount(), 1);

    // Its parallel through the third point: the place first, then the line (clicked away from every place).
    QTest::mouseClick(f.SpeedButtonrovn, Qt::LeftButton);
    QVERIFY(!f.SpeedButtonpr->Down());
    w.ClickPicture(w.PixelOf(P2));
    const T3DVektor farOnLine = Add3(P0, Scale3(Sub3(P1, P0), 2.5));
    w.ClickPicture(w.PixelOf(farOnLine));
    QCOMPARE(lineCount(), 2);

    // Mark the section: P0, a wrong mark at vertex 7, then P1, P2 and back to P0.
    QTest::mouseClick(f.SpeedButtonOznac, Qt::LeftButton);
    w.ClickPicture(w.PixelOf(P0));
    QCOMPARE(f.Main3D->ToolMode, 7);
    w.ClickPicture(w.PixelOf(Vektor3(10, 10, 10)));
    QVERIFY(MemoText(f).startsWith(QStringLiteral("Bod nie je bodom rezu!")));
    QCOMPARE(f.Kocka->SectionCount, 3);
    for (const T3DVektor& p : {P1, P2, P0})
        w.ClickPicture(w.PixelOf(p));
    QVERIFY(f.Kocka->SectionComplete());
    CheckStage(f, kComplete);
    QVERIFY(!f.SpeedButtonOznac->Down());
    QCOMPARE(f.FormText->CurrentText, 8);
    QVERIFY(w.Errors.isEmpty());
}

QTEST_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
