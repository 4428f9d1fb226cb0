// Drawing, the places list, the view's ticks and the line tool on scenes with many construction lines.
#include "bench_support.h"

#include "geometry/priesecnik.h"
#include "instructions/text_okno.h"
#include "scene/vektor.h"

#include <QPoint>
#include <QString>
#include <cmath>
#include <vector>

namespace {
constexpr int kSectionItems = 50; // red points and segments of the scenes that are redrawn
constexpr int kZoomSwing = 3;     // zoom ticks go back and forth between -3 and +3

// The scenes of the other cases: the cube, the given points of a task and the construction lines.
std::unique_ptr<TBenchScene> TaskScene(TPictureSize size, int lines, TTextSink* text = nullptr) {
    auto s = std::make_unique<TBenchScene>(size, lines, 0, text);
    s->SetTask();
    return s;
}

void Redraw(benchmark::State& state, TPictureSize size, int lines) {
    TBenchScene s(size, lines, kSectionItems);
    TStopwatch watch(state);
    watch.ReportFrame = true;
    for (auto _ : state)
        watch.Time([&] { s.Scene->Redraw(); });
}

void Rebuild(benchmark::State& state, TPictureSize size, int lines) {
    const auto s = TaskScene(size, lines);
    t3dmain& scene = *s->Scene;
    TStopwatch watch(state);
    watch.ReportFrame = true;
    for (auto _ : state) {
        scene.IntersectionsValid = false;
        watch.Time([&] { scene.BuildIntersections(); });
    }
    state.counters["places"] = scene.IntersectionCount;
}

void RotationTick(benchmark::State& state, TPictureSize size, int lines) {
    const auto s = TaskScene(size, lines);
    t3dmain& scene = *s->Scene;
    scene.RotationAxis = 1;
    scene.RotationDir = 1;
    TStopwatch watch(state);
    watch.ReportFrame = true;
    for (auto _ : state)
        watch.Time([&] { scene.RotationTick(); });
}

void ZoomTick(benchmark::State& state, TPictureSize size, int lines) {
    const auto s = TaskScene(size, lines);
    t3dmain& scene = *s->Scene;
    scene.ZoomDir = 1;
    TStopwatch watch(state);
    watch.ReportFrame = true;
    for (auto _ : state) {
        if (scene.ZoomLevel >= kZoomSwing)
            scene.ZoomDir = -1;
        if (scene.ZoomLevel <= -kZoomSwing)
            scene.ZoomDir = 1;
        watch.Time([&] { scene.ZoomTick(); });
    }
}

// The pixel to click so that the place with this index is picked: no other place may lie as near.
bool ClickPicks(const t3dmain& scene, int place, QPoint& click) {
    const T2DVektor target = scene.Intersections[place]->Screen;
    click = QPoint(static_cast<int>(std::lround(target.x)), static_cast<int>(std::lround(target.y)));
    const T2DVektor c = Vektor2(click.x(), click.y());
    const double d = Dist2(c, target);
    for (int i = 0; i < scene.IntersectionCount; ++i)
        if (i != place && Dist2(c, scene.Intersections[i]->Screen) <= d)
            return false;
    return d < 1;
}

// Two given points, each clickable without ambiguity: the line tool draws the line through them.
bool FindTwoPicks(t3dmain& scene, QPoint& first, QPoint& second) {
    scene.BuildIntersections();
    std::vector<QPoint> clicks;
    for (int i = 0; i < scene.IntersectionCount && clicks.size() < 2; ++i) {
        QPoint click;
        if (dynamic_cast<TAkozePriesecnik*>(scene.Intersections[i].get()) && ClickPicks(scene, i, click) &&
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
void LineToolClick(benchmark::State& state, TPictureSize size, int lines) {
    TFormText text(nullptr, QStringLiteral(TOVMAR_DATA_DIR));
    text.ShowSituation();
    const auto s = TaskScene(size, lines, &text);
    t3dmain& scene = *s->Scene;
    QPoint first, second;
    if (!FindTwoPicks(scene, first, second)) {
        state.SkipWithError("no two given points can be picked apart");
        return;
    }
    const int objects = scene.ObjectCount;
    const int newLine = lines; // a new line goes behind the last line
    TStopwatch watch(state);
    watch.ReportFrame = true;
    for (auto _ : state) {
        if (scene.ObjectCount > objects)
            scene.RemoveObject(scene.Objects[newLine].get());
        scene.BeginLineTool();
        scene.ToolClick(first.x(), first.y());
        watch.Time([&] { scene.ToolClick(second.x(), second.y()); });
        if (scene.ObjectCount != objects + 1) {
            state.SkipWithError("the click drew no line");
            break;
        }
    }
}

QString SizeName(TPictureSize size) {
    return QStringLiteral("%1x%2").arg(size.Width).arg(size.Height);
}

template <class Case> void Register(const char* name, Case fn, std::initializer_list<int> lineCounts) {
    for (TPictureSize size : kPictureSizes)
        for (int lines : lineCounts) {
            const QString full =
                QStringLiteral("%1/%2/lines:%3").arg(QLatin1String(name), SizeName(size)).arg(lines);
            benchmark::RegisterBenchmark(full.toStdString().c_str(), fn, size, lines)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
}
} // namespace

void RegisterSceneBenchmarks() {
    Register("Redraw", Redraw, {0, 50, 200, 1000});
    Register("BuildIntersections", Rebuild, {10, 50, 200, 1000});
    Register("RotationTick", RotationTick, {200});
    Register("ZoomTick", ZoomTick, {200});
    Register("LineToolClick", LineToolClick, {200});
}
