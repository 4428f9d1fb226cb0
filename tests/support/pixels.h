// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the picture and the button pictures are drawn in, and counting them in an image.
#pragma once

#include <QImage>
#include <QRgb>

inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kLime = qRgb(0, 255, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);
// The replay's emphasis of the step it shows.
inline constexpr QRgb kOrange = qRgb(255, 140, 0);

inline int countPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}
