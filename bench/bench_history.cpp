// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, redo, opening a saved construction and one replay step, each with 200 construction lines, through the
// real main window at its default picture size.
#include "bench_support.h"

#include "app/document.h"
#include "app/document_files.h"
#include "app/input_modes.h"
#include "app/main_window.h"
#include "app/tovmar_file.h"
#include "tutor/random_source.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QString>
#include <QTemporaryDir>

namespace {
// Times four actions of the main window on one saved construction. Each case builds its own
// Window, whose constructor shows the form and then writes the file; the case opens that file,
// brings the form to a starting state and times single actions through Stopwatch. The file's line
// count, which is also its number of recorded line steps, is what the open check and the replay's
// wrap-around compare with.
constexpr int kHistoryLines = 200;

// A generated task with 200 construction lines, each a step of its own, saved as a file.
QString savedConstruction(const QTemporaryDir& dir) {
    BenchScene bench({621, 469}, kHistoryLines, 0);
    bench.setTask();
    // Built afresh, so that it holds just the given points and one recorded step per line: 200
    // lines make 200 steps.
    Construction c;
    for (int i = 0; i < bench.construction.givenCount(); ++i)
        c.appendGivenPoint(bench.construction.sectionPoint(i));
    for (const ConstructionLine& line : bench.construction.lines()) {
        c.addLine(line);
        c.recordStep(ConstructionStep::Kind::Line, QStringLiteral("Priamka cez dva body"));
    }
    const QString path = dir.filePath(QStringLiteral("lines.tovmar"));
    QString error;
    // A failed write ends the whole process through qFatal, so no case runs without its file.
    if (!writeTovmarFile(path, {c, std::nullopt}, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

// Members are destroyed in reverse order: the form goes before the random source it points to and
// before the directory with its settings files.
struct Window {
    QTemporaryDir dir;
    RandomSource random{1};
    std::unique_ptr<MainWindow> form;
    QString file;

    Window() {
        MainWindowOptions options;
        options.settingsFile = dir.filePath(QStringLiteral("Tovmar.ini"));
        options.preferencesFile = dir.filePath(QStringLiteral("tovmar.conf"));
        options.textFolder = QStringLiteral(TOVMAR_DATA_DIR);
        form = std::make_unique<MainWindow>(&random, options);
        form->show();
        QApplication::processEvents();
        file = savedConstruction(dir);
    }
    // findChild gives null for an unknown name and the callers dereference the result at once, so
    // the names must match the window's actions.
    QAction* action(const char* name) const { return form->findChild<QAction*>(QLatin1String(name)); }
};

void openSaved(benchmark::State& state) {
    Window w;
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state)
        watch.time([&] { w.form->openFile(w.file); });
    // Checked once after the loop, so it tells only about the last opening; exactly 200 also means
    // that repeated openings did not pile up lines.
    if (w.form->document().construction().lines().size() != size_t(kHistoryLines))
        state.SkipWithError("the file did not open");
}

// The step undone and redone is a "Poraď" after the 200 lines.
void undoRedo(benchmark::State& state, bool timeUndo) {
    Window w;
    w.form->openFile(w.file);
    w.form->findChild<QAbstractButton*>(QStringLiteral("adviceButton"))->click();
    if (!w.form->document().undoStack()->canUndo()) {
        state.SkipWithError("no step to undo");
        return;
    }
    Stopwatch watch(state);
    watch.setReportFrame(true);
    // Each round does both the undo and the redo, so the next one starts from the same state; only
    // the one chosen by timeUndo is timed.
    for (auto _ : state) {
        if (timeUndo) {
            watch.time([&] { w.action("undoAction")->trigger(); });
            w.action("redoAction")->trigger();
        } else {
            w.action("undoAction")->trigger();
            watch.time([&] { w.action("redoAction")->trigger(); });
        }
    }
}

void replayStep(benchmark::State& state) {
    Window w;
    w.form->openFile(w.file);
    w.action("replayAction")->trigger();
    if (!w.form->modes()->isReplaying()) {
        state.SkipWithError("the replay did not start");
        return;
    }
    Stopwatch watch(state);
    watch.setReportFrame(true);
    for (auto _ : state) {
        // After step 200 there is nothing further to step to, so the replay is first sent back,
        // outside the timed part.
        if (w.form->modes()->replayStep() == kHistoryLines)
            w.action("replayFirstAction")->trigger();
        watch.time([&] { w.action("replayForwardAction")->trigger(); });
    }
}
} // namespace

void registerHistoryBenchmarks() {
    benchmark::RegisterBenchmark("Open/200 lines/621x469", openSaved)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // The last argument reaches undoRedo as timeUndo.
    benchmark::RegisterBenchmark("Undo/200 lines/621x469", undoRedo, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Redo/200 lines/621x469", undoRedo, false)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReplayStep/200 lines/621x469", replayStep)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
