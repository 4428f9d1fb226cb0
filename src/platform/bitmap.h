// SPDX-License-Identifier: GPL-3.0-or-later
// An off-screen bitmap with its own canvas.
#pragma once

#include "platform/canvas.h"

#include <QImage>

class Bitmap {
  public:
    Bitmap() : m_canvas(&m_image) {}
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Keeps the canvas's pen and brush; the content of a resized bitmap starts white. The size is in picture
    // (logical) pixels; the image holds ratio device pixels for each, so that a high-density screen gets
    // lines drawn at its own resolution.
    void setSize(int width, int height, qreal ratio = 1.0);
    int width() const { return m_width; }
    int height() const { return m_height; }
    qreal devicePixelRatio() const { return m_ratio; }
    const QImage& image() const { return m_image; }
    Canvas& canvas() { return m_canvas; }

  private:
    QImage m_image;
    Canvas m_canvas;
    int m_width = 0, m_height = 0;
    qreal m_ratio = 1.0;
};
