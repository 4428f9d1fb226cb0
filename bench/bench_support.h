// Shared pieces of the benchmarks: a scene full of construction lines and a stopwatch that knows the frame
// budget.
#pragma once

#include "cube/kocka.h"
#include "platform/picture.h"
#include "scene/t3dmain.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

class TTextSink;

// One frame of a 60 Hz screen, in seconds: an answer within it feels immediate.
constexpr double kFrameBudget = 1.0 / 60;

// The two picture sizes of every case: the program's default picture and a full HD screen.
struct TPictureSize {
    int Width, Height;
};
constexpr TPictureSize kPictureSizes[] = {{621, 469}, {1920, 1080}};

// The default cube with `lines` construction lines through random points in and near it, and `section` red
// section points and as many red section segments inside it. The same arguments give the same scene.
class TBenchScene {
  public:
    TBenchScene(TPictureSize size, int lines, int section, TTextSink* text = nullptr);
    // The three given points of a generated task (any kind, a fixed seed), as when the tools are in use.
    void SetTask();

    TMemoryPicture Picture;
    std::unique_ptr<t3dmain> Scene;
    std::unique_ptr<TKocka> Cube;
};

// Seconds of processor time used by the calling thread so far.
double ThreadCpuSeconds();

// Times the operations of a benchmark loop one by one (manual time: wall clock), so that the set-up between
// them is left out. Adds the counter "cpu_ms", the thread's processor time per operation: on a machine shared
// with other jobs the wall clock also counts waiting for a processor, the processor time does not.
class TStopwatch {
  public:
    explicit TStopwatch(benchmark::State& state) : State(state) {}
    ~TStopwatch();

    template <class Op> void Time(Op&& op) {
        const double cpuStart = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        op();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        Cpu += ThreadCpuSeconds() - cpuStart;
        State.SetIterationTime(elapsed.count());
        Last = elapsed.count();
        Wall += elapsed.count();
        ++Count;
    }

    // Wall-clock seconds of the latest operation.
    double LastSeconds() const { return Last; }

    // Adds the counter "frame": wall-clock time per operation divided by the frame budget.
    bool ReportFrame = false;

  private:
    benchmark::State& State;
    double Wall = 0, Cpu = 0, Last = 0; // seconds
    long Count = 0;
};

// Seconds that the application object took to construct at the start of the process (set by main()).
extern double ApplicationStartSeconds;

// Registers the cases of one file; main() calls them all.
void RegisterSceneBenchmarks();
void RegisterSolveBenchmarks();
void RegisterStartupBenchmarks();
