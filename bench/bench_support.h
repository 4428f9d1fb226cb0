// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the benchmarks: a scene full of construction lines and a stopwatch that knows the frame
// budget.
#pragma once

#include "construction/construction.h"
#include "tutor/tutor.h"
#include "platform/picture.h"
#include "scene/scene.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

class TextSink;

// One frame of a 60 Hz screen, in seconds: an answer within it feels immediate.
constexpr double kFrameBudget = 1.0 / 60;

// The two picture sizes of every case: the program's default picture and a full HD screen.
struct PictureSize {
    int width, height;
};
constexpr PictureSize kPictureSizes[] = {{621, 469}, {1920, 1080}};

// The default cube (or another solid) with `lines` construction lines through random points in and near it,
// and `section` red section points (at most as many as the construction records) and as many red section
// segments inside it. The same arguments give the same scene.
class BenchScene {
  public:
    BenchScene(PictureSize size, int lines, int section, TextSink* text = nullptr,
               const SolidShape& shape = SolidShape{});
    // The three given points of a generated task (any kind, a fixed seed), as when the tools are in use.
    void setTask();

    MemoryPicture picture;
    Construction construction;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Tutor> tutor;
};

// Seconds of processor time used by the calling thread so far.
double threadCpuSeconds();

// Times the operations of a benchmark loop one by one (manual time: wall clock), so that the set-up between
// them is left out. Adds the counter "cpu_ms", the thread's processor time per operation: on a machine shared
// with other jobs the wall clock also counts waiting for a processor, the processor time does not.
class Stopwatch {
  public:
    explicit Stopwatch(benchmark::State& state) : m_state(state) {}
    ~Stopwatch();

    template <class Op> void time(Op&& op) {
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        op();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        m_cpu += threadCpuSeconds() - cpuStart;
        m_state.SetIterationTime(elapsed.count());
        m_last = elapsed.count();
        m_wall += elapsed.count();
        ++m_count;
    }

    // Wall-clock seconds of the latest operation.
    double lastSeconds() const { return m_last; }

    // Adds the counter "frame": wall-clock time per operation divided by the frame budget.
    void setReportFrame(bool on) { m_reportFrame = on; }

  private:
    benchmark::State& m_state;
    double m_wall = 0, m_cpu = 0, m_last = 0; // seconds
    long m_count = 0;
    bool m_reportFrame = false;
};

// Seconds that the application object took to construct at the start of the process (set by main()).
extern double applicationStartSeconds;

// Registers the cases of one file; main() calls them all.
void registerSceneBenchmarks();
void registerSolveBenchmarks();
void registerStartupBenchmarks();
void registerHistoryBenchmarks();
void registerExportBenchmarks();
void registerSolidFileBenchmarks();
void registerWorksheetBenchmarks();
