// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a saved construction on the hexagonal prism, the largest of the school's solids: a solved task with
// 200 construction lines added, read, checked against its solid and drawn through the real main window.
#include "bench_support.h"

#include "app/document.h"
#include "app/main_window.h"
#include "app/tovmar_file.h"
#include "tutor/random_source.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <random>

namespace {
constexpr int kAddedLines = 200;

// Lines through two random points on the prism's edges, each a step of its own, as the line tool draws them.
Construction prismWithLines() {
    Construction c(
        std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(*solidKindNamed(u"hranol6")))));
    RandomSource random(3);
    Tutor tutor(&c);
    tutor.generator().setRandom(&random);
    if (!tutor.generator().generateTask())
        qFatal("no task on the prism");
    while (tutor.solveStep()) {
    }
    std::mt19937 draw(5);
    std::uniform_int_distribution<int> edge(0, c.solid().edgeCount() - 1);
    std::uniform_real_distribution<double> along(0, 1);
    auto pointOnEdge = [&] {
        const Solid::Edge& e = c.solid().edgeVertices(edge(draw));
        const Vector3 a = c.solid().vertex(e[0]), b = c.solid().vertex(e[1]);
        return a + (b - a) * along(draw);
    };
    for (int i = 0; i < kAddedLines; ++i) {
        ConstructionLine line;
        line.a = pointOnEdge();
        line.b = pointOnEdge();
        c.addLine(line);
        c.recordStep(ConstructionStep::Kind::Line, QStringLiteral("Priamka cez dva body"));
    }
    return c;
}

struct PrismWindow {
    QTemporaryDir dir;
    RandomSource random{1};
    std::unique_ptr<MainWindow> form;
    QString file;
    size_t lineCount = 0;

    PrismWindow() {
        MainWindowOptions options;
        options.settingsFile = dir.filePath(QStringLiteral("Tovmar.ini"));
        options.preferencesFile = dir.filePath(QStringLiteral("tovmar.conf"));
        options.textFolder = QStringLiteral(TOVMAR_DATA_DIR);
        form = std::make_unique<MainWindow>(&random, options);
        form->show();
        QApplication::processEvents();
        const Construction c = prismWithLines();
        lineCount = c.lines().size();
        file = dir.filePath(QStringLiteral("hranol6.tovmar"));
        QString error;
        if (!writeTovmarFile(file, {c, std::nullopt}, &error))
            qFatal("%s", qPrintable(error));
    }
};

void openPrism(benchmark::State& state) {
    PrismWindow w;
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state)
        watch.time([&] { w.form->openFile(w.file); });
    if (w.form->document().construction().lines().size() != w.lineCount)
        state.SkipWithError("the file did not open");
}

// The reader alone: the file, its JSON, the solid and the construction checked.
void readPrism(benchmark::State& state) {
    PrismWindow w;
    Stopwatch watch(state);
    watch.setReportFrame(true);
    bool read = true;
    for (auto _ : state)
        watch.time([&] { read = read && readTovmarFile(w.file, nullptr).has_value(); });
    if (!read)
        state.SkipWithError("the file was refused");
}
} // namespace

void registerSolidFileBenchmarks() {
    benchmark::RegisterBenchmark("OpenSolid/hranol6, 200 lines/621x469", openPrism)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadSolid/hranol6, 200 lines", readPrism)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
