// SPDX-License-Identifier: GPL-3.0-or-later
// What a new user meets in the first minutes: closing, stale pictures, titles, clipped texts, placement,
// messages of an old cube and holding the view buttons.
#include "test_main.h"
#include "metatypes.h"
#include "window_fixture.h"

#include "app/application_setup.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/window_placement.h"
#include "tutor/tutor.h"
#include "instructions/instruction_window.h"
#include "platform/hold_button.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"
#include "settings/options_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// Why a control's text does not fit, or empty. Buttons are measured by their text alone (plus the picture
// beside it), since a style's preferred button width is more than the text needs.
QString clippedText(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    QString text;
    int needed = 0;
    int available = w->width();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
        needed = label->sizeHint().width();
    } else if (auto* box = qobject_cast<const QCheckBox*>(w)) {
        text = box->text();
        needed = box->sizeHint().width();
    } else if (auto* tool = qobject_cast<const QToolButton*>(w)) {
        text = tool->text();
        needed = fm.horizontalAdvance(text);
        available -= 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    } else if (auto* push = qobject_cast<const QPushButton*>(w)) {
        text = push->text();
        needed = fm.horizontalAdvance(text);
        if (!push->icon().isNull())
            needed += push->iconSize().width() + 4;
        available -= 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    if (text.isEmpty() || needed <= available)
        return {};
    return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(available);
}

QStringList clippedTexts(const QWidget* window) {
    QStringList clipped;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible())
            if (const QString why = clippedText(w); !why.isEmpty())
                clipped << why;
    return clipped;
}

// A mouse event as the window system delivers it while the left button is held.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
} // namespace

using Mode = InstructionWindow::Mode;

class tst_RealUse : public QObject {
    Q_OBJECT
  private slots:
    void closingMainWindowEndsProgram();
    void refusedTaskRedrawsPicture();
    void windowTitles();
    void textsFit_data();
    void textsFit();
    void placement_data();
    void placement();
    void placementOnThisScreen();
    void newCubeDismissesOldMessage_data();
    void newCubeDismissesOldMessage();
    void holdingViewButtons_data();
    void holdingViewButtons();
};

// Closed as a window manager closes it, while the application's event loop runs: the loop ends and the
// settings are written.
void tst_RealUse::closingMainWindowEndsProgram() {
    WindowFixture w(QByteArray("\x05\x01", 2));
    QVERIFY(w.form->instructionWindow()->isVisible());
    QTimer::singleShot(50, w.form.get(), [&w] { w.form->close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    w.form.reset(); // what main() does once the loop has ended
    QCOMPARE(w.settingsFileBytes(), QByteArray("\x05\x01", 2));
}

// Points entered by hand and then a refused "Zadanie": the picture must show no given point.
void tst_RealUse::refusedTaskRedrawsPicture() {
    WindowFixture w(QByteArray("\x00\x00", 2));
    const Construction& construction = w.form->document().construction();
    const QImage empty = w.picture()->image().copy();
    const QPoint vertex = w.pixelOf(Vector3{-10, -10, -10});
    w.clickPicture(vertex);
    w.clickPicture(w.pixelOf(Vector3{0, 10, -10}));
    QCOMPARE(construction.givenCount(), 2);
    QVERIFY(w.picture()->image() != empty);
    w.clickButton("taskButton");
    QCOMPARE(construction.givenCount(), 0);
    QCOMPARE(w.picture()->image(), empty);
    // A click at the old place enters a point again rather than removing a ghost.
    w.clickPicture(vertex);
    QCOMPARE(construction.givenCount(), 1);
}

void tst_RealUse::windowTitles() {
    configureApplication();
    // The platform appends a display name that was set to every title; the name alone is not appended.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    WindowFixture w;
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Tovmar kocky"));
    QCOMPARE(w.form->instructionWindow()->windowTitle(), QStringLiteral("Inštrukcie"));
    OptionsDialog dialog(w.form.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Možnosti"));
}

void tst_RealUse::textsFit_data() {
    QTest::addColumn<QString>("language");
    for (const LanguageInfo& info : kLanguages)
        QTest::newRow(info.code) << QString::fromLatin1(info.code);
}

// Every caption, label and check box of the three windows, in every state of the instruction window's button,
// in each language.
void tst_RealUse::textsFit() {
    QFETCH(QString, language);
    configureApplication();
    WindowFixture w;
    MainWindow& f = *w.form;
    f.languages().setLanguage(*languageFromCode(language));
    InstructionWindow* instructions = f.instructionWindow();
    QVERIFY2(clippedTexts(&f).isEmpty(), qPrintable(clippedTexts(&f).join(" | ")));
    QVERIFY2(clippedTexts(instructions).isEmpty(),
             qPrintable(clippedTexts(instructions).join(" | "))); // "Podľa situácie"
    instructions->showSituation();                                // "Všeob. informácie"
    QVERIFY2(clippedTexts(instructions).isEmpty(), qPrintable(clippedTexts(instructions).join(" | ")));
    instructions->addMessage(QStringLiteral("správa")); // "Zrušiť"
    QVERIFY2(clippedTexts(instructions).isEmpty(), qPrintable(clippedTexts(instructions).join(" | ")));
    OptionsDialog dialog(&f);
    dialog.show();
    QApplication::processEvents();
    QVERIFY2(clippedTexts(&dialog).isEmpty(), qPrintable(clippedTexts(&dialog).join(" | ")));
    for (const QWidget* child : dialog.findChildren<QWidget*>())
        QVERIFY2(dialog.rect().contains(child->geometry()), qPrintable(child->objectName()));
}

void tst_RealUse::placement_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("defaultSize");
    QTest::addColumn<bool>("usualPlaces");
    const QMargins frame(4, 28, 4, 4);
    QTest::newRow("1600x1200, no frames") << QRect(0, 0, 1600, 1200) << QMargins() << true << true;
    QTest::newRow("1600x1200") << QRect(0, 0, 1600, 1200) << frame << true << true;
    QTest::newRow("1024x768 under a top panel") << QRect(0, 32, 1024, 736) << frame << true << true;
    QTest::newRow("second screen on the right") << QRect(1920, 0, 1280, 1024) << frame << true << true;
    QTest::newRow("1024x600: moved up") << QRect(0, 0, 1024, 600) << frame << true << false;
    QTest::newRow("scale 2 on 1600x1200") << QRect(0, 0, 800, 600) << frame << false << false;
    QTest::newRow("720x600: narrower") << QRect(0, 0, 720, 600) << frame << false << false;
    QTest::newRow("620x560: the instruction window narrows too")
        << QRect(0, 0, 620, 560) << frame << false << false;
}

void tst_RealUse::placement() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(bool, defaultSize);
    QFETCH(bool, usualPlaces);
    const WindowSizes sizes{QSize(782, 487), QSize(492, 483), QSize(198, 437), QSize(100, 150)};
    const WindowPlacement p = placeWindows(available, frame, sizes);
    const QRect mainFrame = p.main.marginsAdded(frame);
    const QRect textFrame = p.text.marginsAdded(frame);
    QVERIFY(available.contains(mainFrame));
    QVERIFY(available.contains(textFrame));
    QVERIFY(!mainFrame.intersects(textFrame));
    QVERIFY(p.main.width() >= sizes.mainMinimum.width() && p.main.height() >= sizes.mainMinimum.height());
    QVERIFY(p.text.width() >= sizes.textMinimum.width() && p.text.height() >= sizes.textMinimum.height());
    QCOMPARE(p.main.size() == sizes.main, defaultSize);
    if (!defaultSize) // the largest that fits: it reaches the screen's right edge
        QCOMPARE(mainFrame.right(), available.right());
    if (usualPlaces) {
        QCOMPARE(textFrame.topLeft(), available.topLeft() + QPoint(3, 130));
        QCOMPARE(mainFrame.top(), available.top() + 103);
        QCOMPARE(mainFrame.left(), std::max(available.left() + 192, textFrame.right() + 1));
    }
}

// On the screen the test runs on (1600 x 1200 in the normal run, also 800 x 600 where the default sizes do
// not both fit) neither window may leave the available area or cover the other.
void tst_RealUse::placementOnThisScreen() {
    WindowFixture w;
    const QRect available = w.form->screen()->availableGeometry();
    const QRect main = w.form->frameGeometry();
    const QRect text = w.form->instructionWindow()->frameGeometry();
    QVERIFY(available.contains(main));
    QVERIFY(available.contains(text));
    QVERIFY(!main.intersects(text));
}

void tst_RealUse::newCubeDismissesOldMessage_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<Mode>("mode");
    QTest::newRow("Nová kocka") << QByteArray("\x0f\x00", 2) << "newCubeButton"
                                << "Zadajte tri body" << Mode::Situation;
    QTest::newRow("Zadanie") << QByteArray("\x0f\x00", 2) << "taskButton"
                             << "Body roviny sú zadané" << Mode::Situation;
    QTest::newRow("Nová kocka with an automatic task") << QByteArray("\x0f\x01", 2) << "newCubeButton"
                                                       << "Body roviny sú zadané" << Mode::Situation;
    QTest::newRow("the new cube's own message stays")
        << QByteArray("\x00\x01", 2) << "newCubeButton"
        << "Všetky možnosti zadania sú vypnuté" << Mode::MessageOverSituation;
}

void tst_RealUse::newCubeDismissesOldMessage() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, button);
    QFETCH(QString, textStart);
    WindowFixture w(settings);
    InstructionWindow* instructions = w.form->instructionWindow();
    instructions->showSituation();
    // A finished message about this cube: three points on one edge, or the explanation of an advice.
    if (w.form->tutor()->hasThreePoints()) {
        w.clickButton("adviceButton");
    } else {
        for (double x : {-10.0, 0.0, 10.0})
            w.clickPicture(w.pixelOf(Vector3{x, -10, -10}));
        QVERIFY(w.shownText().startsWith(QStringLiteral("Tri body na priamke")));
    }
    QCOMPARE(instructions->mode(), Mode::MessageOverSituation);
    QVERIFY(instructions->messageEnded());
    w.clickButton(qPrintable(button));
    QVERIFY2(w.shownText().startsWith(textStart), qPrintable(w.shownText()));
    QTEST(instructions->mode(), "mode");
}

void tst_RealUse::holdingViewButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("rotate x") << "rotateXAnticlockwiseButton";
    QTest::newRow("zoom in") << "zoomInButton";
}

// The pointer slides off the held button and back: the turning goes on throughout, with no extra step.
void tst_RealUse::holdingViewButtons() {
    QFETCH(QString, button);
    WindowFixture w;
    const Scene& scene = *w.form->scene();
    auto* b = w.control<HoldButton>(qPrintable(button));
    QVERIFY(b);
    const QPoint inside = b->rect().center();
    const QPoint outside(-40, -40);
    auto view = [&scene] {
        const Projection& p = scene.view().projection();
        return std::array{p.axisX.x, p.axisY.y, p.axisZ.x};
    };
    const auto before = view();
    sendMouse(b, QEvent::MouseButtonPress, inside, Qt::LeftButton);
    const auto afterFirstStep = view();
    QVERIFY(afterFirstStep != before);
    QVERIFY(scene.view().isAnimating());
    QVERIFY(b->isHeld());
    sendMouse(b, QEvent::MouseMove, outside, Qt::LeftButton);
    QVERIFY(scene.view().isAnimating());
    sendMouse(b, QEvent::MouseMove, inside, Qt::LeftButton);
    QCOMPARE(view(), afterFirstStep);
    sendMouse(b, QEvent::MouseButtonRelease, outside, Qt::NoButton);
    QVERIFY(!scene.view().isAnimating());
    QVERIFY(!b->isHeld());
    QCOMPARE(view(), afterFirstStep);
}

TOVMAR_TEST_MAIN(tst_RealUse)
#include "tst_real_use.moc"
