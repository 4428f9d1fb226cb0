// Exclusive toggle group in which all buttons may be up at once.
#include "platform/tool_toggle_button.h"

#include <QSignalBlocker>

ToolToggleButton::ToolToggleButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoExclusive(false);
    // Qt has already flipped the checked state when clicked arrives, so a button pressed while
    // down comes up and leaves the others alone. The handler runs last, even after a release.
    connect(this, &QToolButton::clicked, this, [this](bool checked) {
        if (checked)
            for (ToolToggleButton* other : m_group)
                if (other != this)
                    other->setOn(false);
        if (m_onClick)
            m_onClick();
    });
}

void ToolToggleButton::setOn(bool on) {
    // Without the blocker setChecked would emit toggled to any listener.
    const QSignalBlocker blocker(this);
    setChecked(on);
}

void makeToggleGroup(const std::vector<ToolToggleButton*>& buttons) {
    for (ToolToggleButton* b : buttons)
        b->m_group = buttons;
}
