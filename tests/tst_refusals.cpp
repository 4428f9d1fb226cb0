// SPDX-License-Identifier: GPL-3.0-or-later
// Every click of a tool that does not do what the student meant says why in the instruction window, and the
// next click's own text takes its place: through the real windows.
#include "test_main.h"
#include "metatypes.h"
#include "window_fixture.h"

#include "tutor/tutor.h"
#include "instructions/instruction_window.h"
#include "scene/scene.h"

#include <QPushButton>
#include <QtTest>

namespace {
const QString kSaysOffPlane = QStringLiteral("Bod nie je bodom rezu: neleží v rovine KLM.");
const QString kSaysNoCommonFace =
    QStringLiteral("Body neležia v jednej stene, úsečku rezu medzi nimi nekreslíme.");
const QString kSaysJoined = QStringLiteral("Tieto dva body sú už spojené.");
const QString kSaysMarked = QStringLiteral("Tento bod je už označený.");
const QString kSaysSkew =
    QStringLiteral("Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.");

// The instruction window shows the texts of the situation, as after its button "Podľa situácie".
void showSituationTexts(const WindowFixture& w) {
    auto* button = w.form->instructionWindow()->findChild<QPushButton*>(QStringLiteral("switchButton"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.form->instructionWindow()->mode(), InstructionWindow::Mode::Situation);
}

// The first line of a message on the screen, or nothing when the window shows the situation's text.
QString shownMessage(const WindowFixture& w) {
    if (w.form->instructionWindow()->mode() != InstructionWindow::Mode::MessageOverSituation)
        return {};
    return w.shownText().section(QLatin1Char('\n'), 0, 0);
}
} // namespace

class tst_Refusals : public QObject {
    Q_OBJECT
  private slots:
    void markSaysWhy_data();
    void markSaysWhy();
    void skewPlaceRefusedWhenPicked_data();
    void skewPlaceRefusedWhenPicked();
};

// The task K, L on edge 0 and M on edge 11 (the opposite one): the plane y = z, which holds edges 0 and 11
// wholly. Every mark that joins nothing says why; a mark that joins says nothing, and it replaces the message
// of the mark before it.
void tst_Refusals::markSaysWhy_data() {
    QTest::addColumn<QString>("marks");   // clicked with "Označ rez": the given K, L, M, or vN the vertex N
    QTest::addColumn<QString>("message"); // shown after the last click; empty: the text of the mark tool
    QTest::addColumn<int>("segments");    // section segments drawn
    QTest::addColumn<QString>("current"); // the current mark afterwards
    QTest::newRow("a join") << "K L" << QString() << 1 << "L";
    QTest::newRow("off the plane") << "K v2" << kSaysOffPlane << 0 << "K";
    QTest::newRow("no common face") << "K M" << kSaysNoCommonFace << 0 << "M";
    QTest::newRow("no common face, a new point") << "M v0" << kSaysNoCommonFace << 0 << "v0";
    QTest::newRow("the same point again") << "K K" << kSaysMarked << 0 << "K";
    QTest::newRow("a pair already joined") << "K L K" << kSaysJoined << 1 << "K";
    QTest::newRow("a refusal, then a join") << "K v2 L" << QString() << 1 << "L";
    QTest::newRow("no common face, then a join") << "M v0 L" << QString() << 1 << "L";
}

void tst_Refusals::markSaysWhy() {
    QFETCH(QString, marks);
    QFETCH(QString, message);
    QFETCH(int, segments);
    QFETCH(QString, current);
    WindowFixture w;
    for (const Vector3& p : {Vector3{-4, -10, -10}, Vector3{2, -10, -10}, Vector3{0, 10, 10}})
        w.clickPicture(w.pixelOf(p));
    const Construction& c = w.form->document().construction();
    QVERIFY(w.form->tutor()->hasThreePoints());
    auto position = [&](const QString& name) {
        if (name.startsWith(QLatin1Char('v')))
            return w.form->tutor()->solid().vertex(name.mid(1).toInt());
        return c.sectionPoint(int(QStringLiteral("KLM").indexOf(name))).position;
    };
    showSituationTexts(w);
    w.clickButton("markToolButton");

    for (const QString& name : marks.split(QLatin1Char(' ')))
        w.clickPicture(w.pixelOf(position(name)));
    QCOMPARE(shownMessage(w), message);
    if (message.isEmpty())
        QVERIFY2(w.shownText().startsWith(QStringLiteral("Označujete rez.")), qPrintable(w.shownText()));
    QCOMPARE(int(c.sectionSegments().size()), segments);
    QVERIFY(distance(c.sectionPoint(c.currentMark()).position, position(current)) < 1e-9);
    QCOMPARE(w.form->scene()->tools().mode(), Scene::ToolMode::MarkNext);
}

void tst_Refusals::skewPlaceRefusedWhenPicked_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("next"); // the text after the refusal, when a point is then picked
    QTest::newRow("Priamka") << "lineToolButton"
                             << "Prvý bod priamky je vybraný.";
    QTest::newRow("Rovnobežka") << "parallelToolButton"
                                << "Bod je vybraný.";
}

// A crossing of two skew lines (here of two edges) is refused at the click that picks it: the tool still
// waits for its first pick, and the refusal gives way to the text of the next one.
void tst_Refusals::skewPlaceRefusedWhenPicked() {
    QFETCH(QString, tool);
    QFETCH(QString, next);
    WindowFixture w;
    for (const Vector3& p : kGiven)
        w.clickPicture(w.pixelOf(p));
    showSituationTexts(w);
    w.clickButton(qPrintable(tool));
    const Scene& scene = *w.form->scene();
    const Scene::ToolMode waiting = scene.tools().mode();
    const Construction before = w.form->document().construction();
    const QPoint skew = w.skewPlacePixel();
    QVERIFY(skew.x() >= 0);

    w.clickPicture(skew);
    QCOMPARE(shownMessage(w), kSaysSkew);
    QCOMPARE(scene.tools().mode(), waiting);
    QVERIFY(w.form->document().construction() == before);

    w.clickPicture(w.pixelOf(kGiven[0]));
    QCOMPARE(shownMessage(w), QString());
    QVERIFY2(w.shownText().startsWith(next), qPrintable(w.shownText()));
    QVERIFY(scene.tools().mode() != waiting);
}

TOVMAR_TEST_MAIN(tst_Refusals)
#include "tst_refusals.moc"
