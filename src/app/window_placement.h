// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window and the instruction window open: both whole on the available screen area, side by
// side.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Client sizes (without the window manager's frame).
struct WindowSizes {
    QSize main;
    QSize mainMinimum;
    QSize text;
    QSize textMinimum;
};

// Client rectangles in screen coordinates.
struct WindowPlacement {
    QRect main;
    QRect text;
};

// The instruction window keeps its usual place at the left and the main window stands right of it, at its
// usual height where that fits. Where the screen is too small the main window moves up and then shrinks, down
// to its minimum; only then does the instruction window narrow. frame: the window manager's frame around each
// window.
WindowPlacement placeWindows(const QRect& available, const QMargins& frame, const WindowSizes& sizes);

class QWidget;
// Both windows whole on the main window's screen and side by side. Before the window manager has framed a
// window its frame is unknown; a generous guess keeps both inside the screen.
void placeSideBySide(QWidget* main, QWidget* text);
