// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window in a temporary folder with the program's texts and its own settings file.
#pragma once

#include "app/document.h"
#include "app/document_files.h"
#include "app/input_modes.h"
#include "app/language_menu.h"
#include "app/main_window.h"
#include "app/test_session.h"
#include "tutor/random_source.h"
#include "geometry/vector.h"
#include "platform/error_handler.h"
#include "modal_answers.h"

#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class PictureWidget;

// The midpoints of edges 0, 1 and 2: a task of three points at vertex 0.
inline constexpr Vector3 kGiven[3] = {{0, -10, -10}, {-10, 0, -10}, {-10, -10, 0}};

class WindowFixture {
  public:
    // settingsBytes: the content of Tovmar.ini before start; null means no file.
    explicit WindowFixture(const QByteArray& settingsBytes = QByteArray(), bool startAtOnce = true,
                           uint64_t seed = 7);
    ~WindowFixture();

    QString settingsPath() const;
    QByteArray settingsFileBytes() const;
    // The picture pixel (rounded) where a space point is drawn now.
    QPoint pixelOf(const Vector3& p) const;
    void clickPicture(QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
    // The pointer moved over the picture without a button held: what shows the preview of a pick.
    void movePointer(QPoint pixel);
    // A pixel at which the active tool picks a crossing of two lines that are skew in space (the cube's edges
    // give two in the default view); (-1, -1) when there is none.
    QPoint skewPlacePixel() const;
    // Clicks a button of the main window by its object name; a missing one fails the test.
    void clickButton(const char* name) const;
    // The three switches of the school's drawing in the "Zobrazenie" menu, all set as given.
    void setSchoolDrawing(bool on) const;
    // The text the instruction window shows now.
    QString shownText() const;
    PictureWidget* picture() const;
    // A control of the main window by its object name.
    template <typename T = QWidget> T* control(const char* name) const {
        return form->findChild<T*>(QLatin1String(name));
    }

    // Questions about unsaved work are answered "Neuložiť" unless a test asks to see them.
    void askAboutUnsavedWork() { discarder.reset(); }

    // The next run of the program: the window is released (writing its files) and made anew with the same
    // files and with options as they are then.
    void startAgain();

    QTemporaryDir dir;
    RandomSource random;
    MainWindowOptions options; // what the window was made with
    QStringList errors;        // what the general error handler would have shown
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<UnsavedWorkDiscarder> discarder = std::make_unique<UnsavedWorkDiscarder>();

  private:
    ErrorReporter previous;
    QString previousDir;
};
