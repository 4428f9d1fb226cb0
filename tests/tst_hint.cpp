// SPDX-License-Identifier: GPL-3.0-or-later
// "Nápoveda" through the real window: where to look, then the rule, then the step as "Poraď" draws it, each
// checked against the step the solver takes on a copy; any step starts it again; a test keeps it off.
#include "test_main.h"
#include "window_fixture.h"
#include "solved_solid.h"
#include "solid_kinds.h"

#include "app/document.h"
#include "construction/solver_step.h"
#include "app/hint_words.h"
#include "construction/construction.h"
#include "construction/step_words.h"
#include "geometry/school_names.h"
#include "scene/scene.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QRegularExpression>
#include <QSet>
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
bool runParallel(const Line& one, const Line& other) {
    const Vector3 d = one.b() - one.a(), e = other.b() - other.a();
    const Vector3 n = cross(d, e);
    return dot(n, n) < 1e-18 * dot(d, d) * dot(e, e);
}

bool passes(const Line& line, Vector3 p, const Solid& solid) {
    return line.distanceTo(p) < 1e-6 * solid.size();
}

// Whether the words name it as a whole word, not as a letter of another.
bool saysName(const QString& words, const QString& name) {
    return QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)).match(words).hasMatch();
}

Line edgeLineOf(const Solid& solid, int e) {
    return Line(solid.vertex(solid.edgeVertices(e)[0]), solid.vertex(solid.edgeVertices(e)[1]));
}

// The side's line and the edge's line are drawn and meet at the point the step constructs.
void compareExtension(const Construction& before, const Construction& after, const LineWith& with,
                      const QString& words) {
    const Solid& solid = before.solid();
    QVERIFY(with.edge >= 0 && after.auxiliaryPoints().size() > before.auxiliaryPoints().size());
    QVERIFY2(saysName(words, edgeName(solid, with.edge)), qPrintable(words));
    const Line side(before.sectionPoint(with.from).position, before.sectionPoint(with.to).position);
    const Vector3 meeting = after.auxiliaryPoints()[before.auxiliaryPoints().size()];
    QVERIFY(passes(side, meeting, solid) && passes(edgeLineOf(solid, with.edge), meeting, solid));
    for (const Line& named : {side, edgeLineOf(solid, with.edge)})
        QVERIFY2(std::any_of(after.lines().begin() + qsizetype(before.lines().size()), after.lines().end(),
                             [&](const ConstructionLine& l) {
                                 return passes(named, l.a, solid) && passes(named, l.b, solid);
                             }),
                 qPrintable(words));
    const std::vector<int> edges = solid.faceEdges(with.sideFace);
    QVERIFY(std::find(edges.begin(), edges.end(), with.edge) != edges.end());
}

// The step's first line is a parallel through the point named, to the side named (and the edge named).
void compareParallel(const Construction& before, const Construction& after, const StepHint& hint,
                     const QString& words) {
    const Solid& solid = before.solid();
    const LineWith& with = hint.with;
    const ConstructionLine& first = after.lines()[before.lines().size()];
    const Line line(first.a, first.b);
    QVERIFY(with.through >= 0);
    QVERIFY2(saysName(words, sectionPointNames(before)[with.through]) &&
                 passes(line, before.sectionPoint(with.through).position, solid),
             qPrintable(words));
    QVERIFY(runParallel(
        line, Line(before.sectionPoint(with.from).position, before.sectionPoint(with.to).position)));
    if (hint.step == SolverStep::ParallelToEdge) {
        QVERIFY(with.edge >= 0);
        QVERIFY2(saysName(words, edgeName(solid, with.edge)), qPrintable(words));
        QVERIFY(runParallel(line, edgeLineOf(solid, with.edge)));
        const std::vector<int> edges = solid.faceEdges(with.sideFace);
        QVERIFY(std::find(edges.begin(), edges.end(), with.edge) != edges.end());
    } else {
        // The side lies in the face parallel to one whose plane holds the new line.
        QVERIFY2(saysName(words, faceName(solid, with.sideFace)), qPrintable(words));
        const int opposite = solid.oppositeFace(with.sideFace);
        QVERIFY(opposite != -1 && inFacePlane(solid, opposite, line.a()) &&
                inFacePlane(solid, opposite, line.b()));
    }
}

// What the second use says the step's first line is drawn with, against what the step drew (after) from the
// construction before it.
void compareLineWith(const Construction& before, const Construction& after, const StepHint& hint,
                     const QString& words) {
    const Solid& solid = before.solid();
    const LineWith& with = hint.with;
    QVERIFY2(!words.isEmpty() && with.from >= 0 && with.to >= 0 && with.sideFace >= 0, "nothing said");
    const QSet<QString> shown = pictureNames(before);
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\b[A-Z]+\\b")).globalMatch(words))
        for (QChar letter : m.captured())
            QVERIFY2(shown.contains(QString(letter)), qPrintable(words));
    const QStringList names = sectionPointNames(before);
    const Vector3 p = before.sectionPoint(with.from).position, q = before.sectionPoint(with.to).position;
    QVERIFY2(saysName(words, names[with.from] + names[with.to]), qPrintable(words));
    QVERIFY(inFacePlane(solid, with.sideFace, p) && inFacePlane(solid, with.sideFace, q));
    // A side is one the picture shows.
    if (words.contains(QStringLiteral("stran"), Qt::CaseInsensitive))
        QVERIFY2(std::any_of(before.sectionSegments().begin(), before.sectionSegments().end(),
                             [&](const SectionSegment& s) {
                                 return Segment(s.a, s.b).distanceTo(p) < 1e-6 * solid.size() &&
                                        Segment(s.a, s.b).distanceTo(q) < 1e-6 * solid.size();
                             }),
                 qPrintable(words));
    QVERIFY(after.lines().size() > before.lines().size());
    if (hint.step == SolverStep::ExtendEdge)
        compareExtension(before, after, with, words);
    else
        compareParallel(before, after, hint, words);
}
} // namespace

class tst_Hint : public QObject {
    Q_OBJECT
  private slots:
    void threeDepths_data();
    void threeDepths();
    void secondUseNamesWhatTheLineIsDrawnWith_data();
    void secondUseNamesWhatTheLineIsDrawnWith();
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
    Construction copy = before;
    const std::optional<StepHint> hint = Tutor(&copy).nextStepHint();
    QVERIFY(hint);
    QVERIFY2(w.shownText().contains(lineWithWords(shape, *hint, sectionPointNames(before))),
             qPrintable(w.shownText()));

    triggerItem(w, "hintAction");
    QCOMPARE(shownConstruction(w).lines().size(), expected.lines().size());
    QCOMPARE(shownConstruction(w).sectionPointCount(), expected.sectionPointCount());
    QCOMPARE(shownConstruction(w).sectionSegments(), expected.sectionSegments());
    QVERIFY(emphasizedEdges(w).empty());
}

void tst_Hint::secondUseNamesWhatTheLineIsDrawnWith_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("given"); // vertices, and edges by their midpoints; none: a generated task
    QTest::addColumn<int>("taskKind");      // of the generated task
    QTest::addColumn<uint64_t>("seed");
    QTest::addColumn<QString>("step"); // the step whose hints are checked, by its name in files; or every one
    const QStringList hexagon{"AB", "BC", "CG"};
    QTest::newRow("cube, trace") << "kocka" << hexagon << 0 << uint64_t(0) << "ExtendEdge";
    QTest::newRow("cube, parallel in the opposite face")
        << "kocka" << hexagon << 0 << uint64_t(0) << "OppositeParallel";
    // The parallel through M runs along GH, in the planes of two faces.
    QTest::newRow("cube, parallel along an edge")
        << "kocka" << QStringList{"A", "B", "GH"} << 0 << uint64_t(0) << "OppositeParallel";
    QTest::newRow("pyramid, trace") << "ihlan" << QStringList{"AB", "BC", "DV"} << 0 << uint64_t(0)
                                    << "ExtendEdge";
    QTest::newRow("pyramid, parallel to an edge")
        << "ihlan" << QStringList{"AV", "BV", "BC"} << 0 << uint64_t(0) << "ParallelToEdge";
    QTest::newRow("tetrahedron, parallel to an edge")
        << "stvorsten" << QStringList{"AB", "BC", "CD"} << 0 << uint64_t(0) << "ParallelToEdge";
    QTest::newRow("hexagonal prism, parallel")
        << "hranol6" << QStringList{"AB", "CD", "HI"} << 0 << uint64_t(0) << "OppositeParallel";
    // The generator's trace tasks on every solid: each hint that names what the line is drawn with.
    for (SolidKind solid : solidKinds())
        for (uint64_t seed = 1; seed <= 2; ++seed)
            QTest::addRow("%s, trace task %llu", solid->name, static_cast<unsigned long long>(seed))
                << QString::fromLatin1(solid->name) << QStringList() << int(TaskKind::ExtendEdge) << seed
                << QString();
}

// The second use names the side (and its face) or the edge the step's first line is drawn parallel to or
// extended with, and the point it is drawn through: names the picture shows before the step, of the lines
// that define what the step then draws.
void tst_Hint::secondUseNamesWhatTheLineIsDrawnWith() {
    QFETCH(QString, kind);
    QFETCH(QStringList, given);
    QFETCH(int, taskKind);
    QFETCH(uint64_t, seed);
    QFETCH(QString, step);
    Construction c = given.isEmpty()
                         ? generatedOfKind(kindNamed(kind.toLatin1().constData()), TaskKind(taskKind), seed)
                         : withGivenPoints(kind.toLatin1().constData(), given);
    QCOMPARE(c.givenCount(), 3);
    Tutor tutor(&c);
    int checked = 0;
    for (int guard = 0; guard < 60; ++guard) {
        const std::optional<StepHint> hint = tutor.nextStepHint();
        if (!hint)
            break;
        const Construction before = c;
        const QString words = lineWithWords(c.solid(), *hint, sectionPointNames(c));
        QVERIFY(tutor.solveStep());
        if (step.isEmpty() ? words.isEmpty() : solverStepName(hint->step) != step)
            continue;
        compareLineWith(before, c, *hint, words);
        if (QTest::currentTestFailed())
            return;
        ++checked;
    }
    QVERIFY2(checked > 0, "the solution takes no such step");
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
