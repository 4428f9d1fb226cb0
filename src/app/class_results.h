// SPDX-License-Identifier: GPL-3.0-or-later
// The results of one class test gathered from a folder or from files chosen: each student's result checked
// against the test, and the files that are no results of it listed apart with the reason.
#pragma once

#include "app/class_result_check.h"
#include "app/class_test.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct ResultRow {
    QString file; // absolute path
    CheckedResult result;
};

struct RejectedFile {
    QString file;
    QString reason; // in the user's language
};

struct ClassResults {
    std::optional<ClassTest> test;
    QString testFile;
    std::vector<ResultRow> rows;        // by the students' names, as the language sorts them
    std::vector<RejectedFile> rejected; // by file name
    // Why there are no results at all (the folder cannot be read, no test is found), or empty.
    QString problem;
};

// The .tovmar files of the folder (not of its subfolders). The test is the one that most of the results
// belong to, among the test files there.
ClassResults readClassResultsFolder(const QString& folder);
// The files chosen; when none of them is the test, it is looked for in the first file's folder.
ClassResults readClassResultsFiles(const QStringList& files);
