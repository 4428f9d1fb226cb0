// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet: 24 tasks on all six solids with the answer key, made and written as a PDF (target: under 2
// s), and, apart, the tasks alone (drawn from the seed and solved).
#include "bench_support.h"

#include "app/worksheet.h"

#include <QTemporaryDir>

namespace {
WorksheetOptions fullSheet() {
    WorksheetOptions options;
    options.solids.clear();
    for (SolidKind solidKind : solidKinds())
        options.solids.push_back(solidKind);
    options.taskCount = kMaxWorksheetTasks;
    options.seed = 12345;
    options.answerKey = true;
    return options;
}

void writeSheet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    Stopwatch watch(state);
    for (auto _ : state) {
        QString error;
        watch.time([&] { error = Worksheet(fullSheet()).write(path); });
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
}

void makeTasks(benchmark::State& state) {
    Stopwatch watch(state);
    for (auto _ : state) {
        WorksheetTasks tasks;
        watch.time([&] { tasks = makeWorksheetTasks(fullSheet()); });
        benchmark::DoNotOptimize(tasks);
    }
}
} // namespace

void registerWorksheetBenchmarks() {
    benchmark::RegisterBenchmark("Worksheet/24 tasks with key/PDF written", writeSheet)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Worksheet/24 tasks/drawn and solved", makeTasks)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
