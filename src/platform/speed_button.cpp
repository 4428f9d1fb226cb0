// Exclusive toggle group in which all buttons may be up at once.
#include "platform/speed_button.h"

#include <QSignalBlocker>

// On a click the button has already toggled itself; if it is now down it releases the others, then
// runs OnClick.
TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoExclusive(false);
    connect(this, &QToolButton::clicked, this, [this](bool checked) {
        if (checked)
            for (TSpeedButton* other : Group)
                if (other != this)
                    other->SetDown(false);
        if (OnClick)
            OnClick();
    });
}

void TSpeedButton::SetDown(bool down) {
    // Keeps a change made from code from emitting toggled().
    const QSignalBlocker blocker(this);
    setChecked(down);
}

void MakeToggleGroup(const std::vector<TSpeedButton*>& buttons) {
    // Each button gets its own copy of the list, itself included.
    for (TSpeedButton* b : buttons)
        b->Group = buttons;
}
