// An off-screen bitmap with its own canvas.
#pragma once

#include "platform/canvas.h"

#include <QImage>

class TBitmap {
public:
    TBitmap() : Canvas(&Image) {}
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // Keeps the canvas's pen and brush; the content of a resized bitmap starts white.
    void SetSize(int width, int height);
    int Width() const { return Image.width(); }
    int Height() const { return Image.height(); }

    QImage Image;
    TCanvas Canvas;
};
