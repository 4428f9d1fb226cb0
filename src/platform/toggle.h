// SPDX-License-Identifier: GPL-3.0-or-later
// A toggle button as the tools see it: whether it is on, which can be set without a click event.
#pragma once

class Toggle {
  public:
    virtual ~Toggle() = default;
    virtual bool isOn() const = 0;
    virtual void setOn(bool on) = 0;
};
