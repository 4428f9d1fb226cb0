// The picture area of the main window: shows its bitmap and reports mouse presses and resizes.
#pragma once

#include "platform/picture.h"

#include <QWidget>
#include <functional>

class PictureWidget : public QWidget, public Picture {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr);

    Canvas& canvas() override { return m_bitmap.canvas(); }
    const QImage& image() const override { return m_bitmap.image(); }
    int clientWidth() const override { return width(); }
    int clientHeight() const override { return height(); }
    void adoptSize() override;

    // button, x, y in picture pixels
    void setMousePressHandler(std::function<void(Qt::MouseButton, int, int)> handler) {
        m_onMousePress = std::move(handler);
    }
    void setResizeHandler(std::function<void()> handler) { m_onResize = std::move(handler); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Bitmap m_bitmap;
    std::function<void(Qt::MouseButton, int, int)> m_onMousePress;
    std::function<void()> m_onResize;
};
