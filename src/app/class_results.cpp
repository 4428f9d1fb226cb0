// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_results.h"

#include "app/tovmar_file.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace {
// One file as read: a test, a result (its test's id), or neither with the reason.
struct ReadFile {
    // Absolute, because gather recognises the test's own file by comparing paths.
    QString path;
    QJsonObject root;
    std::optional<ClassTest> test;
    QString resultOf; // a result: the id of its test (empty when unreadable)
    bool isResult = false;
    QString reason;
};

// Being a test is asked first, so a file with both "classTest" and "classResult" counts as a test.
// A test that cannot be read ends with neither test nor isResult set, and gather then lists it
// with the reason left here.
ReadFile readOne(const QString& path) {
    ReadFile file{QFileInfo(path).absoluteFilePath(), {}, std::nullopt, {}, false, {}};
    const std::optional<QByteArray> bytes = readTovmarFileBytes(path, &file.reason);
    const std::optional<QJsonObject> root = bytes ? tovmarRoot(*bytes, &file.reason) : std::nullopt;
    if (!root)
        return file;
    file.root = *root;
    if (isClassTestDocument(*root)) {
        file.test = classTestFromJson(*root, &file.reason);
    } else if (root->contains("classResult")) {
        file.isResult = true;
        file.resultOf = root->value("classResult").toObject().value("testId").toString();
    } else {
        file.reason = QCoreApplication::translate("ClassResults", "nie je to výsledok testu");
    }
    return file;
}

// The order by name matters beyond display: chooseTest settles ties by it, and the rejected files
// keep it.
QStringList tovmarFilesIn(const QDir& folder) {
    QStringList paths;
    const QDir::SortFlags byName = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    for (const QString& name : folder.entryList({QStringLiteral("*.tovmar")}, QDir::Files, byName))
        paths << folder.filePath(name);
    return paths;
}

// The test most results name, the first by file name when as many name two.
const ReadFile* chooseTest(const std::vector<ReadFile>& files) {
    // Results are counted by the test id they name. With 3 results for one test and 5 for another
    // the second is chosen; with 3 and 3 the strict comparison keeps the earlier file. A test that
    // no result names can still be chosen, with a count of 0.
    std::map<QString, int> named;
    for (const ReadFile& file : files)
        if (file.isResult)
            ++named[file.resultOf];
    const ReadFile* chosen = nullptr;
    for (const ReadFile& file : files)
        if (file.test && (!chosen || named[file.test->id] > named[chosen->test->id]))
            chosen = &file;
    // The pointer leads into the caller's vector, which must not change while it is in use; it is
    // null when there is no test among the files.
    return chosen;
}

// The file is read a second time, now as a whole document, to get its construction. If that fails
// the row is still made, and checkClassResult reports the construction as a fault. The JSON object
// from the first reading serves for the checksum and the record.
ResultRow checkedRow(const ClassTest& test, const ReadFile& file) {
    QString ignored;
    const std::optional<QByteArray> bytes = readTovmarFileBytes(file.path, &ignored);
    std::optional<TovmarDocument> document = bytes ? readTovmarBytes(*bytes, &ignored) : std::nullopt;
    return {file.path, checkClassResult(test, file.root,
                                        document ? std::optional(document->construction) : std::nullopt)};
}

ClassResults gather(std::vector<ReadFile> files, const std::vector<ReadFile>& elsewhere) {
    ClassResults results;
    // A test among the files themselves comes before one found elsewhere. Files from elsewhere
    // serve only for this choice and never become rows or rejected entries.
    const ReadFile* test = chooseTest(files);
    if (!test)
        test = chooseTest(elsewhere);
    if (test) {
        results.test = test->test;
        results.testFile = test->path;
    } else {
        results.problem = QCoreApplication::translate("ClassResults", "Súbor testu pre triedu sa nenašiel.");
    }
    for (const ReadFile& file : files) {
        if (test && file.path == test->path)
            continue;
        QString reason = file.reason;
        // The order of the cases matters: the third reads the test's id, which needs the second to
        // have dealt with a missing test. A result whose test id is empty is not sent away as
        // another test's; it becomes a row, and its record is reported as unreadable there.
        if (file.test)
            reason = QCoreApplication::translate("ClassResults", "zadanie iného testu („%1“)")
                         .arg(file.test->title);
        else if (file.isResult && !test)
            reason = QCoreApplication::translate("ClassResults", "výsledok testu, ktorého súbor sa nenašiel");
        else if (file.isResult && !file.resultOf.isEmpty() && file.resultOf != test->test->id)
            reason = QCoreApplication::translate("ClassResults", "výsledok iného testu („%1“)")
                         .arg(file.root.value("classResult").toObject().value("testTitle").toString());
        else if (file.isResult) {
            results.rows.push_back(checkedRow(*test->test, file));
            continue;
        }
        results.rejected.push_back({file.path, reason});
    }
    QCollator collator;
    // A stable sort, so that results under equal names stay in the order of their files.
    std::stable_sort(results.rows.begin(), results.rows.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.result.student, b.result.student) < 0;
    });
    return results;
}

std::vector<ReadFile> readEach(const QStringList& paths) {
    std::vector<ReadFile> files;
    for (const QString& path : paths)
        files.push_back(readOne(path));
    return files;
}
} // namespace

ClassResults readClassResultsFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) {
        ClassResults results;
        results.problem = QCoreApplication::translate("ClassResults", "Priečinok „%1“ sa nedá prečítať.")
                              .arg(QDir::toNativeSeparators(folder));
        return results;
    }
    return gather(readEach(tovmarFilesIn(QDir(folder))), {});
}

ClassResults readClassResultsFiles(const QStringList& files) {
    std::vector<ReadFile> chosen = readEach(files);
    std::vector<ReadFile> beside;
    // The folder is searched only when no chosen file is a readable test, and only the first
    // file's folder is used. The check for an empty list must come before constFirst. Among
    // several tests found there, the choice counts the results in that folder.
    if (!files.isEmpty() && !chooseTest(chosen))
        beside = readEach(tovmarFilesIn(QFileInfo(files.constFirst()).absoluteDir()));
    return gather(std::move(chosen), beside);
}
