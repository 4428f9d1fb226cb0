// The benchmark scene and the frame-budget stopwatch.
#include "bench_support.h"

#include "cube/random.h"
#include "geometry/bod.h"
#include "geometry/priamka.h"

#include <ctime>
#include <random>

namespace {
constexpr uint32_t kSceneSeed = 20240607;
constexpr double kNearCube = 14; // lines pass through points up to this far from the centre, per axis
constexpr double kInCube = 10;
} // namespace

double ApplicationStartSeconds = 0;

TBenchScene::TBenchScene(TPictureSize size, int lines, int section, TTextSink* text)
    : Picture(size.Width, size.Height) {
    Scene = std::make_unique<t3dmain>(&Picture, std::vector<TToggle*>{}, text);
    Cube = std::make_unique<TKocka>(Scene.get(), Vektor3(-10, -10, -10), 20);
    Cube->Text = text;

    std::mt19937 engine(kSceneSeed);
    auto pointWithin = [&engine](double r) {
        std::uniform_real_distribution<double> u(-r, r);
        const double x = u(engine), y = u(engine), z = u(engine);
        return Vektor3(x, y, z);
    };
    for (int i = 0; i < lines; ++i) {
        const T3DVektor a = pointWithin(kNearCube);
        T3DVektor b = pointWithin(kNearCube);
        while (Dist3(a, b) < 1)
            b = pointWithin(kNearCube);
        Scene->AddObject(std::make_unique<TPriamka>(a, b, Scene.get()));
    }
    for (int i = 0; i < section; ++i) {
        Scene->AddObject(std::make_unique<TBod>(pointWithin(kInCube), Scene.get(), TBod::kSection));
        const T3DVektor a = pointWithin(kInCube);
        const T3DVektor b = pointWithin(kInCube);
        Scene->AddObject(std::make_unique<TUsecka>(a, b, Scene.get(), TUsecka::kSection));
    }
}

void TBenchScene::SetTask() {
    TRandom random(kSceneSeed);
    Cube->Random = &random;
    Cube->GenerateTask();
    Cube->Random = nullptr;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

TStopwatch::~TStopwatch() {
    if (Count == 0)
        return;
    State.counters["cpu_ms"] = 1e3 * Cpu / Count;
    if (ReportFrame)
        State.counters["frame"] = Wall / Count / kFrameBudget;
}
