// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FocusReturn::FocusReturn(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || widget->windowModality() == Qt::NonModal || widget == m_window)
        return false;
    // After the dialog's own hiding is done; another dialog opened from it keeps the keyboard.
    QTimer::singleShot(0, m_window, [window = m_window] {
        if (window->isVisible() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget())
            window->activateWindow();
    });
    return false;
}
