// SPDX-License-Identifier: GPL-3.0-or-later
// A full-colour PNG written quickly: rows unfiltered, zlib at its fastest level.
#pragma once

#include <QString>

class QImage;
class QIODevice;

// Writes image (any format without transparency) as an 8-bit RGB PNG; an empty string, or why it failed. Qt's
// own writer spends most of a large picture's time choosing row filters, which a drawing of a few lines on
// white hardly needs: its long runs compress as well without them.
QString writeRgbPng(QIODevice& out, const QImage& image);
