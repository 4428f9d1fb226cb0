// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/class_result_check.h"

#include "tutor/exact_section.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
// The construction is on the task's solid with the task's given points, each where the test put it.
bool holdsTask(const Construction& construction, const Construction& task) {
    // Equal counts are needed before the loop, which reads both constructions by the same index.
    // Points are compared place by place, so the same points in another order do not match.
    // Whatever the student added after the given points is not looked at here.
    if (!(construction.solid() == task.solid()) || construction.givenCount() != task.givenCount())
        return false;
    for (int i = 0; i < task.givenCount(); ++i)
        if (!(construction.sectionPoint(i) == task.sectionPoint(i)))
            return false;
    return true;
}

bool taskAgrees(const ClassTest& test, const ClassResultRecord& record,
                const std::optional<Construction>& construction) {
    // The range check comes first because the index is used on test.tasks below;
    // classRecordFromJson has already refused negative ones. The student's task is worked out anew
    // from the name, so a changed name can point to another task.
    if (record.taskIndex >= int(test.tasks.size()) || record.taskIndex != test.taskIndexFor(record.student))
        return false;
    const ClassTestTask& task = test.tasks[size_t(record.taskIndex)];
    // Without a construction only the kind is compared, since the missing construction has been
    // reported as a fault of its own.
    return record.kind == task.kind && (!construction || holdsTask(*construction, task.task));
}
} // namespace

bool CheckedResult::has(ResultFault fault) const {
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
}

// Faults are gathered instead of stopping at the first, so that one file can show several. Only an
// unreadable record ends the check early, as nothing else can be compared then; the result keeps
// its default task index of -1.
CheckedResult checkClassResult(const ClassTest& test, const QJsonObject& root,
                               const std::optional<Construction>& construction) {
    CheckedResult result;
    auto fault = [&result](ResultFault f) { result.faults.push_back(f); };
    const std::optional<ClassResultRecord> record = classRecordFromJson(root.value("classResult").toObject());
    if (!record) {
        fault(ResultFault::Record);
        return result;
    }
    result.student = record->student.simplified();
    result.taskIndex = record->taskIndex;
    result.kind = record->kind;
    if (construction)
        result.solid = construction->solidKind();
    else
        fault(ResultFault::Construction);
    if (!checksumHolds(root, test.key))
        fault(ResultFault::Checksum);

    // A log that cannot be replayed leaves the totals at their defaults; the stated ones are never
    // shown in their place. The two branches exclude each other, so Log is added at most once.
    const std::optional<ClassTestReplay> replay = record->log.replay();
    if (replay) {
        result.totals = replay->totals;
        if (construction && !logMatchesConstruction(*replay, *construction))
            fault(ResultFault::Log);
        if (!(record->totals == replay->totals))
            fault(ResultFault::Totals);
    } else {
        fault(ResultFault::Log);
    }
    // This replaces the completion taken from the log, so it must stay after the totals are
    // copied. For example, a log that ends in completion over an inexact section shows as not
    // complete and gets the Section fault below.
    result.totals.complete = construction && isExactSection(*construction);
    if (replay && construction && result.totals.complete != replay->totals.complete)
        fault(ResultFault::Section);
    if (!taskAgrees(test, *record, construction))
        fault(ResultFault::Task);
    return result;
}

QString editedOutsideText() {
    return QCoreApplication::translate("ClassResult", "Súbor bol upravený mimo programu.");
}

QString resultFaultText(ResultFault fault) {
    // With no default case, a compiler can warn when a new ResultFault has no text here.
    switch (fault) {
    case ResultFault::Record:
        return QCoreApplication::translate("ClassResult", "Záznam testu chýba alebo sa nedá prečítať.");
    case ResultFault::Construction:
        return QCoreApplication::translate("ClassResult", "Konštrukcia v súbore nie je platná.");
    case ResultFault::Checksum:
        return QCoreApplication::translate("ClassResult", "Kontrolný súčet nesedí.");
    case ResultFault::Log:
        return QCoreApplication::translate(
            "ClassResult",
            "Záznam krokov nie je taký, aký program zapisuje, alebo nesúhlasí s konštrukciou.");
    case ResultFault::Totals:
        return QCoreApplication::translate("ClassResult", "Uvedené súčty nesúhlasia so záznamom krokov.");
    case ResultFault::Section:
        return QCoreApplication::translate("ClassResult", "Záznam o dokončení nesúhlasí s rezom v súbore.");
    case ResultFault::Task:
        return QCoreApplication::translate("ClassResult", "Úloha nie je úlohou tohto žiaka v teste.");
    }
    return {};
}
