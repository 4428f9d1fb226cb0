// The benchmark scene and the frame-budget stopwatch.
#include "bench_support.h"

#include "cube/random_source.h"
#include "geometry/point.h"
#include "geometry/line.h"

#include <ctime>
#include <random>

namespace {
constexpr uint32_t kSceneSeed = 20240607;
constexpr double kNearCube = 14; // lines pass through points up to this far from the centre, per axis
constexpr double kInCube = 10;
} // namespace

double applicationStartSeconds = 0;

BenchScene::BenchScene(PictureSize size, int lines, int section, TextSink* text)
    : Picture(size.width, size.height) {
    Scene = std::make_unique<Scene>(&Picture, std::vector<Toggle*>{}, text);
    Cube = std::make_unique<Cube>(Scene.get(), Vector3(-10, -10, -10), 20);
    Cube->text = text;

    std::mt19937 engine(kSceneSeed);
    auto pointWithin = [&engine](double r) {
        std::uniform_real_distribution<double> u(-r, r);
        const double x = u(engine), y = u(engine), z = u(engine);
        return Vector3(x, y, z);
    };
    for (int i = 0; i < lines; ++i) {
        const Vector3 a = pointWithin(kNearCube);
        Vector3 b = pointWithin(kNearCube);
        while (distance(a, b) < 1)
            b = pointWithin(kNearCube);
        Scene->addObject(std::make_unique<Line>(a, b, Scene.get()));
    }
    for (int i = 0; i < section; ++i) {
        Scene->addObject(std::make_unique<Point>(pointWithin(kInCube), Scene.get(), Point::kSection));
        const Vector3 a = pointWithin(kInCube);
        const Vector3 b = pointWithin(kInCube);
        Scene->addObject(std::make_unique<Segment>(a, b, Scene.get(), Segment::kSection));
    }
}

void BenchScene::setTask() {
    RandomSource random(kSceneSeed);
    Cube->random = &random;
    Cube->generateTask();
    Cube->random = nullptr;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

Stopwatch::~Stopwatch() {
    if (count == 0)
        return;
    State.counters["cpu_ms"] = 1e3 * cpu / count;
    if (reportFrame)
        State.counters["frame"] = wall / count / kFrameBudget;
}
