// SPDX-License-Identifier: GPL-3.0-or-later
// The offscreen platform warns on every raise(), and the instruction window raises itself with each text.
// While a filter lives, that warning is dropped and every other message goes where it went before.
#pragma once

#include <QtGlobal>

class RaiseWarningFilter {
  public:
    RaiseWarningFilter();
    ~RaiseWarningFilter();
    RaiseWarningFilter(const RaiseWarningFilter&) = delete;
    RaiseWarningFilter& operator=(const RaiseWarningFilter&) = delete;

  private:
    QtMessageHandler m_previous;
};
