// Resizing of off-screen bitmaps.
#include "platform/bitmap.h"

#include <algorithm>

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Image.width() && height == Image.height())
        return;
    Image = QImage(width, height, QImage::Format_RGB32);
    Image.fill(Qt::white);
    Canvas.SetImage(&Image);
}
