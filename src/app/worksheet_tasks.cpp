// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet_tasks.h"

#include "tutor/random_source.h"
#include "tutor/tutor.h"

#include <QStringList>

#include <memory>

namespace {
// Far more steps than any section takes; a solver that ran on would otherwise hang the sheet.
constexpr int kMaxSolverSteps = 100;

std::shared_ptr<const Solid> defaultSolid(SolidKind kind) {
    return std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(kind)));
}

Construction solved(const Construction& task) {
    Construction solution = task;
    Tutor solver(&solution);
    for (int step = 0; step < kMaxSolverSteps && solver.solveStep(); ++step) {
    }
    return solution;
}
} // namespace

uint8_t possibleTaskKinds(const std::vector<SolidKind>& solids) {
    uint8_t kinds = 0;
    for (SolidKind kind : solids) {
        Construction probe(defaultSolid(kind));
        kinds |= Tutor(&probe).availableTaskKinds();
    }
    return kinds;
}

WorksheetTasks makeWorksheetTasks(const WorksheetOptions& options) {
    WorksheetTasks result;
    std::vector<std::shared_ptr<const Solid>> solids;
    for (SolidKind kind : options.solids)
        solids.push_back(defaultSolid(kind));
    // For each kind asked for, the solids that can have it.
    std::vector<TaskKind> kinds;
    std::vector<std::vector<std::shared_ptr<const Solid>>> solidsFor;
    for (TaskKind kind : kTaskKinds) {
        if (!(options.kinds & taskKindBit(kind)))
            continue;
        std::vector<std::shared_ptr<const Solid>> able;
        for (const auto& solid : solids) {
            Construction probe(solid);
            if (Tutor(&probe).availableTaskKinds() & taskKindBit(kind))
                able.push_back(solid);
        }
        if (able.empty()) {
            result.skippedKinds |= taskKindBit(kind);
            continue;
        }
        kinds.push_back(kind);
        solidsFor.push_back(std::move(able));
    }
    if (kinds.empty()) {
        result.problem = solids.empty() ? QStringLiteral("Nie je zvolené žiadne teleso.")
                                        : QStringLiteral("Žiadny zo zvolených typov úloh sa na zvolených "
                                                         "telesách nedá zadať.");
        return result;
    }

    RandomSource random(options.seed);
    for (int i = 0; i < options.taskCount; ++i) {
        // The kinds in equal blocks, easiest first, as a sheet is worked through.
        const size_t k = size_t(i) * kinds.size() / size_t(options.taskCount);
        const auto& able = solidsFor[k];
        // The solids in turn; one that fails to give the kind (no draw kept) makes way for the next.
        for (size_t tried = 0; tried < able.size(); ++tried) {
            Construction task(able[(size_t(i) + tried) % able.size()]);
            Tutor tutor(&task);
            tutor.setRandom(&random);
            if (!tutor.generateNiceTask(kinds[k]))
                continue;
            result.tasks.push_back({task, solved(task), kinds[k]});
            break;
        }
    }
    if (result.tasks.empty())
        result.problem = QStringLiteral("Na zvolených telesách sa nepodarilo zadať žiadnu úlohu.");
    return result;
}

QString worksheetSettingsLine(const WorksheetOptions& options) {
    QStringList solids;
    for (const SolidKindInfo& info : kSolidKinds)
        for (SolidKind kind : options.solids)
            if (kind == info.kind)
                solids << QLatin1String(info.name);
    QStringList kinds;
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if (options.kinds & taskKindBit(kTaskKinds[k]))
            kinds << QString::number(k + 1);
    return QStringLiteral("Semienko %1 · telesá: %2 · typy: %3 · úloh: %4")
        .arg(options.seed)
        .arg(solids.join(QStringLiteral(", ")), kinds.join(QStringLiteral(", ")))
        .arg(options.taskCount);
}
