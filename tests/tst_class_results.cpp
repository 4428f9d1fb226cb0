// SPDX-License-Identifier: GPL-3.0-or-later
// A class's results read from a folder or from files: the test found among them or beside them, each
// student's result, the files that are no results of it listed with the reason; the CSV for a spreadsheet
// and the one-page PDF.
#include "test_main.h"
#include "poppler.h"
#include "student_run.h"
#include "test_files.h"

#include "app/results_csv.h"
#include "app/results_pdf.h"
#include "app/results_table.h"
#include "app/tovmar_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A folder as a teacher collects it: the test, two students' results, a result of another test with that
// test, a task, a file that is no construction and a text.
struct ClassFolder {
    ClassFolder() {
        const ClassTest test = sampleClassTest();
        // Has its own id and title, so its test file and its result are there to be turned down as
        // another test's.
        const ClassTest other = sampleClassTest(false, QStringLiteral("test-b"), QStringLiteral("Test 3B"));
        QString why;
        QVERIFY(writeClassTestFile(path("Test 3A.tovmar"), test, &why));
        QVERIFY(writeClassTestFile(path("Test 3B.tovmar"), other, &why));
        StudentRun jan(test, path("Test 3A.tovmar"), QStringLiteral("Ján Novák"));
        jan.wait(75000);
        jan.markWholeSection();
        jan.save(path("Ján Novák – Test 3A.tovmar"));
        StudentRun eva(test, path("Test 3A.tovmar"), QStringLiteral("Eva Malá"));
        eva.refusedMark();
        eva.markFirstSide();
        eva.wait(9000);
        eva.endEarly();
        eva.save(path("Eva Malá – Test 3A.tovmar"));
        StudentRun elsewhere(other, path("Test 3B.tovmar"), QStringLiteral("Adam Iný"));
        elsewhere.save(path("Adam Iný – Test 3B.tovmar"));
        // A construction file without a class result, which must be listed as such and not taken
        // for a broken file.
        QVERIFY(writeTovmarFile(path("uloha.tovmar"), {jan.session->task().task, std::nullopt}, &why));
        writeFile(path("pokazeny.tovmar"), "{ \"format\": ");
        // Not a .tovmar file: folder() expects four rejected files, and this one is not among
        // them.
        writeFile(path("poznamky.txt"), "nie je to konštrukcia");
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Deletes the folder with its files when the struct goes, so a test keeps its ClassFolder
    // alive until the last read.
    QTemporaryDir dir;
};

// Drops the path, which changes from run to run with the temporary folder, and leaves text that
// can be compared whole.
QStringList rejectedNames(const ClassResults& results) {
    QStringList names;
    for (const RejectedFile& file : results.rejected)
        names << QFileInfo(file.file).fileName() + QStringLiteral(": ") + file.reason;
    return names;
}
} // namespace

class tst_ClassResults : public QObject {
    Q_OBJECT
  private slots:
    void folder();
    void filesWithTheTestBeside();
    void noTest();
    void folderCannotBeRead();
    void csvLine_data();
    void csvLine();
    void csvTable();
    void pdfOnOnePage();
};

void tst_ClassResults::folder() {
    const ClassFolder f;
    const ClassResults results = readClassResultsFolder(f.dir.path());
    QVERIFY(results.test);
    // Both tests lie in the folder. This one has two results and the other has one, so this one is
    // taken; filesWithTheTestBeside() covers a tie.
    QCOMPARE(results.test->id, QStringLiteral("test-a"));
    QCOMPARE(QFileInfo(results.testFile).fileName(), QStringLiteral("Test 3A.tovmar"));
    QCOMPARE(results.rows.size(), size_t(2));
    // By name as the language sorts: E before J.
    QCOMPARE(results.rows[0].result.student, QStringLiteral("Eva Malá"));
    QCOMPARE(results.rows[1].result.student, QStringLiteral("Ján Novák"));
    QVERIFY(results.rows[0].result.totals.endedEarly);
    QCOMPARE(results.rows[0].result.totals.refusedMarks, 1);
    QVERIFY(results.rows[1].result.totals.complete);
    QCOMPARE(results.rows[1].result.totals.seconds, 75);
    for (const ResultRow& row : results.rows)
        QVERIFY(row.result.trusted());
    const QStringList rejected = rejectedNames(results);
    // Of the seven .tovmar files one is the test and two are rows; the remaining four are listed
    // by name.
    QCOMPARE(rejected.size(), 4);
    QCOMPARE(rejected[0], QStringLiteral("Adam Iný – Test 3B.tovmar: výsledok iného testu („Test 3B“)"));
    QVERIFY2(rejected[1].startsWith("pokazeny.tovmar: nie je to súbor konštrukcie"), qPrintable(rejected[1]));
    QCOMPARE(rejected[2], QStringLiteral("Test 3B.tovmar: zadanie iného testu („Test 3B“)"));
    QCOMPARE(rejected[3], QStringLiteral("uloha.tovmar: nie je to výsledok testu"));
    QCOMPARE(resultsHeadline(results), QStringLiteral("Test „Test 3A“: 2 výsledky; 4 iné súbory"));
}

// Results chosen one by one: the test is the one beside them.
void tst_ClassResults::filesWithTheTestBeside() {
    const ClassFolder f;
    // Just two results are handed over; the test must be found in the folder they lie in.
    const ClassResults results =
        readClassResultsFiles({f.path("Ján Novák – Test 3A.tovmar"), f.path("Adam Iný – Test 3B.tovmar")});
    QVERIFY(results.test);
    // Both tests have one result among the files: the first by name is taken.
    QCOMPARE(results.rows.size(), size_t(1));
    QCOMPARE(results.rejected.size(), size_t(1));
    QCOMPARE(results.rows[0].result.student, results.test->id == "test-a" ? "Ján Novák" : "Adam Iný");
}

void tst_ClassResults::noTest() {
    const ClassFolder f;
    // Both have to go, or the remaining one would be taken as the class's test.
    QVERIFY(QFile::remove(f.path("Test 3A.tovmar")));
    QVERIFY(QFile::remove(f.path("Test 3B.tovmar")));
    const ClassResults results = readClassResultsFolder(f.dir.path());
    QVERIFY(!results.test);
    QCOMPARE(results.problem, QStringLiteral("Súbor testu pre triedu sa nenašiel."));
    QVERIFY(results.rows.empty());
    // Results without their test are still listed, with a reason that names the cause, rather than
    // dropped.
    QVERIFY(rejectedNames(results).contains(
        QStringLiteral("Ján Novák – Test 3A.tovmar: výsledok testu, ktorého súbor sa nenašiel")));
}

void tst_ClassResults::folderCannotBeRead() {
    const ClassFolder f;
    const ClassResults results = readClassResultsFolder(f.path("chyba"));
    QVERIFY(!results.test);
    QCOMPARE(
        results.problem,
        QStringLiteral("Priečinok „%1“ sa nedá prečítať.").arg(QDir::toNativeSeparators(f.path("chyba"))));
}

void tst_ClassResults::csvLine_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("line");
    // An empty last field still leaves the semicolon before it, so the column count stays right.
    QTest::newRow("plain") << QStringList{"Ján Novák", "12", ""} << QByteArray("Ján Novák;12;\r\n");
    QTest::newRow("a separator") << QStringList{"a;b", "c"} << QByteArray("\"a;b\";c\r\n");
    // Each quote inside is doubled and the field is then wrapped in quotes. The expected bytes
    // include the CRLF that ends the line.
    QTest::newRow("quotes doubled") << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
    // The break inside the field stays a bare LF, while the row ends in CRLF.
    QTest::newRow("a line break") << QStringList{"two\nlines"} << QByteArray("\"two\nlines\"\r\n");
    QTest::newRow("spaces at the ends") << QStringList{" x"} << QByteArray("\" x\"\r\n");
    // The leading apostrophe makes a spreadsheet take fields that begin with = or @ as text
    // instead of working them out.
    QTest::newRow("a formula") << QStringList{"=1+1", "@A1"} << QByteArray("'=1+1;'@A1\r\n");
    QTest::newRow("a comma stays") << QStringList{"kocka, typ 3"} << QByteArray("kocka, typ 3\r\n");
}

void tst_ClassResults::csvLine() {
    QFETCH(QStringList, fields);
    // The :: is needed because inside the class csvLine names this slot.
    QTEST(::csvLine(fields), "line");
}

// The BOM, the header, a row per student with the time in seconds, then the other files.
void tst_ClassResults::csvTable() {
    const ClassFolder f;
    const QString csv = f.path("trieda.csv");
    // The writer returns the error text, so an empty string means success.
    QCOMPARE(writeResultsCsv(csv, readClassResultsFolder(f.dir.path())), QString());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the BOM, or the header would not compare equal.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines[0],
             QStringLiteral("Meno;Úloha;Hotový;Čas (s);Kroky;Odmietnuté označenia;Vrátené označenia;"
                            "Ukončený predčasne;Upozornenie;Súbor"));
    // The second student row, after the one sorted first by name. A plain split works because none
    // of these fields holds a semicolon.
    const QStringList jan = lines[2].split(';');
    QCOMPARE(jan.size(), 10);
    QCOMPARE(jan[0], QStringLiteral("Ján Novák"));
    QVERIFY2(jan[1].startsWith("kocka, typ "), qPrintable(jan[1]));
    QCOMPARE(jan[2], QStringLiteral("áno"));
    QCOMPARE(jan[3], QStringLiteral("75"));
    QCOMPARE(jan[8], QString());
    QCOMPARE(lines[1].split(';')[7], QStringLiteral("áno")); // Eva ended early
    QCOMPARE(lines[3], QString());
    QCOMPARE(lines[4], QStringLiteral("Iné súbory;Dôvod"));
    // Header, two students and a blank line make 4; the second header, four rejected files and the
    // empty last piece bring it to 10.
    QCOMPARE(lines.size(), 4 + 1 + 4 + 1); // ... and the empty piece after the last line break
}

void tst_ClassResults::pdfOnOnePage() {
    const ClassFolder f;
    ClassResults results = readClassResultsFolder(f.dir.path());
    // A large class: its rows still fit one page.
    for (int i = 0; i < 40; ++i) {
        // A copy rather than a reference, since push_back may move the vector's rows.
        ResultRow row = results.rows[1];
        // Two digits, so the names run from 00 to 39 and the text search below can look for the
        // first and the last of them.
        row.result.student = QStringLiteral("Žiak %1").arg(i, 2, 10, QLatin1Char('0'));
        results.rows.push_back(row);
    }
    const QString pdf = f.path("trieda.pdf");
    QCOMPARE(writeResultsPdf(pdf, results), QString());
    const QString info = QString::fromUtf8(popplerOutput(QStringLiteral("pdfinfo"), {pdf}));
    // The line break in the pattern keeps a count such as 12 from passing as 1.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // With - as the output file pdftotext writes to standard output; -raw keeps the order of the
    // content stream instead of rebuilding the layout.
    const QString text =
        QString::fromUtf8(popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, "-"}));
    for (const char* expected : {"Test 3A", "Ján Novák", "Eva Malá", "Žiak 00", "Žiak 39",
                                 "zadanie iného testu („Test 3B“)", "Odmietnuté"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
}

TOVMAR_TEST_MAIN(tst_ClassResults)
#include "tst_class_results.moc"
