// Tool toggle buttons in one group: pressing one releases the others, pressing the one down releases it.
#pragma once

#include "platform/toggle.h"

#include <QToolButton>
#include <functional>
#include <vector>

class ToolToggleButton : public QToolButton, public Toggle {
    Q_OBJECT
public:
    explicit ToolToggleButton(QWidget* parent = nullptr);
    bool isOn() const override { return isChecked(); }
    void setOn(bool on) override;

    // Runs after the group has settled the states; read isOn() in it.
    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

private:
    friend void makeToggleGroup(const std::vector<ToolToggleButton*>& buttons);

    std::function<void()> m_onClick;
    std::vector<ToolToggleButton*> m_group;
};

// Joins buttons into one exclusive group in which all may be up.
void makeToggleGroup(const std::vector<ToolToggleButton*>& buttons);
