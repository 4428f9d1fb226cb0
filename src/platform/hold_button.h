// A push button whose action lasts from the press of the mouse (or Space) to its release, wherever the
// pointer goes in between.
#pragma once

#include <QPushButton>
#include <functional>

class THoldButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    std::function<void()> OnHoldStart;
    std::function<void()> OnHoldEnd;
    bool Held() const { return HeldNow; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void StartHold();
    void EndHold();

    bool HeldNow = false;
};
