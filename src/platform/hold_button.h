// A push button whose action lasts from the press of the mouse (or Space) to its release, wherever the
// pointer goes in between.
#pragma once

#include <QPushButton>
#include <functional>

class HoldButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // start runs at the press, end at the release (or when the button is hidden or loses the focus).
    void setHoldHandlers(std::function<void()> start, std::function<void()> end) {
        m_onHoldStart = std::move(start);
        m_onHoldEnd = std::move(end);
    }
    bool isHeld() const { return m_held; }
    // A key held elsewhere in the window acts as holding this button: the pressed look and the same handlers;
    // nothing starts while the button is disabled.
    void holdByKey(bool held);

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
    std::function<void()> m_onHoldStart;
    std::function<void()> m_onHoldEnd;
};
