// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's client area: reports its resizes so the window can place the panel and the picture.
#pragma once

#include <QWidget>

class ClientArea : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

  signals:
    void resized(int width, int height);

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        emit resized(width(), height());
    }
};
