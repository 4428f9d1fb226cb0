// An off-screen bitmap with its own canvas.
#pragma once

#include "platform/canvas.h"

#include <QImage>

class Bitmap {
public:
    Bitmap() : m_canvas(&m_image) {}
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Keeps the canvas's pen and brush; the content of a resized bitmap starts white.
    void setSize(int width, int height);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage& image() const { return m_image; }
    Canvas& canvas() { return m_canvas; }

private:
    QImage m_image;
    Canvas m_canvas;
};
