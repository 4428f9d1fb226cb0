// The real main window fixture: texts copied into a temporary folder that is also the current folder.
#include "window_fixture.h"

#include "platform/picture_control.h"
#include "scene/t3dmain.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cmath>

TWindowFixture::TWindowFixture(const QByteArray& settingsBytes, bool runFormCreate, uint64_t seed) : Random(seed) {
    Previous = SetErrorReporter([this](const QString& text) { Errors.append(text); });
    const QDir data(QStringLiteral(TOVMAR_DATA_DIR));
    for (const QString& name : data.entryList({QStringLiteral("*.txt")}, QDir::Files))
        QFile::copy(data.filePath(name), Dir.filePath(name));
    if (!settingsBytes.isNull()) {
        QFile f(SettingsPath());
        if (f.open(QIODevice::WriteOnly))
            f.write(settingsBytes);
    }
    PreviousDir = QDir::currentPath();
    QDir::setCurrent(Dir.path());
    TForm1Options options;
    options.SettingsFile = SettingsPath();
    options.TextFolder = Dir.path();
    options.RunFormCreate = runFormCreate;
    Form = std::make_unique<TForm1>(&Random, options);
    Form->show();
    QApplication::processEvents();
}

TWindowFixture::~TWindowFixture() {
    Form.reset();
    QDir::setCurrent(PreviousDir);
    SetErrorReporter(Previous);
}

QString TWindowFixture::SettingsPath() const { return Dir.filePath(QStringLiteral("Tovmar.ini")); }

QByteArray TWindowFixture::SettingsFileBytes() const {
    QFile f(SettingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QPoint TWindowFixture::PixelOf(const T3DVektor& p) const {
    const T2DVektor s = Form->Main3D->ToScreen(p);
    return QPoint(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
}

void TWindowFixture::ClickPicture(QPoint pixel, Qt::MouseButton button) {
    QTest::mouseClick(Form->Image1, button, Qt::NoModifier, pixel);
}
