// SPDX-License-Identifier: GPL-3.0-or-later
// What a teacher is shown of a student's result file: worked out from its construction and its log, never
// taken from the totals it states, and every way in which the file disagrees with itself, with the test or
// with its checksum.
#pragma once

#include "app/class_result.h"
#include "app/class_test.h"

#include <QString>
#include <optional>
#include <vector>

enum class ResultFault {
    Record,       // the record is missing or unreadable
    Construction, // the construction is not one the program could have made
    Checksum,     // the keyed checksum does not hold
    Log,          // the log is not one the program writes, or its steps are not the construction's
    Totals,       // the totals stated are not the log's
    Section,      // the log's completion and the construction's section disagree
    Task,         // the task is not the test's task of this student, or not the construction's
};

struct CheckedResult {
    QString student;
    int taskIndex = -1;
    std::optional<TaskKind> kind;
    std::optional<SolidKind> solid;
    // Time, steps, refused and undone marks and an early end from the log; complete from the construction.
    ClassTestTotals totals;
    std::vector<ResultFault> faults;

    bool trusted() const { return faults.empty(); }
    bool has(ResultFault fault) const;
};

// root: the file's JSON object; construction: what the file reader made of it, nothing when it refused it.
CheckedResult checkClassResult(const ClassTest& test, const QJsonObject& root,
                               const std::optional<Construction>& construction);

// "Súbor bol upravený mimo programu.", said of every untrusted file.
QString editedOutsideText();
// What is wrong, for the teacher who wants to know more (Slovak source, translated).
QString resultFaultText(ResultFault fault);
