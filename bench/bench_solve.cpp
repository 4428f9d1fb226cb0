// SPDX-License-Identifier: GPL-3.0-or-later
// "Urob celý": the whole solution of a generated task of each kind, from its three given points, on the cube
// and on each of the other solids.
#include "bench_support.h"

#include "tutor/random_source.h"
#include "instructions/instruction_window.h"
#include "settings/settings.h"

#include <QString>
#include <QTemporaryDir>

namespace {
constexpr int kTaskSeeds = 16; // the iterations cycle through this many tasks of the kind
const char* const kKindNames[4] = {"join", "parallel", "extend", "skew"};

void wholeSolution(benchmark::State& state, PictureSize size, int kind) {
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("Tovmar.ini")));
    settings.setTaskKinds(uint8_t(1u << kind));
    InstructionWindow text(nullptr, QStringLiteral(TOVMAR_DATA_DIR));
    text.showSituation();
    MemoryPicture picture(size.width, size.height);
    Construction construction;
    Scene scene(&picture, {}, &text, &construction);
    std::unique_ptr<Tutor> cube;
    Stopwatch watch(state);
    int seed = 0;
    for (auto _ : state) {
        // A fresh cube and construction in the same scene and view, with the next task of the kind.
        construction = Construction{};
        cube = std::make_unique<Tutor>(&construction);
        scene.setEdges(cube->edgeEnds());
        RandomSource random(uint64_t(seed++ % kTaskSeeds));
        cube->setRandom(&random);
        cube->setTaskKinds(&settings);
        cube->setTextSink(&text);
        cube->setCompletionHandler([&scene] { scene.cancelTool(false); });
        if (!cube->generateTask()) {
            state.SkipWithError("no task generated");
            break;
        }
        // As the button does, without its final redraw, which the Redraw cases measure.
        watch.time([&] {
            cube->setAdviceMode(false);
            bool first = true;
            while (cube->solveStep())
                if (first) {
                    scene.cancelTool(true);
                    first = false;
                }
        });
        if (!cube->sectionComplete()) {
            state.SkipWithError("the solver left the section incomplete");
            break;
        }
    }
}
// The same on each solid, through the tasks of every kind it can have.
void wholeSolutionOn(benchmark::State& state, SolidShape shape) {
    InstructionWindow text(nullptr, QStringLiteral(TOVMAR_DATA_DIR));
    text.showSituation();
    MemoryPicture picture(621, 469);
    const auto solid = std::make_shared<const Solid>(Solid::make(shape));
    Construction construction(solid);
    Scene scene(&picture, {}, &text, &construction);
    std::unique_ptr<Tutor> tutor;
    Stopwatch watch(state);
    int seed = 0;
    for (auto _ : state) {
        construction = Construction(solid);
        tutor = std::make_unique<Tutor>(&construction);
        scene.setEdges(tutor->edgeEnds());
        RandomSource random(uint64_t(seed++ % kTaskSeeds));
        tutor->setRandom(&random);
        tutor->setTextSink(&text);
        tutor->setCompletionHandler([&scene] { scene.cancelTool(false); });
        if (!tutor->generateTask()) {
            state.SkipWithError("no task generated");
            break;
        }
        watch.time([&] {
            tutor->setAdviceMode(false);
            bool first = true;
            while (tutor->solveStep())
                if (first) {
                    scene.cancelTool(true);
                    first = false;
                }
        });
        if (!tutor->sectionComplete()) {
            state.SkipWithError("the solver left the section incomplete");
            break;
        }
    }
}
} // namespace

void registerSolveBenchmarks() {
    for (const SolidKindInfo& info : kSolidKinds) {
        const std::string name = std::string("WholeSolution/621x469/solid:") + info.name;
        benchmark::RegisterBenchmark(name.c_str(), wholeSolutionOn, SolidShape::defaultOf(info.kind))
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (PictureSize size : kPictureSizes)
        for (int kind = 0; kind < 4; ++kind) {
            const QString name = QStringLiteral("WholeSolution/%1x%2/%3")
                                     .arg(size.width)
                                     .arg(size.height)
                                     .arg(kKindNames[kind]);
            benchmark::RegisterBenchmark(name.toStdString().c_str(), wholeSolution, size, kind)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
}
