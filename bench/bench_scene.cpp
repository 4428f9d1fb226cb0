// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing, the places list, the view's ticks and the line tool on scenes with many construction lines.
#include "bench_support.h"

#include "geometry/crossing.h"
#include "geometry/line.h"
#include "geometry/vector.h"
#include "instructions/instruction_window.h"
#include "scene/key_stops.h"

#include <QPoint>
#include <QString>
#include <cmath>
#include <optional>
#include <vector>

namespace {
constexpr int kSectionItems = 50; // red segments of the scenes that are redrawn (and up to seven red points)
constexpr int kZoomSwing = 3;     // zoom ticks go back and forth between -3 and +3

// The scenes of the other cases: the cube, the given points of a task and the construction lines.
std::unique_ptr<BenchScene> taskScene(PictureSize size, int lines, TextSink* text = nullptr) {
    auto s = std::make_unique<BenchScene>(size, lines, 0, text);
    s->setTask();
    return s;
}

// With the school's drawing: names of vertices and points, hidden lines dashed, the section filled.
void schoolScene(BenchScene& s) {
    s.scene->setDrawingOptions(DrawingOptions{});
    s.scene->setSectionCompleteQuery([] { return true; });
}

void redrawDrawn(benchmark::State& state, PictureSize size, int lines, SolidShape shape, bool school,
                 ViewKind view = ViewKind::Turned) {
    BenchScene s(size, lines, kSectionItems, nullptr, shape);
    if (school)
        schoolScene(s);
    s.scene->setViewKind(view);
    s.scene->fitViewToSolid();
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state)
        watch.time([&] { s.scene->redraw(); });
}

void redrawSolid(benchmark::State& state, PictureSize size, int lines, SolidShape shape) {
    redrawDrawn(state, size, lines, shape, false);
}

void schoolRedraw(benchmark::State& state, PictureSize size, int lines, SolidShape shape) {
    redrawDrawn(state, size, lines, shape, true);
}

// The school's drawing in the school's view.
void schoolViewRedraw(benchmark::State& state, PictureSize size, int lines, SolidShape shape) {
    redrawDrawn(state, size, lines, shape, true, ViewKind::School);
}

void redraw(benchmark::State& state, PictureSize size, int lines) {
    redrawSolid(state, size, lines, SolidShape{});
}

void rebuild(benchmark::State& state, PictureSize size, int lines) {
    const auto s = taskScene(size, lines);
    Scene& scene = *s->scene;
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state) {
        scene.view().centerOrigin(); // the same view, but the places are stale
        watch.time([&] { scene.buildPlaces(); });
    }
    state.counters["places"] = scene.places().count();
}

// The press turns once and starts the timer, whose ticks are timed here (no event loop runs it).
void timeRotationTicks(benchmark::State& state, Scene& scene) {
    scene.view().startRotation(Axis::Y, 1);
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state)
        watch.time([&] { scene.view().rotationTick(); });
    scene.view().stopRotation();
}

void rotationTick(benchmark::State& state, PictureSize size, int lines) {
    timeRotationTicks(state, *taskScene(size, lines)->scene);
}

void schoolRotationTick(benchmark::State& state, PictureSize size, int lines) {
    BenchScene s(size, lines, kSectionItems);
    schoolScene(s);
    timeRotationTicks(state, *s.scene);
}

void zoomTick(benchmark::State& state, PictureSize size, int lines) {
    const auto s = taskScene(size, lines);
    Scene& scene = *s->scene;
    // Each press zooms once and starts the timer, whose ticks are timed here (no event loop runs it).
    scene.view().startZoom(1);
    int direction = 1;
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state) {
        if (direction * scene.view().zoomLevel() >= kZoomSwing) {
            direction = -direction;
            scene.view().startZoom(direction);
        }
        watch.time([&] { scene.view().zoomTick(); });
    }
    scene.view().stopZoom();
}

// The pixel to click so that the place with this index is picked: no other place may lie as near.
bool clickPicks(const Scene& scene, int place, QPoint& click) {
    const Vector2 target = scene.places().at(place).screen();
    click = QPoint(static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)));
    const Vector2 c{double(click.x()), double(click.y())};
    const double d = distance(c, target);
    for (int i = 0; i < scene.places().count(); ++i)
        if (i != place && distance(c, scene.places().at(i).screen()) <= d)
            return false;
    return d < 1;
}

// Two given points, each clickable without ambiguity: the line tool draws the line through them.
bool findTwoPicks(Scene& scene, QPoint& first, QPoint& second) {
    scene.buildPlaces();
    std::vector<QPoint> clicks;
    for (int i = 0; i < scene.places().count() && clicks.size() < 2; ++i) {
        QPoint click;
        if (dynamic_cast<const PointCrossing*>(&scene.places().at(i)) && clickPicks(scene, i, click) &&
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
    Scene& scene = *s->scene;
    QPoint first, second;
    if (!findTwoPicks(scene, first, second)) {
        state.SkipWithError("no two given points can be picked apart");
        return;
    }
    const Construction before = s->construction; // each click starts from the same construction
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state) {
        s->construction = before;
        scene.tools().beginLineTool();
        scene.tools().click(first.x(), first.y());
        watch.time([&] { scene.tools().click(second.x(), second.y()); });
        if (s->construction.lines().size() != before.lines().size() + 1) {
            state.SkipWithError("the click drew no line");
            break;
        }
    }
}

// Two spots of the picture for the parallel tool: one that picks a place, one that picks only a line.
bool findPlaceAndLine(Scene& scene, QPoint& place, QPoint& line) {
    scene.tools().beginParallelTool();
    bool havePlace = false;
    for (int i = 0; i < scene.places().count() && !havePlace; ++i) {
        const Vector2 p = scene.places().at(i).screen();
        place = QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
        havePlace = scene.tools().pickAt(place.x(), place.y()).kind == Pick::Kind::Place;
    }
    for (int i = 0; i < scene.objects().lineCount(); ++i) {
        const ScreenEnds l = screenEnds(*scene.objects().line(i).line.get(), scene.view().projection());
        for (double t = 0.05; t < 1; t += 0.05) {
            const Vector2 p = l.a + (l.b - l.a) * t;
            line = QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
            if (havePlace && scene.tools().pickAt(line.x(), line.y()).kind == Pick::Kind::Line)
                return true;
        }
    }
    return false;
}

// One mouse move with the preview while "Rovnobežka" waits: the pointer goes back and forth between a place
// (the green marker) and a line (highlighted), so that every move erases one preview and draws the other.
void previewMove(benchmark::State& state, PictureSize size, int lines) {
    const auto s = taskScene(size, lines);
    Scene& scene = *s->scene;
    QPoint spots[2];
    if (!findPlaceAndLine(scene, spots[0], spots[1])) {
        state.SkipWithError("no spot picks only a line");
        return;
    }
    int k = 0;
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state) {
        const QPoint at = spots[k];
        k = 1 - k;
        watch.time([&] { scene.tools().showPreview(scene.tools().pickAt(at.x(), at.y())); });
    }
}

// One Tab on the picture while "Rovnobežka" waits: every place and line that a click would pick, in reading
// order, and the step to the next one.
void keyStep(benchmark::State& state, PictureSize size, int lines) {
    const auto s = taskScene(size, lines);
    Scene& scene = *s->scene;
    scene.tools().beginParallelTool();
    std::optional<KeyStop> at;
    Stopwatch watch(state);
    for (auto _ : state) {
        watch.time([&] { at = nextKeyStop(toolKeyStops(scene, size.width, size.height), at, 1); });
        if (!at) {
            state.SkipWithError("nothing to step to");
            break;
        }
    }
}

QString sizeName(PictureSize size) {
    return QStringLiteral("%1x%2").arg(size.width).arg(size.height);
}

template <class Case> void registerCases(const char* name, Case fn, std::initializer_list<int> lineCounts) {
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
    registerCases("Redraw", redraw, {0, 50, 200, 1000});
    // The solid with the most edges, in the default picture.
    benchmark::RegisterBenchmark("Redraw/621x469/hranol6/lines:200", redrawSolid, PictureSize{621, 469}, 200,
                                 SolidShape::defaultOf(*solidKindNamed(u"hranol6")))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (SolidKind solidKind : solidKinds()) {
        const std::string name = std::string("SchoolRedraw/621x469/") + solidKind->name + "/lines:200";
        benchmark::RegisterBenchmark(name.c_str(), schoolRedraw, PictureSize{621, 469}, 200,
                                     SolidShape::defaultOf(solidKind))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (PictureSize size : {PictureSize{621, 469}, PictureSize{1920, 1080}})
        for (SolidKind solidKind : solidKinds()) {
            const std::string name = "SchoolViewRedraw/" + std::to_string(size.width) + "x" +
                                     std::to_string(size.height) + "/" + solidKind->name + "/lines:200";
            benchmark::RegisterBenchmark(name.c_str(), schoolViewRedraw, size, 200,
                                         SolidShape::defaultOf(solidKind))
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::RegisterBenchmark("SchoolRotationTick/621x469/lines:200", schoolRotationTick,
                                 PictureSize{621, 469}, 200)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    registerCases("BuildIntersections", rebuild, {10, 50, 200, 1000});
    registerCases("RotationTick", rotationTick, {200});
    registerCases("ZoomTick", zoomTick, {200});
    registerCases("LineToolClick", lineToolClick, {200});
    registerCases("KeyStep", keyStep, {10, 50, 200});
    // The preview on the default picture and on a whole high-density screen.
    for (PictureSize size : {PictureSize{621, 469}, PictureSize{3840, 2160}}) {
        const QString name = QStringLiteral("PreviewMove/%1/lines:200").arg(sizeName(size));
        benchmark::RegisterBenchmark(name.toStdString().c_str(), previewMove, size, 200)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}
