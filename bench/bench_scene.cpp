// Drawing, the places list, the view's ticks and the line tool on scenes with many construction lines.
#include "bench_support.h"

#include "geometry/crossing.h"
#include "instructions/instruction_window.h"
#include "geometry/vector.h"

#include <QPoint>
#include <QString>
#include <cmath>
#include <vector>

namespace {
constexpr int kSectionItems = 50; // red points and segments of the scenes that are redrawn
constexpr int kZoomSwing = 3;     // zoom ticks go back and forth between -3 and +3

// The scenes of the other cases: the cube, the given points of a task and the construction lines.
std::unique_ptr<BenchScene> taskScene(PictureSize size, int lines, TextSink* text = nullptr) {
    auto s = std::make_unique<BenchScene>(size, lines, 0, text);
    s->setTask();
    return s;
}

void redraw(benchmark::State& state, PictureSize size, int lines) {
    BenchScene s(size, lines, kSectionItems);
    Stopwatch watch(state);
    watch.reportFrame = true;
    for (auto _ : state)
        watch.time([&] { s.Scene->redraw(); });
}

void rebuild(benchmark::State& state, PictureSize size, int lines) {
    const auto s = taskScene(size, lines);
    Scene& scene = *s->Scene;
    Stopwatch watch(state);
    watch.reportFrame = true;
    for (auto _ : state) {
        scene.placesValid = false;
        watch.time([&] { scene.buildPlaces(); });
    }
    state.counters["places"] = scene.placeCount;
}

void RotationTick(benchmark::State& state, PictureSize size, int lines) {
    const auto s = taskScene(size, lines);
    Scene& scene = *s->Scene;
    scene.rotationAxis = 1;
    scene.rotationDir = 1;
    Stopwatch watch(state);
    watch.reportFrame = true;
    for (auto _ : state)
        watch.time([&] { scene.RotationTick(); });
}

void ZoomTick(benchmark::State& state, PictureSize size, int lines) {
    const auto s = taskScene(size, lines);
    Scene& scene = *s->Scene;
    scene.zoomDir = 1;
    Stopwatch watch(state);
    watch.reportFrame = true;
    for (auto _ : state) {
        if (scene.zoomLevel >= kZoomSwing)
            scene.zoomDir = -1;
        if (scene.zoomLevel <= -kZoomSwing)
            scene.zoomDir = 1;
        watch.time([&] { scene.ZoomTick(); });
    }
}

// The pixel to click so that the place with this index is picked: no other place may lie as near.
bool clickPicks(const Scene& scene, int place, QPoint& click) {
    const Vector2 target = scene.places[place]->screen;
    click = QPoint(static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)));
    const Vector2 c = Vector2(click.x(), click.y());
    const double d = distance(c, target);
    for (int i = 0; i < scene.placeCount; ++i)
        if (i != place && distance(c, scene.places[i]->screen) <= d)
            return false;
    return d < 1;
}

// Two given points, each clickable without ambiguity: the line tool draws the line through them.
bool findTwoPicks(Scene& scene, QPoint& first, QPoint& second) {
    scene.buildPlaces();
    std::vector<QPoint> clicks;
    for (int i = 0; i < scene.placeCount && clicks.size() < 2; ++i) {
        QPoint click;
        if (dynamic_cast<PointCrossing*>(scene.places[i].get()) && clickPicks(scene, i, click) &&
            (clicks.empty() || clicks.front() != click))
            clicks.push_back(click);
    }
    if (clicks.size() < 2)
        return false;
    first = clicks[0];
    second = clicks[1];
    return true;
}

// The line tool's second pick: with the instruction window showing the situation texts, as a student sees it.
void lineToolClick(benchmark::State& state, PictureSize size, int lines) {
    InstructionWindow text(nullptr, QStringLiteral(TOVMAR_DATA_DIR));
    text.showSituation();
    const auto s = taskScene(size, lines, &text);
    Scene& scene = *s->Scene;
    QPoint first, second;
    if (!findTwoPicks(scene, first, second)) {
        state.SkipWithError("no two given points can be picked apart");
        return;
    }
    const int objects = scene.objectCount;
    const int newLine = lines; // a new line goes behind the last line
    Stopwatch watch(state);
    watch.reportFrame = true;
    for (auto _ : state) {
        if (scene.objectCount > objects)
            scene.removeObject(scene.objects[newLine].get());
        scene.beginLineTool();
        scene.toolClick(first.x(), first.y());
        watch.time([&] { scene.toolClick(second.x(), second.y()); });
        if (scene.objectCount != objects + 1) {
            state.SkipWithError("the click drew no line");
            break;
        }
    }
}

QString sizeName(PictureSize size) {
    return QStringLiteral("%1x%2").arg(size.width).arg(size.height);
}

template <class Case> void register(const char* name, Case fn, std::initializer_list<int> lineCounts) {
    for (PictureSize size : kPictureSizes)
        for (int lines : lineCounts) {
            const QString full =
                QStringLiteral("%1/%2/lines:%3").arg(QLatin1String(name), sizeName(size)).arg(lines);
            benchmark::RegisterBenchmark(full.toStdString().c_str(), fn, size, lines)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
}
} // namespace

void registerSceneBenchmarks() {
    register("Redraw", redraw, {0, 50, 200, 1000});
    register("BuildIntersections", rebuild, {10, 50, 200, 1000});
    register("RotationTick", RotationTick, {200});
    register("ZoomTick", ZoomTick, {200});
    register("LineToolClick", lineToolClick, {200});
}
