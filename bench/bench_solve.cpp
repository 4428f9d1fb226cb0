// SPDX-License-Identifier: GPL-3.0-or-later
// "Urob celý": the whole solution of a generated task of each kind, from its three given points, on the cube
// and on each of the other solids.
#include "bench_support.h"

#include "geometry/convex_hull.h"
#include "tutor/random_source.h"
#include "instructions/instruction_window.h"
#include "settings/settings.h"

#include <QString>
#include <QTemporaryDir>

#include <cmath>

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
        cube->generator().setRandom(&random);
        cube->generator().setTaskKinds(&settings);
        cube->setTextSink(&text);
        cube->setCompletionHandler([&scene] { scene.tools().cancel(false); });
        if (!cube->generator().generateTask()) {
            state.SkipWithError("no task generated");
            break;
        }
        // As the window does for a new task: the closing text is new again at the end of each solution.
        text.showText(SituationText::TaskSet);
        // As the button does, without its final redraw, which the Redraw cases measure.
        watch.time([&] {
            cube->setAdviceMode(false);
            bool first = true;
            while (cube->solveStep())
                if (first) {
                    scene.tools().cancel(true);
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
// The convex hull of twelve points on a sphere: twenty triangles, none of them parallel, the solid that the
// school's constructions do not reach and the planes' meetings do.
std::shared_ptr<const Solid> twentyFaces() {
    RandomSource random(20);
    for (;;) {
        std::vector<Vector3> points;
        while (points.size() < 12) {
            const Vector3 p{2 * random.randomFraction() - 1, 2 * random.randomFraction() - 1,
                            2 * random.randomFraction() - 1};
            const double r = std::sqrt(dot(p, p));
            if (r <= 1 && r >= 0.1)
                points.push_back(p * (12 / r));
        }
        auto solid = std::make_shared<const Solid>(convexHull(points));
        if (!solid->whyInvalid() && solid->faceCount() == 20)
            return solid;
    }
}

void wholeSolutionOn(benchmark::State& state, std::shared_ptr<const Solid> solid) {
    InstructionWindow text(nullptr, QStringLiteral(TOVMAR_DATA_DIR));
    text.showSituation();
    MemoryPicture picture(621, 469);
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
        tutor->generator().setRandom(&random);
        tutor->setTextSink(&text);
        tutor->setCompletionHandler([&scene] { scene.tools().cancel(false); });
        // A solid of no school's kind may refuse a kind in some draws: three points inside random edges then.
        if (!tutor->generator().generateTask())
            while (!tutor->hasThreePoints()) {
                construction = Construction(solid);
                for (int k = 0; k < 3; ++k) {
                    const int e = random.randomIndex(solid->edgeCount());
                    const Segment& edge = tutor->view().edge(e);
                    const double t = 0.1 + 0.8 * random.randomFraction();
                    construction.appendGivenPoint({edge.a() + (edge.b() - edge.a()) * t, Location::edge(e)});
                }
            }
        text.showText(SituationText::TaskSet);
        watch.time([&] {
            tutor->setAdviceMode(false);
            bool first = true;
            while (tutor->solveStep())
                if (first) {
                    scene.tools().cancel(true);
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
    for (SolidKind solidKind : solidKinds()) {
        const std::string name = std::string("WholeSolution/621x469/solid:") + solidKind->name;
        benchmark::RegisterBenchmark(
            name.c_str(), wholeSolutionOn,
            std::make_shared<const Solid>(Solid::make(SolidShape::defaultOf(solidKind))))
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("WholeSolution/621x469/solid:random20", wholeSolutionOn, twentyFaces())
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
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
