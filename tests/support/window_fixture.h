// The real main window in a temporary folder with the program's texts and its own settings file.
#pragma once

#include "app/main_window.h"
#include "cube/random.h"
#include "platform/error_handler.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct T3DVektor;

class TWindowFixture {
public:
    // settingsBytes: the content of Tovmar.ini before start; null means no file.
    explicit TWindowFixture(const QByteArray& settingsBytes = QByteArray(), bool runFormCreate = true,
                            uint64_t seed = 7);
    ~TWindowFixture();

    QString SettingsPath() const;
    QByteArray SettingsFileBytes() const;
    // The picture pixel (rounded) where a space point is drawn now.
    QPoint PixelOf(const T3DVektor& p) const;
    void ClickPicture(QPoint pixel, Qt::MouseButton button = Qt::LeftButton);

    QTemporaryDir Dir;
    TRandom Random;
    QStringList Errors; // what the general error handler would have shown
    std::unique_ptr<TForm1> Form;

private:
    TErrorReporter Previous;
    QString PreviousDir;
};
