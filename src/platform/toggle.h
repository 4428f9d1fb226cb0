// A toggle button as the tools see it: its down state, which can be set without a click event.
#pragma once

class TToggle {
public:
    virtual ~TToggle() = default;
    virtual bool Down() const = 0;
    virtual void SetDown(bool down) = 0;
};
