// SPDX-License-Identifier: GPL-3.0-or-later
// A checkable action as the tools see it: on or off, set without a trigger, so that ending a tool raises its
// button without running the button's handler again. The action's group keeps the others up.
#pragma once

#include "platform/toggle.h"

#include <QAction>

class ActionToggle : public Toggle {
  public:
    explicit ActionToggle(QAction* action) : m_action(action) {}
    bool isOn() const override { return m_action->isChecked(); }
    void setOn(bool on) override { m_action->setChecked(on); } // triggered() is the user's alone

  private:
    QAction* m_action;
};
