// SPDX-License-Identifier: GPL-3.0-or-later
// The counter of a student's test: the clock, the counts, what an undo takes back, and the summary's Slovak.
#include "test_main.h"

#include "app/language.h"
#include "construction/test_counter.h"

#include <QtTest>
#include <functional>

namespace {
using CounterEvents = std::function<void(TestCounter&)>;

// The three given points at vertex 0, then each mark or line as one recorded step.
Construction counterTask() {
    // The points are the midpoints of three cube edges that meet at (-10, -10, -10). No step is
    // recorded for them, so the helpers below add the first one.
    Construction c;
    c.appendGivenPoint({{0, -10, -10}, Location::edge(0)});
    c.appendGivenPoint({{-10, 0, -10}, Location::edge(1)});
    c.appendGivenPoint({{-10, -10, 0}, Location::edge(2)});
    return c;
}

// The construction is taken by value, here and in the helpers below, so the caller keeps the state
// before the step and can pair it with the returned state after it.
Construction pointMarked(Construction c) {
    c.appendSectionPoint({{10, -10, -5}, Location::edge(5)});
    c.recordStep(ConstructionStep::Kind::Mark, QStringLiteral("bod"));
    return c;
}

// Recorded with the same kind, Mark, as pointMarked(), but it adds a segment and a join and no
// point. Section points 0 and 1 must already exist.
Construction joinMarked(Construction c) {
    c.addSectionSegment({c.sectionPoint(0).position, c.sectionPoint(1).position});
    c.setJoined(0, 1);
    c.recordStep(ConstructionStep::Kind::Mark, QStringLiteral("úsečka"));
    return c;
}

Construction lineAdded(Construction c) {
    c.addLine({{0, -10, -10}, {-10, 0, -10}, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    c.recordStep(ConstructionStep::Kind::Line, QStringLiteral("priamka"));
    return c;
}

// Adds the very point of pointMarked(); only the recording as a solver step differs, so a test can
// tell whether the maker of the step matters.
Construction solverPointAdded(Construction c) {
    c.appendSectionPoint({{10, -10, -5}, Location::edge(5)});
    c.recordSolverStep(SolverStep::JoinInFace);
    return c;
}
} // namespace

// Qt needs these declarations at global scope and ahead of the addColumn and QFETCH calls that
// carry the types through the test tables.
Q_DECLARE_METATYPE(CounterEvents)
Q_DECLARE_METATYPE(TestResult)
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Construction)

class tst_TestCounter : public QObject {
    Q_OBJECT
  private slots:
    void counting_data();
    void counting();
    void undoneMark_data();
    void undoneMark();
    void summary_data();
    void summary();
    void summaryInLanguage_data();
    void summaryInLanguage();
    void duration_data();
    void duration();
};

// Times in milliseconds; the result is read at 100 s with 7 steps when the test is not complete.
void tst_TestCounter::counting_data() {
    // Each row stores a function that plays its events on a fresh counter. The expected values
    // stand in the order seconds, refused marks, undone marks, steps, complete.
    QTest::addColumn<CounterEvents>("events");
    QTest::addColumn<TestResult>("expected");

    QTest::newRow("nothing happened, no task: the clock has not started")
        << CounterEvents([](TestCounter&) {}) << TestResult{0, 0, 0, 7, false};
    // 100 000 - 40 000 ms gives the 60 s.
    QTest::newRow("running since the task was set")
        << CounterEvents([](TestCounter& t) { t.taskSet(40'000); }) << TestResult{60, 0, 0, 7, false};
    // Counted from the first call, 100 - 10 = 90 s; a start moved by the second call would give 10
    // s.
    QTest::newRow("a second task-set does not move the start") << CounterEvents([](TestCounter& t) {
        t.taskSet(10'000);
        t.taskSet(90'000);
    }) << TestResult{90, 0, 0, 7, false};
    // 253 900 - 1 000 = 252 900 ms is cut to 252 whole seconds, not rounded to 253. The 9 steps
    // come from complete() and win over the 7 passed when the result is read.
    QTest::newRow("counts, then complete: time and steps frozen") << CounterEvents([](TestCounter& t) {
        t.taskSet(1'000);
        t.markRefused();
        t.markRefused();
        t.markUndone();
        t.complete(253'900, 9);
    }) << TestResult{252, 2, 1, 9, true};
    // The first complete() fixes 5 s and 3 steps; the later marks, task and second completion
    // leave them as they are.
    QTest::newRow("events after completion change nothing") << CounterEvents([](TestCounter& t) {
        t.taskSet(0);
        t.complete(5'000, 3);
        t.markRefused();
        t.markUndone();
        t.taskSet(50'000);
        t.complete(80'000, 12);
    }) << TestResult{5, 0, 0, 3, true};
    // The completion is dropped too, so the steps are again the 7 passed at reading and no longer
    // the frozen 3.
    QTest::newRow("restart drops the counts and stops the clock") << CounterEvents([](TestCounter& t) {
        t.taskSet(0);
        t.markRefused();
        t.markUndone();
        t.complete(5'000, 3);
        t.restart();
    }) << TestResult{0, 0, 0, 7, false};
    // The refusal from before the restart is gone, the undo after it counts, and the time runs
    // from the new start: 100 - 70 = 30 s.
    QTest::newRow("restart, then a new task's clock") << CounterEvents([](TestCounter& t) {
        t.taskSet(0);
        t.markRefused();
        t.restart();
        t.taskSet(70'000);
        t.markUndone();
    }) << TestResult{30, 0, 1, 7, false};
    // The start lies 50 s after the reading, and the negative difference is reported as 0.
    QTest::newRow("a clock read before its start counts no time")
        << CounterEvents([](TestCounter& t) { t.taskSet(150'000); }) << TestResult{0, 0, 0, 7, false};
}

void tst_TestCounter::counting() {
    QFETCH(CounterEvents, events);
    TestCounter counter;
    events(counter);
    QTEST(counter.result(100'000, 7), "expected");
}

// "undone" is the construction before the undo and "restored" the one after it. Only the loss of a
// single point marked by the student counts as a mark taken back.
void tst_TestCounter::undoneMark_data() {
    QTest::addColumn<Construction>("undone");
    QTest::addColumn<Construction>("restored");
    QTest::addColumn<bool>("takesBack");

    const Construction task = counterTask();
    const Construction marked = pointMarked(task);
    QTest::newRow("a marked point") << marked << task << true;
    // The step is a Mark, yet both states have the same points, so the kind of the step alone must
    // not decide.
    QTest::newRow("a join of two points, no new point") << joinMarked(marked) << marked << false;
    QTest::newRow("a line") << lineAdded(task) << task << false;
    QTest::newRow("the solver's point") << solverPointAdded(task) << task << false;
    // The first row with its states swapped: a point is gained, not lost.
    QTest::newRow("redo direction: the point comes back") << task << marked << false;
    // A new task or an opened file replaces the whole construction: no single mark is taken back.
    QTest::newRow("two steps at once") << lineAdded(marked) << task << false;
}

void tst_TestCounter::undoneMark() {
    QFETCH(Construction, undone);
    QFETCH(Construction, restored);
    QTEST(takesBackMark(undone, restored), "takesBack");
}

void tst_TestCounter::summary_data() {
    QTest::addColumn<TestResult>("result");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("counts");

    // 252 s is 4 * 60 + 12. The numbers 3 and 2 take the plural, 1 the singular.
    QTest::newRow("complete, plural 2 to 4 and singular")
        << TestResult{252, 2, 1, 3, true} << "Test je hotový. Čas: 4 min 12 s."
        << "3 kroky, 2 odmietnuté označenia, 1 vrátené označenie.";
    QTest::newRow("genitive plural for 5 and 0")
        << TestResult{9, 0, 5, 9, true} << "Test je hotový. Čas: 9 s."
        << "9 krokov, 0 odmietnutých označení, 5 vrátených označení.";
    // 21 takes the genitive plural like 5: the whole number decides, not its last digit. Zero
    // seconds are still written after a minute.
    QTest::newRow("one step, 4 refusals, 21 undos")
        << TestResult{60, 4, 21, 1, true} << "Test je hotový. Čas: 1 min 0 s."
        << "1 krok, 4 odmietnuté označenia, 21 vrátených označení.";
    QTest::newRow("not complete") << TestResult{125, 1, 0, 0, false}
                                  << "Test nie je dokončený. Čas doteraz: 2 min 5 s."
                                  << "0 krokov, 1 odmietnuté označenie, 0 vrátených označení.";
}

void tst_TestCounter::summary() {
    QFETCH(TestResult, result);
    const QStringList lines = testSummary(result);
    // Guards the two indexed reads below, since a failure here leaves the test.
    QCOMPARE(lines.size(), 2);
    QTEST(lines[0], "time");
    QTEST(lines[1], "counts");
}

// Only the line of counts is compared, so the seconds are left at 0 in all rows.
void tst_TestCounter::summaryInLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<TestResult>("result");
    QTest::addColumn<QString>("counts");

    QTest::newRow("cs: 1") << Language::Czech << TestResult{0, 1, 1, 1, true}
                           << "1 krok, 1 odmítnuté označení, 1 vrácené označení.";
    QTest::newRow("cs: 2") << Language::Czech << TestResult{0, 2, 2, 2, true}
                           << "2 kroky, 2 odmítnutá označení, 2 vrácená označení.";
    QTest::newRow("cs: 5") << Language::Czech << TestResult{0, 5, 5, 5, true}
                           << "5 kroků, 5 odmítnutých označení, 5 vrácených označení.";
    QTest::newRow("en: 1") << Language::English << TestResult{0, 1, 1, 1, true}
                           << "1 step, 1 refused mark, 1 undone mark.";
    QTest::newRow("en: 2") << Language::English << TestResult{0, 2, 2, 2, true}
                           << "2 steps, 2 refused marks, 2 undone marks.";
    // English has just two forms, and 0 takes the plural one.
    QTest::newRow("en: 5 and 0") << Language::English << TestResult{0, 0, 5, 5, true}
                                 << "5 steps, 0 refused marks, 5 undone marks.";
    QTest::newRow("sk switched back: 1, 2, 5") << Language::Slovak << TestResult{0, 2, 5, 1, true}
                                               << "1 krok, 2 odmietnuté označenia, 5 vrátených označení.";
}

// The counts with each language's catalogue: every noun in the form its number asks for.
void tst_TestCounter::summaryInLanguage() {
    QFETCH(Language, language);
    QFETCH(TestResult, result);
    LanguageSwitch languageSwitch;
    // If the language cannot be set, the row ends here and no text of another language is
    // compared.
    QVERIFY(languageSwitch.setLanguage(language));
    // value(1) yields an empty string when the second line is absent, so a short summary fails the
    // comparison and does not read past the list.
    QTEST(testSummary(result).value(1), "counts");
}

void tst_TestCounter::duration_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0 s";
    QTest::newRow("under a minute") << 59 << "59 s";
    QTest::newRow("whole minutes") << 120 << "2 min 0 s";
    // 10 805 s: once hours are shown, the zero minutes are written too.
    QTest::newRow("hours") << 3 * 3600 + 5 << "3 h 0 min 5 s";
}

void tst_TestCounter::duration() {
    QFETCH(int, seconds);
    QTEST(durationText(seconds), "text");
}

TOVMAR_TEST_MAIN(tst_TestCounter)
#include "tst_test_counter.moc"
