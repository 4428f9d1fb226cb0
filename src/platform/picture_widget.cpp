// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control paints only its bitmap; all drawing happens on the bitmap's canvas.
#include "platform/picture_widget.h"

#include "platform/focus_ring.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QTimer>

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);          // moves without a button pressed, for the preview
    setFocusPolicy(Qt::StrongFocus); // picking from the keyboard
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
    if (m_keyboardFocus && hasFocus())
        drawFocusRing(painter, rect(), palette());
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (m_keyboardFocus) {
        m_keyboardFocus = false;
        update();
    }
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

// Tab and Shift+Tab step through the places instead of moving the focus (QWidget::event would move it before
// keyPressEvent saw them).
bool PictureWidget::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            m_keyboardFocus = true;
            update();
            emit stepRequested(back ? -1 : 1);
            return true;
        }
    }
    return QWidget::event(event);
}

void PictureWidget::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & Qt::ControlModifier) {
            focusNextPrevChild(event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (modifiers == Qt::NoModifier) {
            if (!event->isAutoRepeat())
                emit pickRequested();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void PictureWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Back from another window or a menu the ring stays as it was.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    update();
}

void PictureWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
