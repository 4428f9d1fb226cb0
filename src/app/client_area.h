// The main window's client area: reports its resizes so the window can place the panel and the picture.
#pragma once

#include <QWidget>
#include <functional>

class ClientArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setResizeHandler(std::function<void(int width, int height)> handler) { m_onResize = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (m_onResize)
            m_onResize(width(), height());
    }

private:
    std::function<void(int width, int height)> m_onResize;
};
