// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's export: a PNG at four times the default picture's size with 200 construction lines, written
// to a file and, apart, only drawn.
#include "bench_support.h"

#include "app/picture_export.h"

#include <QTemporaryDir>

namespace {
constexpr PictureSize kDefaultPicture{621, 469};
constexpr int kExportLines = 200;
constexpr int kSectionPoints = 6;
constexpr int kFactor = 4;

void exportPngFile(benchmark::State& state) {
    BenchScene bench(kDefaultPicture, kExportLines, kSectionPoints);
    bench.scene->redraw();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    Stopwatch watch(state);
    for (auto _ : state) {
        QString error;
        watch.time([&] { error = exportPng(path, *bench.scene, kFactor); });
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
}

// The drawing alone, without the PNG encoding and the file.
void renderOnly(benchmark::State& state) {
    BenchScene bench(kDefaultPicture, kExportLines, kSectionPoints);
    bench.scene->redraw();
    Stopwatch watch(state);
    for (auto _ : state) {
        QImage image;
        watch.time([&] { image = renderPicture(*bench.scene, kFactor); });
        benchmark::DoNotOptimize(image);
    }
}
} // namespace

void registerExportBenchmarks() {
    benchmark::RegisterBenchmark("ExportPng4x/200 lines/621x469", exportPngFile)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RenderPicture4x/200 lines/621x469", renderOnly)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
