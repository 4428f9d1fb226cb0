// SPDX-License-Identifier: GPL-3.0-or-later
// The construction as a value: copies, equality, and the JSON document it is written to and read from.
#include "test_main.h"
#include "cube_fixture.h"
#include "json_edit.h"

#include "construction/construction_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {
// A construction with every kind of line and a joined pair, built by hand.
Construction handMade() {
    Construction c;
    // The three given points are the middles of edges 0, 1 and 2, which meet at vertex 0. They
    // take slots 0 to 2, the numbers that the joined pair and the current mark below refer to.
    c.appendGivenPoint({{0, -10, -10}, Location::edge(0)});
    c.appendGivenPoint({{-10, 0, -10}, Location::edge(1)});
    c.appendGivenPoint({{-10, -10, 0}, Location::edge(2)});
    c.addLine({{0, -10, -10}, {-10, 0, -10}, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    c.addLine({{-10, -10, 0},
               {-20, 0, 0},
               ConstructionLine::Origin::Parallel,
               {LineReference::Kind::ConstructionLine, 0},
               {}});
    // Here the reference names an edge, so 11 is an edge number and may exceed the number of
    // lines.
    c.addLine({{10, 10, 10},
               {-10, 10, 10},
               ConstructionLine::Origin::Parallel,
               {LineReference::Kind::Edge, 11},
               {}});
    // 1/3, 2/7 and 0.1 have no exact binary form, so this line comes back equal only if the
    // written text keeps every digit a double needs.
    c.addLine({{1.0 / 3, 2.0 / 7, -10},
               {0.1, 0.2, 0.3},
               ConstructionLine::Origin::SolverStep,
               {},
               SolverStep::JoinInFace});
    c.addSectionSegment({{0, -10, -10}, {-10, 0, -10}, 0});
    c.appendAuxiliaryPoint({-20, 10, -10});
    c.setJoined(0, 1);
    // Recorded after the auxiliary point is appended: handMadeRoundTrip expects this step to count
    // 1 point, and a refused document raises that count to 2.
    c.recordSolverStep(SolverStep::ExtendEdge);
    c.setCurrentMark(1);
    return c;
}

QByteArray toBytes(const Construction& c) {
    // Going through text instead of handing over the JSON object puts number formatting and
    // parsing under test as well.
    return QJsonDocument(constructionToJson(c)).toJson();
}

std::optional<Construction> fromBytes(const QByteArray& bytes, QString* error) {
    // Bytes that do not parse give an empty object, so any message in error comes from
    // constructionFromJson.
    return constructionFromJson(QJsonDocument::fromJson(bytes).object(), error);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for its
// namesake, which then runs once per row.
class tst_Construction : public QObject {
    Q_OBJECT
  private slots:
    void copiesAreEqualAndIndependent();
    void equalityIgnoresHistory();
    void handMadeRoundTrip();
    void solvedTasksRoundTrip_data();
    void solvedTasksRoundTrip();
    void refusedDocuments_data();
    void refusedDocuments();
};

void tst_Construction::copiesAreEqualAndIndependent() {
    const Construction original = handMade();
    Construction copy = original;
    QVERIFY(copy == original);
    // Only slots 0 and 1 are joined in the original, so joining 1 and 2 is a real change. It must
    // show in the copy and must not reach the original through shared storage.
    copy.setJoined(1, 2);
    QVERIFY(!(copy == original));
    QVERIFY(!original.joined(1, 2));
    Construction other = original;
    other.addLine(original.lines().front());
    QVERIFY(!(other == original));
}

// Two records of the same exercise reached in different orders are the same value.
void tst_Construction::equalityIgnoresHistory() {
    Construction a = handMade();
    Construction b;
    // A point added and removed again leaves no trace in the value, but it does belong to the
    // history that sets the two revisions apart.
    b.appendGivenPoint({{5, 5, 5}, Location::edge(3)});
    b.removeGivenPoint(0);
    // All section points of the hand-made construction are given ones, so this loop carries over
    // every point.
    for (int i = 0; i < a.givenCount(); ++i)
        b.appendGivenPoint(a.sectionPoint(i));
    for (const ConstructionLine& line : a.lines())
        b.addLine(line);
    for (const SectionSegment& s : a.sectionSegments())
        b.addSectionSegment(s);
    for (Vector3 p : a.auxiliaryPoints())
        b.appendAuxiliaryPoint(p);
    b.setSteps(a.steps());
    // The detour through mark 2 and the pair named as (1, 0) instead of (0, 1) must not matter to
    // equality.
    b.setCurrentMark(2);
    b.setJoined(1, 0);
    b.setCurrentMark(1);
    QVERIFY(a == b);
    QVERIFY(a.revision() != b.revision());
}

void tst_Construction::handMadeRoundTrip() {
    const Construction original = handMade();
    QString error;
    const std::optional<Construction> read = fromBytes(toBytes(original), &error);
    // A failed check leaves the slot, so the dereferences below are reached only with a value.
    QVERIFY2(read, qPrintable(error));
    QVERIFY(*read == original);
    // These fields are checked one by one because an equality that skipped one of them would still
    // pass the line above.
    QCOMPARE(read->lines()[3].solverStep, SolverStep::JoinInFace);
    QCOMPARE(read->lines()[2].parallelTo.kind, LineReference::Kind::Edge);
    QCOMPARE(read->sectionSegments()[0].face, 0);
    QCOMPARE(read->auxiliaryPoints(), original.auxiliaryPoints());
    QCOMPARE(read->steps()[0].auxiliaryPointCount, 1);
}

void tst_Construction::solvedTasksRoundTrip_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tasks");
    QTest::newRow("join") << 0 << 6;
    QTest::newRow("parallel") << 1 << 6;
    QTest::newRow("extend") << 2 << 6;
    QTest::newRow("skew") << 3 << 6;
}

// After every solver step the construction, written and read back, is the same value and draws the same
// picture in a fresh scene.
void tst_Construction::solvedTasksRoundTrip() {
    QFETCH(int, kind);
    QFETCH(int, tasks);
    for (int task = 0; task < tasks; ++task) {
        // The last argument differs for every task: kind 2, task 5 gives 2005. Six tasks per kind
        // keep the ranges apart.
        CubeFixture live(621, 469, uint64_t(1000 * kind + task));
        QTemporaryDir dir;
        Settings settings(dir.filePath(QStringLiteral("Tovmar.ini")));
        // The kind is a bit position, so each row allows a single kind of task: "skew", kind 3,
        // gives the mask 8.
        settings.setTaskKinds(uint8_t(1u << kind));
        live.tutor->generator().setTaskKinds(&settings);
        QVERIFY(live.tutor->generator().generateTask());
        live.tutor->setAdviceMode(true);
        int steps = 0;
        // The body runs before the first solver step too, so the bare task is also compared. The
        // limit of 30 ends a solver that keeps stepping, and the sectionComplete check then
        // decides.
        do {
            const Construction copy = live.construction;
            QVERIFY(copy == live.construction);
            QString error;
            const std::optional<Construction> read = fromBytes(toBytes(copy), &error);
            QVERIFY2(read, qPrintable(error));
            QVERIFY2(*read == live.construction,
                     qPrintable(QStringLiteral("task %1, step %2").arg(task).arg(steps)));

            // Images of different sizes never compare equal, so the default fixture has to give
            // the same picture size as the live one.
            CubeFixture fresh;
            fresh.construction = *read;
            live.scene->redraw();
            fresh.scene->redraw();
            if (fresh.scene->backBuffer() != live.scene->backBuffer()) {
                const QString name =
                    QStringLiteral("construction-kind%1-task%2-step%3").arg(kind).arg(task).arg(steps);
                live.scene->backBuffer().save(name + QStringLiteral("-live.png"));
                fresh.scene->backBuffer().save(name + QStringLiteral("-read.png"));
                QFAIL(qPrintable(
                    QStringLiteral("the read construction draws differently: %1-*.png").arg(name)));
            }
            ++steps;
        } while (live.tutor->solveStep() && steps < 30);
        QVERIFY(live.tutor->sectionComplete());
        // The first pass counts before any step is solved, so more than 1 means that at least one
        // step succeeded.
        QVERIFY(steps > 1);
    }
}

void tst_Construction::refusedDocuments_data() {
    // The path is split at slashes, and a number in it is an index into an array. The reason needs
    // to be only a part of the error message.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value"); // null: the field is removed
    QTest::addColumn<QString>("reason");
    QTest::newRow("another version") << "version" << QJsonValue(3) << "verzia";
    QTest::newRow("no version") << "version" << QJsonValue() << "version";
    QTest::newRow("no given count") << "givenCount" << QJsonValue() << "givenCount";
    // One more than the three section points in the document.
    QTest::newRow("four given points") << "givenCount" << QJsonValue(4) << "givenCount";
    QTest::newRow("given count not whole") << "givenCount" << QJsonValue(1.5) << "givenCount";
    QTest::newRow("no section points") << "sectionPoints" << QJsonValue() << "sectionPoints";
    QTest::newRow("eight section points")
        << "sectionPoints"
        << QJsonValue(QJsonArray{QJsonObject{{"position", QJsonArray{0, 0, 0}}, {"location", 0}},
                                 QJsonObject{{"position", QJsonArray{0, 0, 0}}, {"location", 0}},
                                 QJsonObject{{"position", QJsonArray{0, 0, 0}}, {"location", 0}},
                                 QJsonObject{{"position", QJsonArray{0, 0, 0}}, {"location", 0}},
                                 QJsonObject{{"position", QJsonArray{0, 0, 0}}, {"location", 0}},
                                 QJsonObject{{"position", QJsonArray{0, 0, 0}}, {"location", 0}},
                                 QJsonObject{{"position", QJsonArray{0, 0, 0}}, {"location", 0}},
                                 QJsonObject{{"position", QJsonArray{0, 0, 0}}, {"location", 0}}})
        << "sectionPoints";
    // One number codes both kinds of location: edges are 0 to 11 and the eight vertices -8 to -1,
    // so 12 and -9 are the nearest values outside.
    QTest::newRow("location past the last edge")
        << "sectionPoints/1/location" << QJsonValue(12) << "location";
    QTest::newRow("location before the last vertex")
        << "sectionPoints/1/location" << QJsonValue(-9) << "location";
    // A reason in quotation marks pins the full path, so a complaint about another entry does not
    // pass.
    QTest::newRow("no position") << "sectionPoints/2/position" << QJsonValue()
                                 << "„sectionPoints[2].position“";
    QTest::newRow("two coordinates") << "sectionPoints/2/position" << QJsonValue(QJsonArray{1, 2})
                                     << "position";
    QTest::newRow("coordinate as text") << "sectionPoints/0/position/1" << QJsonValue("1") << "position";
    QTest::newRow("coordinate far away") << "lines/0/a/2" << QJsonValue(1e9) << "lines[0].a";
    QTest::newRow("no lines") << "lines" << QJsonValue() << "lines";
    QTest::newRow("unknown origin") << "lines/1/origin" << QJsonValue("guess") << "origin";
    QTest::newRow("parallel without its line")
        << "lines/1/parallelTo" << QJsonValue() << "„lines[1].parallelTo“";
    QTest::newRow("unknown reference")
        << "lines/2/parallelTo/kind" << QJsonValue("curve") << "„lines[2].parallelTo.kind“";
    QTest::newRow("negative reference")
        << "lines/2/parallelTo/index" << QJsonValue(-1) << "„lines[2].parallelTo.index“";
    QTest::newRow("step without its rule") << "lines/3/rule" << QJsonValue() << "rule";
    QTest::newRow("step of no rule") << "lines/3/rule" << QJsonValue("JoinTwoPoints") << "rule";
    QTest::newRow("no segments") << "sectionSegments" << QJsonValue() << "sectionSegments";
    QTest::newRow("face past the last")
        << "sectionSegments/0/face" << QJsonValue(6) << "„sectionSegments[0].face“";
    QTest::newRow("face as text") << "sectionSegments/0/face" << QJsonValue("ABCD") << "face";
    QTest::newRow("auxiliary points not a list") << "auxiliaryPoints" << QJsonValue(1) << "„auxiliaryPoints“";
    QTest::newRow("auxiliary point without its position")
        << "auxiliaryPoints/0/position" << QJsonValue() << "„auxiliaryPoints[0].position“";
    QTest::newRow("more auxiliary points told than kept")
        << "steps/0/auxiliaryPointCount" << QJsonValue(2) << "„steps[0].auxiliaryPointCount“";
    QTest::newRow("joined slot 7") << "joined/0" << QJsonValue(QJsonArray{0, 7}) << "„joined[0]“";
    QTest::newRow("joined triple") << "joined/0" << QJsonValue(QJsonArray{0, 1, 2}) << "joined";
    QTest::newRow("current mark past the points") << "currentMark" << QJsonValue(5) << "„currentMark“";
    QTest::newRow("no current mark") << "currentMark" << QJsonValue() << "currentMark";
}

void tst_Construction::refusedDocuments() {
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, reason);
    const Construction original = handMade();
    const QJsonObject good = constructionToJson(original);
    QString error;
    QVERIFY(constructionFromJson(good, &error)); // the edit alone makes it bad
    const QJsonObject bad = edited(good, path.split(QLatin1Char('/')), value).toObject();
    // Catches a row whose path or value changes nothing.
    QVERIFY(bad != good);
    // Cleared so that the message checked below can come only from the refused read.
    error.clear();
    QVERIFY(!constructionFromJson(bad, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
TOVMAR_TEST_MAIN(tst_Construction)
#include "tst_construction.moc"
