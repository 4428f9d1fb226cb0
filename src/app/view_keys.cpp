// SPDX-License-Identifier: GPL-3.0-or-later
// The view's keys watch every key event of the application and take those meant for their window.
#include "app/view_keys.h"

#include "platform/hold_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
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

// The keys belong to the picture only while nothing else of the window has the keyboard: an open menu, the
// menu bar in keyboard mode (F10), a popup or a dialog keep their arrows.
bool ViewKeys::windowOwnsKeys(QWidget* target) const {
    return QApplication::activeWindow() == m_window && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget() && !qobject_cast<QMenuBar*>(target) &&
           target->window() == m_window;
}

// A menu, a popup or a dialog that has just appeared.
bool ViewKeys::takesKeys(QObject* shown) const {
    auto* widget = qobject_cast<QWidget*>(shown);
    return widget && widget != m_window && widget->isWindow() &&
           (widget->windowType() == Qt::Popup || widget->isModal() || qobject_cast<QDialog*>(widget));
}

bool ViewKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A held key's release would never arrive: the window lost the keyboard, or a menu or popup took it.
    if ((watched == m_window && type == QEvent::WindowDeactivate) ||
        (type == QEvent::Show && takesKeys(watched)))
        releaseAll();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Wherever a release or Esc goes, a turn started by a held key stops there. Esc is a shortcut of the
    // window, which takes it before it arrives as a key press.
    if (m_held && !key->isAutoRepeat() &&
        ((type == QEvent::KeyRelease && key->key() == m_heldKey) ||
         (type != QEvent::KeyRelease && key->key() == Qt::Key_Escape)))
        releaseAll();
    if (type == QEvent::ShortcutOverride)
        return false;
    if (!windowOwnsKeys(widget))
        return false;
    // Shift for "+" on layouts where it is shifted, Keypad for the number block.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    const Binding* binding = find(key->key());
    if (!binding)
        return false;
    if (type == QEvent::KeyRelease)
        return key->isAutoRepeat() || binding->hold;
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
