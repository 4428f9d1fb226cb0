// SPDX-License-Identifier: GPL-3.0-or-later
// A student's class test record: which task a name gets, the test's file, honest results worked out from the
// log and the construction, and every kind of tampering told apart (also by one who signs again with the
// test's key).
#include "test_main.h"
#include "json_edit.h"
#include "student_run.h"

#include "app/class_result_check.h"
#include "app/tovmar_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>
#include <set>

// Plays students' runs of a sample class test, then checks that an honest file yields the right
// totals and that an edited one yields exactly the expected faults. studentFile() makes the file's
// JSON, editedAt() changes one place in it, resigned() renews its checksum, and checked() passes
// it through the file reader to checkClassResult(). Other slots cover the choice of a task by name
// and the reading of the test's own file. sampleClassTest() is called anew in the tables and in
// the slots, so it has to give the same test at each call.
Q_DECLARE_METATYPE(ResultFault)

namespace {
enum class Student { Finished, Mistakes, EndedEarly, SavedMidway };

// What a student did, as the file after it holds it.
QJsonObject studentFile(const ClassTest& test, Student who) {
    StudentRun run(test, QStringLiteral("/skola/Test 3A.tovmar"), QStringLiteral("Ján Novák"));
    switch (who) {
    case Student::Finished:
        run.wait(3000);
        run.markWholeSection();
        break;
    case Student::Mistakes:
        // Leaves two refusals and two undone marks: the first side is marked, undone, redone and
        // undone again before the whole section is marked. The waits add up to 62500 ms, expected
        // as 62 seconds.
        run.refusedMark();
        run.wait(1500);
        run.refusedMark();
        run.markFirstSide();
        run.undo();
        run.redo();
        run.undo();
        run.wait(61000);
        run.markWholeSection();
        break;
    case Student::EndedEarly:
        run.markFirstSide();
        run.wait(4000);
        run.endEarly();
        break;
    case Student::SavedMidway:
        run.markFirstSide();
        run.wait(7000);
        break;
    }
    // Time after the ending must not count: with these 500 ms the run with mistakes would come to
    // 63000 ms, yet 62 seconds are expected. The run saved midway has not ended, but 7000 and 7500
    // ms both give 7.
    run.wait(500);
    return run.fileRoot();
}

CheckedResult checked(const ClassTest& test, const QJsonObject& root) {
    QString why;
    // The root goes through bytes so that the construction comes from the reader of .tovmar files.
    // When the reader refuses them, the checker still gets the root, with no construction, and the
    // reason is dropped.
    const std::optional<TovmarDocument> document = readTovmarBytes(QJsonDocument(root).toJson(), &why);
    return checkClassResult(test, root, document ? std::optional(document->construction) : std::nullopt);
}

QJsonArray logOf(const QJsonObject& root) {
    return root.value("classResult").toObject().value("log").toArray();
}

// The log with the last event of this name taken out.
QJsonArray withoutEvent(QJsonArray log, const QString& name) {
    // Searched from the end, with a signed index that starts at -1 for an empty log and so skips
    // the loop. A name that is not found leaves the log unchanged.
    for (qsizetype i = log.size() - 1; i >= 0; --i)
        if (log[i].toObject().value("e").toString() == name) {
            log.removeAt(i);
            break;
        }
    return log;
}

QJsonArray withEvent(QJsonArray log, const QJsonObject& event) {
    log.append(event);
    return log;
}
} // namespace

class tst_ClassResult : public QObject {
    Q_OBJECT
  private slots:
    void taskByName();
    void sameTaskForAll();
    void testFileRoundTrip();
    void testFileRefused_data();
    void testFileRefused();
    void honestResults_data();
    void honestResults();
    void tampering_data();
    void tampering();
};

// A name gets its task however it is written; names spread over the tasks.
void tst_ClassResult::taskByName() {
    const ClassTest test = sampleClassTest();
    QCOMPARE(int(test.tasks.size()), 4);
    const int task = test.taskIndexFor(QStringLiteral("Ján Novák"));
    // The spellings differ in case, accents, outer and repeated spaces, and a tab for a space; a
    // student must not get another task by typing the name differently.
    for (const char* same : {"ján novák", "JAN NOVAK", "  Jan   Novák ", "Ján\tNovák"})
        QCOMPARE(test.taskIndexFor(QString::fromUtf8(same)), task);
    std::set<int> used;
    for (int i = 0; i < 40; ++i)
        used.insert(test.taskIndexFor(QStringLiteral("Žiak %1").arg(i)));
    QCOMPARE(int(used.size()), 4);
    // Another seed, another choice for someone.
    ClassTest other = test;
    // Just the seed changes in the copy, so a different index can come from nothing else. One name
    // of the forty is enough, since with four tasks some may agree by chance.
    other.options.seed = 8;
    bool differs = false;
    for (int i = 0; i < 40; ++i)
        differs = differs || other.taskIndexFor(QStringLiteral("Žiak %1").arg(i)) !=
                                 test.taskIndexFor(QStringLiteral("Žiak %1").arg(i));
    QVERIFY(differs);
}

void tst_ClassResult::sameTaskForAll() {
    const ClassTest test = sampleClassTest(true);
    QCOMPARE(int(test.tasks.size()), 1);
    QCOMPARE(test.taskIndexFor(QStringLiteral("Ján Novák")), 0);
    QCOMPARE(test.taskIndexFor(QStringLiteral("Eva Malá")), 0);
    // The one the seed chose among the four.
    const ClassTest pool = sampleClassTest(false);
    // Compared by content, because the single task has index 0 whatever place it had in the pool.
    QVERIFY(std::any_of(pool.tasks.begin(), pool.tasks.end(),
                        [&](const ClassTestTask& t) { return t.task == test.tasks[0].task; }));
}

void tst_ClassResult::testFileRoundTrip() {
    const ClassTest test = sampleClassTest();
    QString why;
    const std::optional<ClassTest> back = classTestFromJson(classTestToJson(test), &why);
    QVERIFY2(back, qPrintable(why));
    QCOMPARE(back->id, test.id);
    QCOMPARE(back->title, test.title);
    QCOMPARE(back->key, test.key);
    QVERIFY(back->options == test.options);
    QCOMPARE(back->sameTask, test.sameTask);
    QCOMPARE(back->tasks.size(), test.tasks.size());
    for (size_t i = 0; i < test.tasks.size(); ++i) {
        QVERIFY(back->tasks[i].task == test.tasks[i].task);
        QCOMPARE(back->tasks[i].kind, test.tasks[i].kind);
    }
}

void tst_ClassResult::testFileRefused_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QJsonValue>("value");
    // The path is split at the slashes, with numbers as array indexes: classTest/solids/0 is the
    // first entry of solids. Each row makes one change to the sample that testFileRoundTrip()
    // reads back, so the refusal comes from that change.
    const auto row = [](const char* name, const char* path, QJsonValue value) {
        QTest::newRow(name) << QString::fromLatin1(path).split('/') << value;
    };
    row("no id", "classTest/id", QJsonValue());
    row("a short key", "classTest/key", QStringLiteral("a2V5"));
    row("another version", "classTest/version", 2);
    row("an unknown solid", "classTest/solids/0", QStringLiteral("gula"));
    // Kinds run from 1 to 4, so this is the first one past the end.
    row("a kind 5", "classTest/tasks/0/kind", 5);
    row("no tasks", "classTest/tasks", QJsonArray());
    row("one task but not the same", "classTest/sameTask", true);
    // This is 2 to the power 32, one more than 32 unsigned bits hold.
    row("a seed beyond", "classTest/seed", 4294967296.0);
    row("a point off its edge", "classTest/tasks/1/construction/sectionPoints/0/position/0", 3.3);
    row("a task with a line", "classTest/tasks/2/construction/lines",
        QJsonArray{QJsonObject{
            {"a", QJsonArray{0, 0, 0}}, {"b", QJsonArray{1, 1, 1}}, {"origin", "throughTwoPlaces"}}});
}

void tst_ClassResult::testFileRefused() {
    QFETCH(QStringList, path);
    QFETCH(QJsonValue, value);
    const QJsonObject json = edited(classTestToJson(sampleClassTest()), path, value).toObject();
    QString why;
    QVERIFY(!classTestFromJson(json, &why));
    QVERIFY(!why.isEmpty());
}

void tst_ClassResult::honestResults_data() {
    QTest::addColumn<int>("student");
    QTest::addColumn<QList<int>>("counts"); // seconds, refused, undone
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("endedEarly");
    QTest::newRow("finished") << int(Student::Finished) << QList<int>{3, 0, 0} << true << false;
    QTest::newRow("mistakes") << int(Student::Mistakes) << QList<int>{62, 2, 2} << true << false;
    QTest::newRow("ended early") << int(Student::EndedEarly) << QList<int>{4, 0, 0} << false << true;
    QTest::newRow("saved midway") << int(Student::SavedMidway) << QList<int>{7, 0, 0} << false << false;
}

// Trusted, with the time, the counts and the ending from the log, complete from the section.
void tst_ClassResult::honestResults() {
    QFETCH(int, student);
    QFETCH(QList<int>, counts);
    const ClassTest test = sampleClassTest();
    const QJsonObject root = studentFile(test, Student(student));
    const CheckedResult result = checked(test, root);
    QStringList faults;
    for (ResultFault fault : result.faults)
        faults << resultFaultText(fault);
    QVERIFY2(result.trusted(), qPrintable(faults.join(' ')));
    QCOMPARE(result.student, QStringLiteral("Ján Novák"));
    QCOMPARE(result.taskIndex, test.taskIndexFor(QStringLiteral("Ján Novák")));
    QCOMPARE(result.kind, test.tasks[size_t(result.taskIndex)].kind);
    const ClassTestTotals& t = result.totals;
    // The extra parentheses keep the macro from splitting the list at its commas.
    QCOMPARE((QList<int>{t.seconds, t.refusedMarks, t.undoneMarks}), counts);
    QTEST(t.complete, "complete");
    QTEST(t.endedEarly, "endedEarly");
    QString why;
    // The step count depends on the task the name drew, so it is counted from the saved
    // construction rather than written in the table. The check below for more than zero rules out
    // two counts that agree because nothing was counted.
    QCOMPARE(t.steps, userStepCount(readTovmarBytes(QJsonDocument(root).toJson(), &why)->construction));
    QVERIFY(t.steps > 0);
}

namespace {
QJsonObject editedAt(const QJsonObject& root, const char* path, const QJsonValue& value) {
    return edited(root, QString::fromLatin1(path).split('/'), value).toObject();
}

// A row of the edit as it is, found by the checksum and more, and a row of it signed again with the test's
// key: the checksum alone is not what finds it.
void addPlainAndSigned(const char* name, const QJsonObject& file, const QList<ResultFault>& faults,
                       const QByteArray& key) {
    // An edit without a new signature breaks the checksum, so {Totals} becomes {Checksum, Totals}
    // here and stays {Totals} for the signed row. Checksum is skipped in the loop because
    // tampering() compares the lists entry by entry, and a second one would not match.
    QList<ResultFault> plain{ResultFault::Checksum};
    for (ResultFault f : faults)
        if (f != ResultFault::Checksum)
            plain << f;
    QTest::addRow("%s", name) << file << plain;
    QTest::addRow("%s, signed again", name) << resigned(file, key) << faults;
}

// What the file states against its log, and the log against itself and the construction.
void addTotalsAndLogRows(const ClassTest& test, const QJsonObject& mistakes, const QJsonObject& early) {
    using F = ResultFault;
    addPlainAndSigned("fewer refusals stated", editedAt(mistakes, "classResult/totals/refusedMarks", 0),
                      {F::Totals}, test.key);
    addPlainAndSigned("a shorter time stated", editedAt(mistakes, "classResult/totals/seconds", 12),
                      {F::Totals}, test.key);
    addPlainAndSigned("complete stated", editedAt(early, "classResult/totals/complete", true), {F::Totals},
                      test.key);
    addPlainAndSigned(
        "a refusal taken out of the log",
        editedAt(mistakes, "classResult/log", withoutEvent(logOf(mistakes), QStringLiteral("refused"))),
        {F::Totals}, test.key);
    // The log then holds one undo against the two stated, and it no longer agrees with itself
    // either, hence two faults.
    addPlainAndSigned(
        "an undo taken out of the log",
        editedAt(mistakes, "classResult/log", withoutEvent(logOf(mistakes), QStringLiteral("undo"))),
        {F::Log, F::Totals}, test.key);
    // The event at 99999 ms stands before events that end at about 62500, so the second entry goes
    // back in time. Log is expected alone, although the extra event is a refusal too.
    QJsonArray backwards = logOf(mistakes);
    backwards.prepend(QJsonObject{{"t", 99999}, {"e", "refused"}});
    addPlainAndSigned("times going back", editedAt(mistakes, "classResult/log", backwards), {F::Log},
                      test.key);
    // The ending is swapped at the same moment, 4000 ms. The stated totals still say ended early
    // and not complete, and the section has just its first side marked, so both contradict the
    // log.
    addPlainAndSigned("completion put in the log",
                      editedAt(early, "classResult/log",
                               withEvent(withoutEvent(logOf(early), QStringLiteral("endedEarly")),
                                         QJsonObject{{"t", 4000}, {"e", "complete"}})),
                      {F::Totals, F::Section}, test.key);
}

// The section, the task and the name.
void addConstructionAndTaskRows(const ClassTest& test, const QJsonObject& mistakes,
                                const QJsonObject& finished) {
    using F = ResultFault;
    addPlainAndSigned("a side of the section moved",
                      editedAt(finished, "construction/sectionSegments/0/b/0", 3.5), {F::Section}, test.key);
    QJsonArray sides = finished.value("construction").toObject().value("sectionSegments").toArray();
    sides.removeLast();
    addPlainAndSigned("a side of the section deleted",
                      editedAt(finished, "construction/sectionSegments", sides), {F::Construction}, test.key);
    const int index = test.taskIndexFor(QStringLiteral("Ján Novák"));
    addPlainAndSigned("another task", editedAt(mistakes, "classResult/taskIndex", (index + 1) % 4), {F::Task},
                      test.key);
    // Gives another valid kind from 1 to 4: 1 becomes 3, 2 becomes 4, 3 becomes 1 and 4 becomes 2.
    addPlainAndSigned(
        "another kind",
        editedAt(mistakes, "classResult/kind", (int(test.tasks[size_t(index)].kind) + 1) % 4 + 1), {F::Task},
        test.key);
    // A copy under another student's name: found by the task when that student's task is another, else by
    // the checksum alone.
    const auto student = [&](bool sameTask) {
        // The loop has no bound of its own. It ends because taskByName() shows that the first
        // forty of these names reach the four tasks, so both a matching and a differing one exist.
        for (int i = 0;; ++i)
            if ((test.taskIndexFor(QStringLiteral("Žiak %1").arg(i)) == index) == sameTask)
                return QStringLiteral("Žiak %1").arg(i);
    };
    addPlainAndSigned("the name of a student with another task",
                      editedAt(mistakes, "classResult/student", student(false)), {F::Task}, test.key);
    // Has no signed row: signed again, this file would agree with its name, task and log, leaving
    // no fault to expect.
    QTest::newRow("the name of a student with the same task")
        << editedAt(mistakes, "classResult/student", student(true)) << QList<ResultFault>{F::Checksum};
}
} // namespace

void tst_ClassResult::tampering_data() {
    QTest::addColumn<QJsonObject>("file");
    QTest::addColumn<QList<ResultFault>>("faults");
    const ClassTest test = sampleClassTest();
    const QJsonObject mistakes = studentFile(test, Student::Mistakes);
    addTotalsAndLogRows(test, mistakes, studentFile(test, Student::EndedEarly));
    addConstructionAndTaskRows(test, mistakes, studentFile(test, Student::Finished));
    using F = ResultFault;
    QTest::newRow("the checksum changed")
        << editedAt(mistakes, "classResult/checksum", QString(64, QLatin1Char('0')))
        << QList<ResultFault>{F::Checksum};
    QTest::newRow("no checksum") << editedAt(mistakes, "classResult/checksum", QJsonValue())
                                 << QList<ResultFault>{F::Checksum};
    // The signature is made with a key that is not the test's, so Checksum stays beside the fault
    // of the edit itself.
    QTest::newRow("signed with another key")
        << resigned(editedAt(mistakes, "classResult/totals/refusedMarks", 0), QByteArray(32, 'x'))
        << QList<ResultFault>{F::Checksum, F::Totals};
    QTest::newRow("no record") << editedAt(mistakes, "classResult", QJsonValue())
                               << QList<ResultFault>{F::Record};
    // One unknown event spoils the whole record. Record is then expected alone, although the
    // checksum no longer fits the changed log either.
    QTest::newRow("an event of no kind") << editedAt(mistakes, "classResult/log/2/e", QStringLiteral("solve"))
                                         << QList<ResultFault>{F::Record};
}

void tst_ClassResult::tampering() {
    QFETCH(QJsonObject, file);
    const CheckedResult result = checked(sampleClassTest(), file);
    QList<ResultFault> found(result.faults.begin(), result.faults.end());
    // The order of faults is not part of the check, so both lists are sorted. They are compared as
    // texts to make a failure readable.
    std::sort(found.begin(), found.end());
    QList<QString> foundTexts, expectedTexts;
    for (ResultFault f : found)
        foundTexts << resultFaultText(f);
    QFETCH(QList<ResultFault>, faults);
    std::sort(faults.begin(), faults.end());
    for (ResultFault f : faults)
        expectedTexts << resultFaultText(f);
    QCOMPARE(foundTexts, expectedTexts);
    QVERIFY(!result.trusted());
}

TOVMAR_TEST_MAIN(tst_ClassResult)
#include "tst_class_result.moc"
