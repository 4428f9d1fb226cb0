// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet_tasks.h"

#include "construction/given_clearance.h"
#include "platform/picture.h"
#include "scene/scene.h"
#include "tutor/random_source.h"
#include "tutor/tutor.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {
// Far more steps than any section takes; a solver that ran on would otherwise hang the sheet.
constexpr int kMaxSolverSteps = 100;
// A plane seen less than this (planeSeen) is drawn again: its section would be a sliver in the key.
constexpr double kLeastSeen = 0.3;
// Draws of a task before one seen too little, or with a given point beside another edge, is taken all the
// same.
constexpr int kViewDraws = kClearTaskDraws;

// The default view of the solid, as the sheet draws it.
Projection defaultView(const std::shared_ptr<const Solid>& solid) {
    Construction construction(solid);
    MemoryPicture picture(400, 400);
    Scene scene(&picture, {}, nullptr, &construction);
    scene.setViewKind(ViewKind::School);
    scene.fitViewToSolid();
    return scene.view().projection();
}

// How much of the task's plane the view shows: the image of its given triangle against the triangle's true
// area, as a fraction of the same for the solid's best-seen face. Near 0 the plane is seen edge-on.
double planeSeen(const Construction& task, const Projection& view) {
    const auto shown = [&view](Vector3 a, Vector3 b, Vector3 c) {
        const Vector3 n = cross(b - a, c - a);
        const double truth = std::sqrt(dot(n, n));
        const double image =
            std::fabs(cross(view.toScreen(b) - view.toScreen(a), view.toScreen(c) - view.toScreen(a)));
        return truth > 0 ? image / truth : 0;
    };
    const Solid& solid = task.solid();
    double best = 0;
    for (int f = 0; f < solid.faceCount(); ++f) {
        const auto& corners = solid.faceVertices(f);
        best = std::max(best,
                        shown(solid.vertex(corners[0]), solid.vertex(corners[1]), solid.vertex(corners[2])));
    }
    const double plane =
        shown(task.sectionPoint(0).position, task.sectionPoint(1).position, task.sectionPoint(2).position);
    return best > 0 ? plane / best : 0;
}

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
        kinds |= Tutor(&probe).generator().availableTaskKinds();
    }
    return kinds;
}

namespace {
// A task of the kind on the solid, drawn again while its plane shows too little in the school's view or a
// given point sits beside an edge; nothing when the solid gives no task of the kind.
std::optional<Construction> niceTaskOn(const std::shared_ptr<const Solid>& solid, TaskKind kind,
                                       RandomSource& random) {
    const Projection view = defaultView(solid);
    Construction task(solid);
    Tutor tutor(&task);
    tutor.generator().setRandom(&random);
    bool made = false;
    for (int draw = 0; draw < kViewDraws; ++draw) {
        made = tutor.generator().generateNiceTask(kind);
        if (!made || (planeSeen(task, view) >= kLeastSeen && givenPointsClear(task, view)))
            break;
    }
    if (!made)
        return std::nullopt;
    return task;
}
} // namespace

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
            if (Tutor(&probe).generator().availableTaskKinds() & taskKindBit(kind))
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
        result.problem =
            solids.empty()
                ? QCoreApplication::translate("Worksheet", "Nie je zvolené žiadne teleso.")
                : QCoreApplication::translate("Worksheet", "Žiadny zo zvolených typov úloh sa na zvolených "
                                                           "telesách nedá zadať.");
        return result;
    }

    RandomSource random(options.seed);
    // How many tasks each solid has so far: the next task goes to the one that has fewest, so that every
    // solid chosen appears although only some can have the harder kinds.
    std::map<const Solid*, int> uses;
    for (int i = 0; i < options.taskCount; ++i) {
        // The kinds in equal blocks, easiest first, as a sheet is worked through.
        const size_t k = size_t(i) * kinds.size() / size_t(options.taskCount);
        std::vector<std::shared_ptr<const Solid>> able = solidsFor[k];
        std::stable_sort(able.begin(), able.end(),
                         [&uses](const auto& a, const auto& b) { return uses[a.get()] < uses[b.get()]; });
        // One that fails to give the kind (no draw kept) makes way for the next.
        for (size_t tried = 0; tried < able.size(); ++tried) {
            const std::shared_ptr<const Solid>& solid = able[tried];
            const std::optional<Construction> task = niceTaskOn(solid, kinds[k], random);
            if (!task)
                continue;
            result.tasks.push_back({*task, solved(*task), kinds[k]});
            ++uses[solid.get()];
            break;
        }
    }
    if (result.tasks.empty())
        result.problem = QCoreApplication::translate(
            "Worksheet", "Na zvolených telesách sa nepodarilo zadať žiadnu úlohu.");
    return result;
}

QString sheetSolidName(SolidKind kind) {
    return kind.shortName();
}

QString worksheetSettingsLine(const WorksheetOptions& options, const WorksheetTasks& tasks) {
    QStringList solids;
    for (SolidKind kind : solidKinds())
        if (std::find(options.solids.begin(), options.solids.end(), kind) != options.solids.end())
            solids << sheetSolidName(kind);
    QStringList kinds;
    for (size_t k = 0; k < kTaskKinds.size(); ++k)
        if (std::any_of(tasks.tasks.begin(), tasks.tasks.end(),
                        [&](const WorksheetTask& t) { return t.kind == kTaskKinds[k]; }))
            kinds << QString::number(k + 1);
    return QCoreApplication::translate("Worksheet", "Semienko %1 · telesá: %2 · typy: %3 · úloh: %4")
        .arg(options.seed)
        .arg(solids.join(QStringLiteral(", ")), kinds.join(QStringLiteral(", ")))
        .arg(options.taskCount);
}
