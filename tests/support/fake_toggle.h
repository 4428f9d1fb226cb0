// SPDX-License-Identifier: GPL-3.0-or-later
// A tool button as the scene sees it, without a widget: it remembers its state and how often it was set.
#pragma once

#include "platform/toggle.h"

class FakeToggle : public Toggle {
  public:
    bool isOn() const override { return on; }
    void setOn(bool value) override {
        on = value;
        ++setOnCalls;
    }
    bool on = false;
    int setOnCalls = 0;
};
