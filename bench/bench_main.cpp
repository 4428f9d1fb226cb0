// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' entry: the application on the offscreen platform, error boxes turned into failures,
// medians.
#include "bench_support.h"

#include "platform/error_handler.h"

#include <QByteArray>
#include <QFont>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {
QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen platform warns at every raise() of the instruction window; the rest passes through.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    qtDefaultHandler(type, context, message);
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtDefaultHandler = qInstallMessageHandler(quietHandler);
    const auto start = std::chrono::steady_clock::now();
    Application app(argc, argv);
    // As the program starts: its font is part of what start-up costs.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
    applicationStartSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // An error box would wait for a click that never comes.
    int errors = 0;
    setErrorReporter([&errors](const QString& text) {
        ++errors;
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    });

    registerStartupBenchmarks(); // first, while the process is still cold
    registerSceneBenchmarks();
    registerSolveBenchmarks();
    registerHistoryBenchmarks();
    registerExportBenchmarks();
    registerSolidFileBenchmarks();
    registerWorksheetBenchmarks();

    // Medians of five runs by default; arguments given on the command line come later and win.
    std::vector<std::string> defaults = {
        "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.2"};
    std::vector<char*> args{argv[0]};
    for (std::string& d : defaults)
        args.push_back(d.data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    int count = int(args.size());
    args.push_back(nullptr); // argv ends with a null, as in main()
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return errors == 0 ? 0 : 1;
}
