// Resizing of off-screen bitmaps.
#include "platform/bitmap.h"

#include <algorithm>

void Bitmap::setSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_image.width() && height == m_image.height())
        return;
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    m_canvas.setImage(&m_image);
}
