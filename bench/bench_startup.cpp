// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the main window with its instruction window, the texts loaded and the first picture drawn.
#include "bench_support.h"

#include "app/main_window.h"
#include "tutor/random_source.h"
#include "platform/picture_widget.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

namespace {
// The first window of the process also loads fonts and styles: with the application object before it, that is
// what a student waits for when the program starts. Measured once, reported by the case that met it.
struct ColdStart {
    bool measured = false;
    int width = 0;
    double seconds = 0;
};
ColdStart coldStart;

PictureWidget* picture(const MainWindow& form) {
    return form.findChild<PictureWidget*>(QStringLiteral("picture"));
}

void startup(benchmark::State& state, PictureSize size) {
    QTemporaryDir dir;
    MainWindowOptions options;
    options.settingsFile = dir.filePath(QStringLiteral("Tovmar.ini"));
    options.preferencesFile = dir.filePath(QStringLiteral("tovmar.conf"));
    options.textFolder = QStringLiteral(TOVMAR_DATA_DIR);
    RandomSource random(1);
    Stopwatch watch(state);
    for (auto _ : state) {
        std::unique_ptr<MainWindow> form;
        watch.time([&] {
            form = std::make_unique<MainWindow>(&random, options);
            // A larger picture is a window opened larger, as on a full HD screen; the resize redraws.
            const QSize grow = QSize(size.width, size.height) - picture(*form)->size();
            if (!grow.isNull())
                form->resize(form->size() + grow);
            form->show();
            QApplication::processEvents(); // until the first paint
        });
        if (!coldStart.measured)
            coldStart = {true, size.width, applicationStartSeconds + watch.lastSeconds()};
        if (picture(*form)->size() != QSize(size.width, size.height)) {
            state.SkipWithError("the picture did not get the asked size");
            break;
        }
        form.reset();
        QApplication::processEvents();
    }
    if (coldStart.measured && coldStart.width == size.width)
        state.counters["cold_ms"] = 1e3 * coldStart.seconds;
}
} // namespace

void registerStartupBenchmarks() {
    for (PictureSize size : kPictureSizes) {
        const QString name = QStringLiteral("Startup/%1x%2").arg(size.width).arg(size.height);
        benchmark::RegisterBenchmark(name.toStdString().c_str(), startup, size)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}
