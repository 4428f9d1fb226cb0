// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose action lasts from the press of the mouse (or Space) to its release, wherever the
// pointer goes in between.
#pragma once

#include <QPushButton>

class HoldButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

    bool isHeld() const { return m_held; }
    // A key held elsewhere in the window acts as holding this button: the pressed look and the same handlers;
    // nothing starts while the button is disabled.
    void holdByKey(bool held);

  signals:
    // At the press, and at the release (or when the button is hidden or loses the focus).
    void holdStarted();
    void holdEnded();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void startHold();
    void endHold();

    bool m_held = false;
};
