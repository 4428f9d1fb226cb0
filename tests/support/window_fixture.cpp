// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window fixture: texts copied into a temporary folder that is also the current folder.
#include "window_fixture.h"

#include "geometry/crossing.h"
#include "instructions/instruction_window.h"
#include "platform/picture_widget.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cmath>

// What the window reads is laid out before the window is made. The error reporter comes first, so
// that messages from start-up land in errors; then the texts, the settings file, the current
// folder and the options.
WindowFixture::WindowFixture(const QByteArray& settingsBytes, bool startAtOnce, uint64_t seed)
    : random(seed) {
    previous = setErrorReporter([this](const QString& text) { errors.append(text); });
    const QDir data(QStringLiteral(TOVMAR_DATA_DIR));
    for (const QString& name : data.entryList({QStringLiteral("*.txt")}, QDir::Files))
        QFile::copy(data.filePath(name), dir.filePath(name));
    // The other languages' texts, in their subfolders as beside the program.
    for (const QString& language : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir from(data.filePath(language));
        // QFile::copy makes no folders, so the subfolder has to exist first.
        QDir(dir.path()).mkpath(language);
        for (const QString& name : from.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(from.filePath(name), QDir(dir.filePath(language)).filePath(name));
    }
    // Null and empty differ here: QByteArray() leaves no file, while QByteArray("") writes one of
    // 0 bytes.
    if (!settingsBytes.isNull()) {
        QFile f(settingsPath());
        if (f.open(QIODevice::WriteOnly))
            f.write(settingsBytes);
    }
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    options.settingsFile = settingsPath();
    options.preferencesFile = dir.filePath(QStringLiteral("tovmar.conf"));
    options.textFolder = dir.path();
    options.startAtOnce = startAtOnce;
    // The window's tests were written against the turned view, as with --view turned; a test of the school's
    // view, or of the default, clears or changes this and starts again.
    options.view = ViewKind::Turned;
    form = std::make_unique<MainWindow>(&random, options);
    form->show();
    QApplication::processEvents();
}

// The old window is released before the new one is built, so that the new one finds the files it
// wrote; assigning make_unique straight to form would build first and release after. The random
// source is not seeded anew, and errors keeps its earlier entries.
void WindowFixture::startAgain() {
    form.reset();
    form = std::make_unique<MainWindow>(&random, options);
    form->show();
    QApplication::processEvents();
}

// The window goes first, while errors are still collected and the temporary folder is still
// current. That folder is then left before dir, destroyed after this body, removes it. The
// reporter captures this, so it must not stay installed once the fixture is gone.
WindowFixture::~WindowFixture() {
    form.reset();
    QDir::setCurrent(previousDir);
    setErrorReporter(previous);
}

QString WindowFixture::settingsPath() const {
    return dir.filePath(QStringLiteral("Tovmar.ini"));
}

QByteArray WindowFixture::settingsFileBytes() const {
    QFile f(settingsPath());
    // A file that cannot be opened and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QPoint WindowFixture::pixelOf(const Vector3& p) const {
    const Vector2 s = form->scene()->view().toScreen(p);
    return QPoint(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
}

void WindowFixture::clickPicture(QPoint pixel, Qt::MouseButton button) {
    QTest::mouseClick(picture(), button, Qt::NoModifier, pixel);
}

void WindowFixture::clickButton(const char* name) const {
    auto* button = control<QAbstractButton>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowFixture::setSchoolDrawing(bool on) const {
    for (const char* name : {"showNamesAction", "dashHiddenLinesAction", "fillSectionAction"}) {
        auto* action = form->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action, name);
        // trigger() flips a checkable action, so one already as wanted is skipped. Unlike
        // setChecked(), it also emits triggered.
        if (action->isChecked() != on)
            action->trigger();
    }
}

void WindowFixture::movePointer(QPoint pixel) {
    PictureWidget* target = picture();
    QMouseEvent move(QEvent::MouseMove, QPointF(pixel), target->mapToGlobal(QPointF(pixel)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

QPoint WindowFixture::skewPlacePixel() const {
    Scene& scene = *form->scene();
    scene.buildPlaces();
    for (int i = 0; i < scene.places().count(); ++i) {
        // Places with a space point are passed over. For the rest pickAt decides, since the active
        // tool may pick something else at the rounded pixel.
        if (scene.places().at(i).spacePoint())
            continue;
        const QPoint pixel(int(std::lround(scene.places().at(i).screen().x)),
                           int(std::lround(scene.places().at(i).screen().y)));
        if (scene.tools().pickAt(pixel.x(), pixel.y()).kind == Pick::Kind::SkewPlace)
            return pixel;
    }
    return {-1, -1};
}

QString WindowFixture::shownText() const {
    return form->instructionWindow()->shownText();
}

PictureWidget* WindowFixture::picture() const {
    return form->findChild<PictureWidget*>(QStringLiteral("picture"));
}
