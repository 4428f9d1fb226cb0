// The main window's client area: reports its resizes so the window can place the panel and the picture.
#pragma once

#include <QWidget>
#include <functional>

class TClientArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void(int width, int height)> OnResize;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (OnResize)
            OnResize(width(), height());
    }
};
