// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a class's results, the same on screen, in the CSV and in the PDF: their titles and each
// row's texts.
#pragma once

#include "app/class_results.h"

#include <QString>
#include <QVariant>

enum class ResultColumn { Name, Task, Complete, Time, Steps, Refused, Undone, EndedEarly, Warning };
inline constexpr int kResultColumnCount = 9;

QString resultColumnTitle(ResultColumn column);
// What the table shows.
QString resultText(const ResultRow& row, ResultColumn column);
// The value that the column sorts by: numbers as numbers, texts as texts.
QVariant resultSortKey(const ResultRow& row, ResultColumn column);
// The worded faults of an untrusted file, and the file's path.
QString resultDetails(const ResultRow& row);
// The summary of a student's class test as the instruction window says it: its time and counts, whether it
// was complete or ended early.
QStringList classTestSummary(const ClassTestTotals& totals);
// "Test „Test 3A“: 28 výsledkov", and the rejected files' count when there are some.
QString resultsHeadline(const ClassResults& results);
