// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the keyboard back to the main window when a modal dialog closes, so that its shortcuts work at once:
// without a window manager, or with one that activates another of the program's windows, nothing else does.
#pragma once

#include <QObject>

class QWidget;

class FocusReturn : public QObject {
  public:
    // Watches the whole application; window is kept by reference and outlives this object (its child).
    explicit FocusReturn(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_window;
};
