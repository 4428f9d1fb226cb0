// SPDX-License-Identifier: GPL-3.0-or-later
// "Nápoveda" through the real window: where to look, then the rule, then the step as "Poraď" draws it, each
// checked against the step the solver takes on a copy; any step starts it again; a test keeps it off.
#include "test_main.h"
#include "window_fixture.h"

#include "app/document.h"
#include "app/hint_words.h"
#include "construction/construction.h"
#include "construction/step_words.h"
#include "geometry/school_names.h"
#include "scene/scene.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {
void triggerItem(const WindowFixture& w, const char* name) {
    QAction* action = w.control<QAction>(name);
    QVERIFY2(action, name);
    action->trigger();
}

const Construction& shownConstruction(const WindowFixture& w) {
    return w.form->document().construction();
}

// The edges the picture shows emphasized, by the solid's numbering.
std::vector<int> emphasizedEdges(const WindowFixture& w) {
    const DrawnObjects& objects = w.form->scene()->objects();
    std::vector<int> edges;
    for (int i = 0; i < objects.lineCount(); ++i)
        if (objects.line(i).kind == DrawnLine::Kind::Edge && objects.line(i).emphasized)
            edges.push_back(i - objects.constructionLineCount());
    return edges;
}

// The face whose edges these are, or -1.
int faceOfEdges(const Solid& solid, std::vector<int> edges) {
    std::sort(edges.begin(), edges.end());
    for (int f = 0; f < solid.faceCount(); ++f) {
        std::vector<int> own = solid.faceEdges(f);
        std::sort(own.begin(), own.end());
        if (own == edges)
            return f;
    }
    return -1;
}

bool inFacePlane(const Solid& solid, int f, Vector3 p) {
    const Vector3 n = solid.faceNormal(f);
    return std::fabs(dot(n, p - solid.vertex(solid.faceVertices(f)[0]))) < 1e-6 * solid.size();
}
} // namespace

class tst_Hint : public QObject {
    Q_OBJECT
  private slots:
    void threeDepths_data();
    void threeDepths();
    void anyStepStartsAgain();
    void offInATest();
};

void tst_Hint::threeDepths_data() {
    QTest::addColumn<QString>("solid");
    for (const char* solid : {"kocka", "ihlan", "hranol5", "stvorsten"})
        for (int task = 0; task < 3; ++task)
            QTest::addRow("%s/%d", solid, task) << QString::fromLatin1(solid);
}

void tst_Hint::threeDepths() {
    QFETCH(QString, solid);
    WindowFixture w(QByteArray(), true, uint64_t(qHash(QString::fromLatin1(QTest::currentDataTag()))));
    triggerItem(w, QStringLiteral("solid_%1").arg(solid).toLatin1().constData());
    w.clickButton("taskButton");
    const Construction before = shownConstruction(w);
    QVERIFY(before.givenCount() == 3);

    // The step the solver takes, on a copy.
    Construction expected = before;
    Tutor solver(&expected);
    QVERIFY(solver.solveStep());
    const Solid& shape = before.solid();

    triggerItem(w, "hintAction");
    QCOMPARE(shownConstruction(w), before);
    const int face = faceOfEdges(shape, emphasizedEdges(w));
    const QString first = w.shownText();
    if (face == -1) {
        QVERIFY(emphasizedEdges(w).empty());
        QVERIFY2(first.contains(QStringLiteral("neleží v rovine žiadnej steny")), qPrintable(first));
    } else {
        // What it says is true of the step: its first line (or else its first side) lies in that face's
        // plane.
        QVERIFY2(first.contains(QStringLiteral("v rovine steny %1").arg(faceName(shape, face))),
                 qPrintable(first));
        const bool lineDrawn = expected.lines().size() > before.lines().size();
        const Vector3 a = lineDrawn ? expected.lines()[before.lines().size()].a
                                    : expected.sectionSegments()[before.sectionSegments().size()].a;
        const Vector3 b = lineDrawn ? expected.lines()[before.lines().size()].b
                                    : expected.sectionSegments()[before.sectionSegments().size()].b;
        QVERIFY(inFacePlane(shape, face, a));
        QVERIFY(inFacePlane(shape, face, b));
    }

    triggerItem(w, "hintAction");
    QCOMPARE(shownConstruction(w), before);
    const SolverStep step = expected.steps().back().solverStep;
    // The rule of the step the solver takes, not of another.
    QVERIFY2(w.shownText().contains(ruleWords(step)), qPrintable(w.shownText()));
    if (face != -1) {
        // And why here: the section points that lie in that face, each named.
        const QStringList names = sectionPointNames(before);
        QStringList inFace;
        for (int i = 0; i < before.sectionPointCount(); ++i)
            if (inFacePlane(shape, face, before.sectionPoint(i).position))
                inFace << names[i];
        QVERIFY2(w.shownText().contains(pointsOnFaceWords(shape, face, inFace)), qPrintable(w.shownText()));
    }

    triggerItem(w, "hintAction");
    QCOMPARE(shownConstruction(w).lines().size(), expected.lines().size());
    QCOMPARE(shownConstruction(w).sectionPointCount(), expected.sectionPointCount());
    QCOMPARE(shownConstruction(w).sectionSegments(), expected.sectionSegments());
    QVERIFY(emphasizedEdges(w).empty());
}

// A step of the user's own between two uses: the next says where to look again, not the rule.
void tst_Hint::anyStepStartsAgain() {
    WindowFixture w;
    w.clickButton("taskButton");
    triggerItem(w, "hintAction");
    const QString whereFirst = w.shownText();
    QVERIFY2(whereFirst.contains(QStringLiteral("Prvá čiara ďalšieho kroku")), qPrintable(whereFirst));
    w.clickButton("adviceButton");
    triggerItem(w, "hintAction");
    QVERIFY2(w.shownText().contains(QStringLiteral("Prvá čiara ďalšieho kroku")), qPrintable(w.shownText()));
    QVERIFY(!w.shownText().contains(QStringLiteral("Pravidlo:")));
}

void tst_Hint::offInATest() {
    WindowFixture w;
    w.clickButton("taskButton");
    QAction* hint = w.control<QAction>("hintAction");
    QVERIFY(hint->isEnabled());
    QCOMPARE(hint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    triggerItem(w, "testModeAction");
    QVERIFY(!hint->isEnabled());
    const Construction before = shownConstruction(w);
    for (int i = 0; i < 3; ++i)
        hint->trigger();
    QCOMPARE(shownConstruction(w), before);
}

TOVMAR_TEST_MAIN(tst_Hint)
#include "tst_hint.moc"
