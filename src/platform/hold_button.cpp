// SPDX-License-Identifier: GPL-3.0-or-later
// QPushButton's pressed/released follow the pointer in and out of the button; a hold must not.
#include "platform/hold_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

void HoldButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        startHold();
}

void HoldButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        endHold();
}

void HoldButton::keyPressEvent(QKeyEvent* event) {
    QPushButton::keyPressEvent(event);
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        startHold();
}

void HoldButton::keyReleaseEvent(QKeyEvent* event) {
    QPushButton::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        endHold();
}

// A release that never arrives (the window hidden, the focus taken away) must not leave the view turning.
void HoldButton::hideEvent(QHideEvent* event) {
    QPushButton::hideEvent(event);
    endHold();
}

void HoldButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    endHold();
}

void HoldButton::holdByKey(bool held) {
    if (held && !isEnabled())
        return;
    setDown(held);
    if (held)
        startHold();
    else
        endHold();
}

void HoldButton::startHold() {
    if (m_held)
        return;
    m_held = true;
    emit holdStarted();
}

void HoldButton::endHold() {
    if (!m_held)
        return;
    m_held = false;
    emit holdEnded();
}
