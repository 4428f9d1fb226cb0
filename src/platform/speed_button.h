// Tool toggle buttons in one group: pressing one releases the others, pressing the one down releases it.
#pragma once

#include "platform/toggle.h"

#include <QToolButton>
#include <functional>
#include <vector>

class TSpeedButton : public QToolButton, public TToggle {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    bool Down() const override { return isChecked(); }
    void SetDown(bool down) override;

    // Runs after the group has settled the states; read Down() in it.
    std::function<void()> OnClick;
    std::vector<TSpeedButton*> Group;
};

// Joins buttons into one exclusive group in which all may be up.
void MakeToggleGroup(const std::vector<TSpeedButton*>& buttons);
