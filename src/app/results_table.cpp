// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/results_table.h"

#include "app/worksheet_tasks.h"
#include "construction/test_counter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
// Words a class's results for people: a row's cells, its sort keys and details, the headline, and
// the summary of one student's test. resultText and resultSortKey choose by the same ResultColumn,
// and the key falls back on the shown text where a column has no number to sort by. The words are
// translated at each call and none are kept, so a text asked for again after a change of language
// comes in the new one.
QString yesNo(bool yes) {
    return yes ? QCoreApplication::translate("ResultsTable", "áno")
               : QCoreApplication::translate("ResultsTable", "nie");
}

// A file whose record names nobody is shown by its file name.
QString shownName(const ResultRow& row) {
    // Only the last ending is cut: "work.v2.dat" is shown as "work.v2".
    return row.result.student.isEmpty() ? QFileInfo(row.file).completeBaseName() : row.result.student;
}

QString resultTaskText(const CheckedResult& result) {
    // Both values are dereferenced below, so a result lacking either gets a dash instead.
    if (!result.kind || !result.solid)
        return QStringLiteral("–");
    // The kind and the index count from 0, the words from 1: kind 0 with index 2 reads "typ 1
    // (úloha 3)".
    return QCoreApplication::translate("ResultsTable", "%1, typ %2 (úloha %3)")
        .arg(sheetSolidName(*result.solid))
        .arg(int(*result.kind) + 1)
        .arg(result.taskIndex + 1);
}
} // namespace

QString resultColumnTitle(ResultColumn column) {
    switch (column) {
    case ResultColumn::Name:
        return QCoreApplication::translate("ResultsTable", "Meno");
    case ResultColumn::Task:
        return QCoreApplication::translate("ResultsTable", "Úloha");
    case ResultColumn::Complete:
        return QCoreApplication::translate("ResultsTable", "Hotový");
    case ResultColumn::Time:
        return QCoreApplication::translate("ResultsTable", "Čas");
    case ResultColumn::Steps:
        return QCoreApplication::translate("ResultsTable", "Kroky");
    case ResultColumn::Refused:
        return QCoreApplication::translate("ResultsTable", "Odmietnuté označenia");
    case ResultColumn::Undone:
        return QCoreApplication::translate("ResultsTable", "Vrátené označenia");
    case ResultColumn::EndedEarly:
        return QCoreApplication::translate("ResultsTable", "Ukončený predčasne");
    case ResultColumn::Warning:
        return QCoreApplication::translate("ResultsTable", "Upozornenie");
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // about a column added without a title.
    return {};
}

QString resultText(const ResultRow& row, ResultColumn column) {
    const ClassTestTotals& totals = row.result.totals;
    switch (column) {
    case ResultColumn::Name:
        return shownName(row);
    case ResultColumn::Task:
        return resultTaskText(row.result);
    case ResultColumn::Complete:
        return yesNo(totals.complete);
    case ResultColumn::Time:
        return durationText(totals.seconds);
    case ResultColumn::Steps:
        return QString::number(totals.steps);
    case ResultColumn::Refused:
        return QString::number(totals.refusedMarks);
    case ResultColumn::Undone:
        return QString::number(totals.undoneMarks);
    case ResultColumn::EndedEarly:
        return yesNo(totals.endedEarly);
    case ResultColumn::Warning:
        return row.result.trusted() ? QString() : editedOutsideText();
    }
    return {};
}

QVariant resultSortKey(const ResultRow& row, ResultColumn column) {
    const ClassTestTotals& totals = row.result.totals;
    switch (column) {
    case ResultColumn::Complete:
        // Sorted as 0 and 1, so "nie" comes before "áno" in ascending order whatever the
        // language's words are.
        return int(totals.complete);
    case ResultColumn::Time:
        return totals.seconds;
    case ResultColumn::Steps:
        return totals.steps;
    case ResultColumn::Refused:
        return totals.refusedMarks;
    case ResultColumn::Undone:
        return totals.undoneMarks;
    case ResultColumn::EndedEarly:
        return int(totals.endedEarly);
    case ResultColumn::Task:
        // By the number and not the words: as texts, task 10 would come before task 9 of the same
        // solid and type.
        return row.result.taskIndex;
    case ResultColumn::Name:
    case ResultColumn::Warning:
        return resultText(row, column);
    }
    return {};
}

QString resultDetails(const ResultRow& row) {
    QStringList lines;
    // One line for each fault, then the path; a row without faults gives the path alone.
    for (ResultFault fault : row.result.faults)
        lines << resultFaultText(fault);
    lines << QDir::toNativeSeparators(row.file);
    return lines.join(QLatin1Char('\n'));
}

QString resultsHeadline(const ClassResults& results) {
    // Without a test there is no title to name, and the problem is the whole headline.
    if (!results.test)
        return results.problem;
    // translate() puts in the count before arg() puts in the title, so a "%n" within a title stays
    // as it was typed.
    QString line = QCoreApplication::translate("ResultsTable", "Test „%1“: %n výsledkov", nullptr,
                                               int(results.rows.size()))
                       .arg(results.test->title);
    if (!results.rejected.empty())
        line += QStringLiteral("; ") + QCoreApplication::translate("ResultsTable", "%n iných súborov",
                                                                   nullptr, int(results.rejected.size()));
    return line;
}

QStringList classTestSummary(const ClassTestTotals& totals) {
    // Filled by position: the values must follow the order of TestResult's fields, as two swapped
    // counts would still compile.
    const TestResult result{totals.seconds, totals.refusedMarks, totals.undoneMarks, totals.steps,
                            totals.complete};
    QStringList lines = testSummary(result);
    // Only the first line is replaced, the counts after it stay. A test both complete and ended
    // early keeps the wording of a complete one.
    if (totals.endedEarly && !totals.complete)
        lines[0] = QCoreApplication::translate("ResultsTable", "Test bol ukončený predčasne. Čas: %1.")
                       .arg(durationText(totals.seconds));
    return lines;
}
