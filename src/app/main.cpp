// Start-up: the command line, the application with its error handler, the clock-seeded generator and the main
// window.
#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "cube/random.h"
#include "platform/error_handler.h"

#include <cstdio>

namespace {
QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Returns the exit status when the command line ends the program before the window opens, else -1.
int Finish(const TCommandLine& line) {
    switch (line.Action) {
    case TCommandLine::TAction::Run:
    case TCommandLine::TAction::CheckTexts:
        return -1;
    case TCommandLine::TAction::Help:
    case TCommandLine::TAction::Version:
        std::fputs(line.Output.toLocal8Bit().constData(), stdout);
        return 0;
    case TCommandLine::TAction::Error:
        std::fputs(line.Output.toLocal8Bit().constData(), stderr);
        return kExitUsage;
    }
    return -1;
}
} // namespace

int main(int argc, char** argv) {
    // First without an application, so that --help, --version and mistakes need no display. Qt's own options
    // (-platform, -style …) are known only after QApplication has removed them.
    const TCommandLine early = ParseCommandLine(Arguments(argc, argv));
    if (early.Action == TCommandLine::TAction::Help || early.Action == TCommandLine::TAction::Version ||
        (early.Action == TCommandLine::TAction::Error && !early.MayBeQtOptions))
        return Finish(early);
    if (early.Action == TCommandLine::TAction::CheckTexts) {
        QCoreApplication core(argc, argv);
        return CheckTexts();
    }

    TApplication app(argc, argv);
    const TCommandLine line = ParseCommandLine(QApplication::arguments());
    if (const int status = Finish(line); status >= 0)
        return status;
    if (line.Action == TCommandLine::TAction::CheckTexts)
        return CheckTexts();

    ConfigureApplication();
    TRandom random = TRandom::FromClock();
    TForm1 form(&random);
    form.show();
    return app.exec();
}
