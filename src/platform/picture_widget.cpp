// The picture control paints only its bitmap; all drawing happens on the bitmap's canvas.
#include "platform/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_bitmap.canvas().setChangeHandler([this] { update(); });
}

void PictureWidget::adoptSize() {
    m_bitmap.setSize(width(), height());
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_bitmap.image());
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (m_onMousePress) {
        const QPoint p = event->position().toPoint();
        m_onMousePress(event->button(), p.x(), p.y());
    }
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_onResize)
        m_onResize();
}
