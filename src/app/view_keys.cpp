// SPDX-License-Identifier: GPL-3.0-or-later
// The view's keys watch every key event of the application and take those meant for their window.
#include "app/view_keys.h"

#include "platform/hold_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

ViewKeys::ViewKeys(QWidget* window, std::function<bool()> active)
    : QObject(window), m_window(window), m_active(std::move(active)) {
    // On the application: a focused button would otherwise take the arrows for moving the focus.
    qApp->installEventFilter(this);
}

void ViewKeys::addHold(int key, HoldButton* button) {
    m_bindings.push_back({key, button, nullptr});
}

void ViewKeys::addClick(int key, QAbstractButton* button) {
    m_bindings.push_back({key, nullptr, button});
}

const ViewKeys::Binding* ViewKeys::find(int key) const {
    for (const Binding& b : m_bindings)
        if (b.key == key)
            return &b;
    return nullptr;
}

void ViewKeys::releaseAll() {
    if (!m_held)
        return;
    HoldButton* held = m_held;
    m_held = nullptr;
    m_heldKey = 0;
    held->holdByKey(false);
}

bool ViewKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::WindowDeactivate)
        releaseAll(); // its release would never arrive
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift for "+" on layouts where it is shifted, Keypad for the number block.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    const Binding* binding = find(key->key());
    if (!binding)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        if (key->isAutoRepeat())
            return true;
        if (binding->hold && binding->hold == m_held && key->key() == m_heldKey) {
            releaseAll();
            return true;
        }
        return false;
    }
    if (!m_active())
        return false;
    if (key->isAutoRepeat())
        return true; // the hold goes on by its own timer
    if (binding->hold) {
        releaseAll(); // one hold at a time, as with the mouse
        if (!binding->hold->isEnabled())
            return true;
        m_held = binding->hold;
        m_heldKey = binding->key;
        m_held->holdByKey(true);
    } else if (binding->click->isEnabled()) {
        binding->click->click();
    }
    return true;
}
