// SPDX-License-Identifier: GPL-3.0-or-later
// Resizing of off-screen bitmaps.
#include "platform/bitmap.h"

#include <algorithm>
#include <cmath>

void Bitmap::setSize(int width, int height, qreal ratio) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!(ratio > 0))
        ratio = 1.0;
    // An unchanged size keeps the drawn content; only a real change makes a new white image.
    if (width == m_width && height == m_height && ratio == m_ratio)
        return;
    m_width = width;
    m_height = height;
    m_ratio = ratio;
    // Rounded up so that the last partial pixel has room: width 101 at ratio 1.5 needs 152.
    m_image = QImage(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
    m_canvas.setImage(&m_image);
}
