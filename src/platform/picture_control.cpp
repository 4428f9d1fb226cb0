// The picture control paints only its bitmap; all drawing happens on the bitmap's canvas.
#include "platform/picture_control.h"

#include <QMouseEvent>
#include <QPainter>

// Shows a bitmap drawn elsewhere: a change on its canvas calls update(), and the paintEvent that
// follows copies the bitmap to the widget.
TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Bitmap.Canvas.OnChange = [this] { update(); };
}

void TImage::AdoptSize() {
    Bitmap.SetSize(width(), height());
    // Set again after SetSize, so repainting does not depend on the handler outlasting the resize.
    Bitmap.Canvas.OnChange = [this] { update(); };
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // WA_OpaquePaintEvent stops Qt from erasing the background, so any area beyond the bitmap must
    // be filled here.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, Bitmap.Image);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        const QPoint p = event->position().toPoint();
        OnMouseDown(event->button(), p.x(), p.y());
    }
}

void TImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (OnResize)
        OnResize();
}
