// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window's buttons, drawn in code, each with a normal and a greyed disabled look.
#pragma once

#include <QIcon>
#include <QSize>

enum class PictureKind {
    RotateAnticlockwise,
    RotateClockwise,
    ZoomIn,
    ZoomOut,
    Line,
    Parallel,
    MarkSection,
    Advice,
    SolveAll,
    NewCube,
    Task
};

// The picture with a normal look and a greyed look for the disabled state (QIcon::Normal and QIcon::Disabled
// pixmaps), at 1x and 2x for high-density screens; the background is transparent.
QIcon buttonPicture(PictureKind kind);
// Logical pixels; the size to give the button's icon.
QSize buttonPictureSize(PictureKind kind);
