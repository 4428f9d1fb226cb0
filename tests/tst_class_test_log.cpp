// SPDX-License-Identifier: GPL-3.0-or-later
// The class test's log: what it tells of itself (steps standing, counts, time, the end), which logs the
// program could not have written, its JSON, and whether a construction's steps are the log's.
#include "test_main.h"

#include "construction/class_test_log.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {
// "N@1000 U@2000": kind and milliseconds. L line, P parallel, N mark with a new point, M mark without one,
// S select, R refused, U undo, D redo, C complete, E ended early, V saved.
ClassTestLog logOf(const QString& text) {
    using Kind = ClassTestEvent::Kind;
    // M and N share Kind::Mark; what tells them apart is the event's third field, set below for N
    // alone. A letter not listed here is not refused: QHash::value hands back a value-initialised
    // Kind, so a mistyped row would test some other event.
    const QHash<QChar, Kind> kinds{{'L', Kind::Line},       {'P', Kind::Parallel}, {'N', Kind::Mark},
                                   {'M', Kind::Mark},       {'S', Kind::Select},   {'R', Kind::Refused},
                                   {'U', Kind::Undo},       {'D', Kind::Redo},     {'C', Kind::Complete},
                                   {'E', Kind::EndedEarly}, {'V', Kind::Saved}};
    ClassTestLog log;
    // Each token is cut by position: "N@1000" gives the letter N, then mid(2) skips the '@' and
    // leaves 1000. A time that is no number becomes 0, as toLongLong does on failure.
    for (const QString& token : text.split(' ', Qt::SkipEmptyParts))
        log.append({kinds.value(token[0]), token.mid(2).toLongLong(), token[0] == 'N'});
    return log;
}

// Three given points and then the steps named: L, P, N (a mark that adds a point), M (one that only joins),
// X (a solver's step).
Construction constructionWithSteps(const QString& steps) {
    Construction c;
    // The given points go in before the steps and get no recordStep, so they are not among the
    // steps the log is compared with.
    for (const Vector3& p : {Vector3{0, -10, -10}, Vector3{-10, 0, -10}, Vector3{-10, -10, 0}})
        c.appendGivenPoint({p, Location::edge(0)});
    for (const QChar step : steps) {
        if (step == 'L' || step == 'P')
            c.addLine({{0, 0, 0}, {1, 1, 1}, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
        // N passes through this branch and the next, so it adds a point and a segment, while M
        // adds the segment alone. Both are then recorded as a Mark, and the added point is the
        // difference between them.
        if (step == 'N')
            c.appendSectionPoint({{10, -10, 0}, Location::edge(1)});
        if (step == 'M' || step == 'N')
            c.addSectionSegment({{0, -10, -10}, {-10, 0, -10}});
        // The else belongs to this test alone, so L, P, N and M are recorded here once each, after
        // their geometry. X adds no geometry, only the solver's step.
        if (step == 'X')
            c.recordSolverStep(SolverStep::WholeFace);
        else
            c.recordStep(step == 'L'   ? ConstructionStep::Kind::Line
                         : step == 'P' ? ConstructionStep::Kind::Parallel
                                       : ConstructionStep::Kind::Mark,
                         QString());
    }
    return c;
}
} // namespace

// Qt Test pairs each slot with its _data slot by name: the table is built first, then the test
// runs once per row. Renaming one of a pair without the other cuts the test off from its rows.
class tst_ClassTestLog : public QObject {
    Q_OBJECT
  private slots:
    void replay_data();
    void replay();
    void jsonRoundTrip();
    void refusedJson_data();
    void refusedJson();
    void matchesConstruction_data();
    void matchesConstruction();
};

void tst_ClassTestLog::replay_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("valid");
    // The order must stay that of the list replay() builds from the totals, as the numbers are
    // compared by position.
    QTest::addColumn<QList<int>>("counts"); // seconds, steps, refused, undone
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("endedEarly");

    const auto row = [](const char* name, const char* log, QList<int> counts, bool complete = false,
                        bool early = false) {
        QTest::newRow(name) << QString::fromLatin1(log) << true << counts << complete << early;
    };
    // The counts and flags are placeholders: replay() returns before it looks at them.
    const auto invalid = [](const char* name, const char* log) {
        QTest::newRow(name) << QString::fromLatin1(log) << false << QList<int>{} << false << false;
    };
    row("nothing yet", "", {0, 0, 0, 0});
    // 9400 ms gives 9 whole seconds, and it is the save, itself no step, that sets the time.
    row("the time of the last save", "L@500 P@1500 N@2500 V@9400", {9, 3, 0, 0});
    row("refusals counted", "R@100 R@200 N@300 R@400", {0, 1, 3, 0});
    row("an undone new point counted", "N@1000 N@2000 U@3000", {3, 1, 0, 1});
    // Differs from the row above only in the second mark being M: the step is gone all the same,
    // but undone marks stay at 0.
    row("an undone join not", "N@1000 M@2000 U@3000", {3, 1, 0, 0});
    row("an undone line not", "L@1000 U@2000", {2, 0, 0, 0});
    // The redo brings the step back yet does not lower the undone count, which stays at 1.
    row("redo stands again", "N@1000 U@2000 D@3000", {3, 1, 0, 1});
    // Both marks are undone, which leaves no step and two undone marks; the line then makes one
    // step.
    row("a new action drops the redo", "N@1000 N@1500 U@2000 U@2100 L@3000", {3, 1, 0, 2});
    // A choice of point can be undone though it is no step: the first undo takes N, the second S,
    // and the redo brings back S, so the mark stays gone.
    row("a choice of point is no step", "S@100 N@200 U@300 U@400 D@500", {0, 0, 0, 1});
    // The save at 60000 is still accepted after the end, but the time stays at the completion:
    // 5999 ms, cut to 5 s.
    row("completion stops the clock", "N@1000 C@5999 V@60000", {5, 1, 0, 0}, true);
    row("ended early", "L@1000 E@2000 V@3000", {2, 1, 0, 0}, false, true);
    invalid("time going back", "L@2000 P@1000");
    invalid("undo of nothing", "U@100");
    invalid("redo of nothing", "L@1 D@2");
    // The undone line could be redone until P was drawn; after that D has nothing to bring back.
    invalid("redo after a new action", "L@1 U@2 P@3 D@4");
    invalid("an action after the end", "C@1 L@2");
    invalid("a refusal after the end", "E@1 R@2");
    invalid("two ends", "C@1 E@2");
}

void tst_ClassTestLog::replay() {
    QFETCH(QString, log);
    QFETCH(bool, valid);
    QFETCH(QList<int>, counts);
    const std::optional<ClassTestReplay> replay = logOf(log).replay();
    QCOMPARE(replay.has_value(), valid);
    // An invalid log has no replay, so the dereference below must not be reached.
    if (!valid)
        return;
    const ClassTestTotals& t = replay->totals;
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    QCOMPARE((QList<int>{t.seconds, t.steps, t.refusedMarks, t.undoneMarks}), counts);
    QTEST(t.complete, "complete");
    QTEST(t.endedEarly, "endedEarly");
    QCOMPARE(int(replay->steps.size()), t.steps);
}

void tst_ClassTestLog::jsonRoundTrip() {
    // Holds each kind but the early end, which could not stand beside the completion in a valid
    // log. N and M together check that the new-point flag survives as well as the kind.
    const ClassTestLog log = logOf("S@0 L@10 P@20 N@30 M@40 R@50 U@60 D@70 V@80 C@90 V@100");
    const std::optional<ClassTestLog> back = ClassTestLog::fromJson(log.toJson());
    QVERIFY(back);
    QVERIFY(*back == log);
}

void tst_ClassTestLog::refusedJson_data() {
    QTest::addColumn<QJsonValue>("json");
    // Wraps one event in the array a log is made of, so that a row shows just the event's own
    // mistake.
    const auto event = [](QJsonObject fields) { return QJsonValue(QJsonArray{fields}); };
    QTest::newRow("no array") << QJsonValue(QJsonObject{{"t", 0}, {"e", "line"}});
    QTest::newRow("an unknown event") << event({{"t", 0}, {"e", "solve"}});
    // This row and the next are opposites: a mark must say whether it added a point, a line must
    // not.
    QTest::newRow("a mark without its point") << event({{"t", 0}, {"e", "mark"}});
    QTest::newRow("a line with a point") << event({{"t", 0}, {"e", "line"}, {"p", true}});
    QTest::newRow("a time below zero") << event({{"t", -1}, {"e", "line"}});
    // JSON numbers are doubles, so a fraction has to be refused, not cut to 1.
    QTest::newRow("a time not whole") << event({{"t", 1.5}, {"e", "line"}});
    // 2.0e10 ms is about 231 days: a whole number that a 64-bit integer would hold, refused for
    // its size alone.
    QTest::newRow("a time beyond any test") << event({{"t", 2.0e10}, {"e", "line"}});
    QTest::newRow("no time") << event({{"e", "line"}});
    QTest::newRow("a field of its own") << event({{"t", 0}, {"e", "line"}, {"x", 1}});
    QTest::newRow("no object") << QJsonValue(QJsonArray{3});
}

void tst_ClassTestLog::refusedJson() {
    QFETCH(QJsonValue, json);
    QVERIFY(!ClassTestLog::fromJson(json));
}

void tst_ClassTestLog::matchesConstruction_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("matches");
    // The log has four events and the construction three steps, since S stands for no step.
    QTest::newRow("the same") << "L@1 S@2 N@3 M@4"
                              << "LNM" << true;
    QTest::newRow("an undone step is gone") << "L@1 N@2 U@3"
                                            << "L" << true;
    QTest::newRow("a step more") << "L@1 N@2"
                                 << "LNN" << false;
    QTest::newRow("another order") << "N@1 L@2"
                                   << "LN" << false;
    QTest::newRow("a parallel for a line") << "L@1"
                                           << "P" << false;
    // Both sides are a Mark here, so the kind alone cannot tell them apart: the log says a point
    // was added, and the construction has none.
    QTest::newRow("a join for a new point") << "N@1"
                                            << "M" << false;
    QTest::newRow("a solver's step") << "L@1"
                                     << "LX" << false;
}

void tst_ClassTestLog::matchesConstruction() {
    QFETCH(QString, log);
    QFETCH(QString, steps);
    const std::optional<ClassTestReplay> replay = logOf(log).replay();
    // The rows must hold valid logs: an invalid one fails here and is not taken for a mismatch.
    QVERIFY(replay);
    QTEST(logMatchesConstruction(*replay, constructionWithSteps(steps)), "matches");
}

TOVMAR_TEST_MAIN(tst_ClassTestLog)
#include "tst_class_test_log.moc"
