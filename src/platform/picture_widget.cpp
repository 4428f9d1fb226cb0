// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control paints only its bitmap; all drawing happens on the bitmap's canvas.
#include "platform/picture_widget.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QTimer>

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves without a button pressed, for the preview
    m_bitmap.canvas().setChangeHandler([this] { update(); });
}

void PictureWidget::adoptSize() {
    m_bitmap.setSize(width(), height(), devicePixelRatioF());
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    // On a screen of another density (the window moved, the scale changed) the picture is drawn again at its
    // resolution; until then the old bitmap is shown scaled.
    if (devicePixelRatioF() != m_bitmap.devicePixelRatio() && !m_ratioChangePending) {
        m_ratioChangePending = true;
        QTimer::singleShot(0, this, [this] {
            m_ratioChangePending = false;
            emit resized();
        });
    }
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_bitmap.image());
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton)
        m_dragFrom = event->position().toPoint();
    const QPoint p = event->position().toPoint();
    emit mousePressed(event->button(), p.x(), p.y());
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void PictureWidget::wheelEvent(QWheelEvent* event) {
    constexpr int kNotch = 120; // eighths of a degree: one notch of a common wheel
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / kNotch;
    m_wheelRemainder -= notches * kNotch;
    if (notches != 0)
        emit wheelTurned(notches);
    event->accept();
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::MiddleButton)) {
        const QPoint p = event->position().toPoint();
        emit mouseMoved(p.x(), p.y());
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint moved = at - m_dragFrom;
    m_dragFrom = at;
    if (!moved.isNull())
        emit middleDragged(moved.x(), moved.y());
}

void PictureWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit left();
}
