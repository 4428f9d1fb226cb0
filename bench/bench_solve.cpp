// "Urob celý": the whole solution of a generated task of each kind, from its three given points.
#include "bench_support.h"

#include "cube/random.h"
#include "instructions/text_okno.h"
#include "settings/settings.h"

#include <QString>
#include <QTemporaryDir>

namespace {
constexpr int kTaskSeeds = 16; // the iterations cycle through this many tasks of the kind
const char* const kKindNames[4] = {"join", "parallel", "extend", "skew"};

void WholeSolution(benchmark::State& state, TPictureSize size, int kind) {
    QTemporaryDir dir;
    TSettings settings(dir.filePath(QStringLiteral("Tovmar.ini")));
    settings.TaskKinds = uint8_t(1u << kind);
    TFormText text(nullptr, QStringLiteral(TOVMAR_DATA_DIR));
    text.ShowSituation();
    TMemoryPicture picture(size.Width, size.Height);
    t3dmain scene(&picture, {}, &text);
    std::unique_ptr<TKocka> cube;
    TStopwatch watch(state);
    int seed = 0;
    for (auto _ : state) {
        // A fresh cube in the same scene and view, with the next task of the kind.
        while (scene.ObjectCount > 0)
            scene.RemoveObject(scene.Objects[0].get());
        cube = std::make_unique<TKocka>(&scene, Vektor3(-10, -10, -10), 20);
        TRandom random(uint64_t(seed++ % kTaskSeeds));
        cube->Random = &random;
        cube->Settings = &settings;
        cube->Text = &text;
        cube->DisableTools = [&scene] { scene.CancelTool(false); };
        if (!cube->GenerateTask()) {
            state.SkipWithError("no task generated");
            break;
        }
        // As the button does, without its final Redraw, which the Redraw cases measure.
        watch.Time([&] {
            cube->AdviceMode = false;
            bool first = true;
            while (cube->SolveStep())
                if (first) {
                    scene.CancelTool(true);
                    first = false;
                }
        });
        if (!cube->SectionComplete()) {
            state.SkipWithError("the solver left the section incomplete");
            break;
        }
    }
}
} // namespace

void RegisterSolveBenchmarks() {
    for (TPictureSize size : kPictureSizes)
        for (int kind = 0; kind < 4; ++kind) {
            const QString name = QStringLiteral("WholeSolution/%1x%2/%3")
                                     .arg(size.Width)
                                     .arg(size.Height)
                                     .arg(kKindNames[kind]);
            benchmark::RegisterBenchmark(name.toStdString().c_str(), WholeSolution, size, kind)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
}
