// Start-up: the main window with its instruction window, the texts loaded and the first picture drawn.
#include "bench_support.h"

#include "app/main_window.h"
#include "cube/random.h"
#include "platform/picture_control.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

namespace {
// The first window of the process also loads fonts and styles: with the application object before it, that is
// what a student waits for when the program starts. Measured once, reported by the case that met it.
struct TColdStart {
    bool Measured = false;
    int Width = 0;
    double Seconds = 0;
};
TColdStart ColdStart;

void Startup(benchmark::State& state, TPictureSize size) {
    QTemporaryDir dir;
    TForm1Options options;
    options.SettingsFile = dir.filePath(QStringLiteral("Tovmar.ini"));
    options.TextFolder = QStringLiteral(TOVMAR_DATA_DIR);
    TRandom random(1);
    TStopwatch watch(state);
    for (auto _ : state) {
        std::unique_ptr<TForm1> form;
        watch.Time([&] {
            form = std::make_unique<TForm1>(&random, options);
            // A larger picture is a window opened larger, as on a full HD screen; the resize redraws.
            const QSize grow = QSize(size.Width, size.Height) - form->Image1->size();
            if (!grow.isNull())
                form->resize(form->size() + grow);
            form->show();
            QApplication::processEvents(); // until the first paint
        });
        if (!ColdStart.Measured)
            ColdStart = {true, size.Width, ApplicationStartSeconds + watch.LastSeconds()};
        if (form->Image1->size() != QSize(size.Width, size.Height)) {
            state.SkipWithError("the picture did not get the asked size");
            break;
        }
        form.reset();
        QApplication::processEvents();
    }
    if (ColdStart.Measured && ColdStart.Width == size.Width)
        state.counters["cold_ms"] = 1e3 * ColdStart.Seconds;
}
} // namespace

void RegisterStartupBenchmarks() {
    for (TPictureSize size : kPictureSizes) {
        const QString name = QStringLiteral("Startup/%1x%2").arg(size.Width).arg(size.Height);
        benchmark::RegisterBenchmark(name.toStdString().c_str(), Startup, size)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}
