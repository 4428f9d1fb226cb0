// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark scene and the frame-budget stopwatch.
#include "bench_support.h"

#include "tutor/random_source.h"

#include <ctime>
#include <random>

namespace {
// Builds a repeatable scene for timing and turns measured times into benchmark counters. The
// constructor joins picture, construction, scene and tutor, then fills the construction from one
// seeded engine, so the order of the draws decides the geometry. The stopwatch's totals become
// per-operation averages only when it is destroyed.
constexpr uint32_t kSceneSeed = 20240607;
constexpr double kNearCube = 14; // lines pass through points up to this far from the centre, per axis
constexpr double kInCube = 10;
} // namespace

double applicationStartSeconds = 0;

BenchScene::BenchScene(PictureSize size, int lines, int section, TextSink* text, const SolidShape& shape)
    : picture(size.width, size.height), construction(std::make_shared<const Solid>(Solid::make(shape))) {
    scene = std::make_unique<Scene>(&picture, std::vector<Toggle*>{}, text, &construction);
    tutor = std::make_unique<Tutor>(&construction);
    tutor->setTextSink(text);
    scene->setEdges(tutor->edgeEnds());

    std::mt19937 engine(kSceneSeed);
    auto pointWithin = [&engine](double r) {
        // Separate declarators fix the order in which x, y and z are drawn; calls written as
        // function arguments could run in any order.
        std::uniform_real_distribution<double> u(-r, r);
        const double x = u(engine), y = u(engine), z = u(engine);
        return Vector3{x, y, z};
    };
    for (int i = 0; i < lines; ++i) {
        const Vector3 a = pointWithin(kNearCube);
        Vector3 b = pointWithin(kNearCube);
        while (distance(a, b) < 1)
            b = pointWithin(kNearCube);
        construction.addLine({a, b, ConstructionLine::Origin::ThroughTwoPlaces, {}, {}});
    }
    for (int i = 0; i < section; ++i) {
        // The point is drawn even when the limit leaves no room for it, so the segments that
        // follow do not depend on the limit.
        const Vector3 point = pointWithin(kInCube);
        if (construction.sectionPointCount() < construction.sectionPointLimit())
            construction.appendSectionPoint({point, Location::edge(0)});
        const Vector3 a = pointWithin(kInCube);
        const Vector3 b = pointWithin(kInCube);
        construction.addSectionSegment({a, b});
    }
}

void BenchScene::setTask() {
    RandomSource random(kSceneSeed);
    tutor->generator().setRandom(&random);
    tutor->generator().generateTask();
    // The generator was given the address of a local object, so it is cleared before that object
    // goes.
    tutor->generator().setRandom(nullptr);
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

Stopwatch::~Stopwatch() {
    // Without a timed operation the averages below would divide by zero.
    if (m_count == 0)
        return;
    m_state.counters["cpu_ms"] = 1e3 * m_cpu / m_count;
    if (m_reportFrame)
        m_state.counters["frame"] = m_wall / m_count / kFrameBudget;
}
