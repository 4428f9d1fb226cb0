// Start-up: the application with its error handler, the clock-seeded generator and the main window.
#include "app/main_window.h"
#include "cube/random.h"
#include "platform/error_handler.h"

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovmar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tovmar"));
    QFont font = QApplication::font();
    font.setPixelSize(11);
    QApplication::setFont(font);
    TRandom random = TRandom::FromClock();
    TForm1 form(&random);
    form.show();
    return app.exec();
}
