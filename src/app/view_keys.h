// SPDX-License-Identifier: GPL-3.0-or-later
// Keys held on the main window turn and zoom the view exactly as holding the panel's buttons does.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class HoldButton;
class QAbstractButton;
class QWidget;

class ViewKeys : public QObject {
  public:
    // window: whose key presses count (wherever its focus is); active: whether the keys may act now (the
    // replay owns some of them while it runs).
    ViewKeys(QWidget* window, std::function<bool()> active);

    // The key held holds the button: press starts, release stops, the key's auto-repeat is ignored.
    void addHold(int key, HoldButton* button);
    // The key clicks the button once.
    void addClick(int key, QAbstractButton* button);
    // Stops what a held key started (the window lost the keyboard, a replay began).
    void releaseAll();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Binding {
        int key;
        HoldButton* hold;
        QAbstractButton* click;
    };
    const Binding* find(int key) const;
    bool windowOwnsKeys(QWidget* target) const;
    bool takesKeys(QObject* shown) const;

    QWidget* m_window;
    std::function<bool()> m_active;
    std::vector<Binding> m_bindings;
    HoldButton* m_held = nullptr;
    int m_heldKey = 0;
};
