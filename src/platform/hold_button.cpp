// QPushButton's pressed/released follow the pointer in and out of the button; a hold must not.
#include "platform/hold_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

void THoldButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        StartHold();
}

void THoldButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        EndHold();
}

void THoldButton::keyPressEvent(QKeyEvent* event) {
    QPushButton::keyPressEvent(event);
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        StartHold();
}

void THoldButton::keyReleaseEvent(QKeyEvent* event) {
    QPushButton::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        EndHold();
}

// A release that never arrives (the window hidden, the focus taken away) must not leave the view turning.
void THoldButton::hideEvent(QHideEvent* event) {
    QPushButton::hideEvent(event);
    EndHold();
}

void THoldButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    EndHold();
}

void THoldButton::StartHold() {
    if (HeldNow)
        return;
    HeldNow = true;
    if (OnHoldStart)
        OnHoldStart();
}

void THoldButton::EndHold() {
    if (!HeldNow)
        return;
    HeldNow = false;
    if (OnHoldEnd)
        OnHoldEnd();
}
