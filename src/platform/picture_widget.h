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
    qreal devicePixelRatio() const override { return devicePixelRatioF(); }

    // button, x, y in picture pixels
    void setMousePressHandler(std::function<void(Qt::MouseButton, int, int)> handler) {
        m_onMousePress = std::move(handler);
    }
    void setResizeHandler(std::function<void()> handler) { m_onResize = std::move(handler); }
    // Whole notches of the mouse wheel, positive away from the user (fine-grained wheels add up to notches).
    void setWheelHandler(std::function<void(int)> handler) { m_onWheel = std::move(handler); }
    // The pointer's movement in picture pixels while the middle button is held.
    void setMiddleDragHandler(std::function<void(int, int)> handler) { m_onMiddleDrag = std::move(handler); }
    // The pointer's position in picture pixels whenever it moves over the picture without the middle button,
    // and its leaving the picture: for the preview of what a click would pick.
    void setMouseMoveHandler(std::function<void(int, int)> handler) { m_onMouseMove = std::move(handler); }
    void setLeaveHandler(std::function<void()> handler) { m_onLeave = std::move(handler); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Bitmap m_bitmap;
    std::function<void(Qt::MouseButton, int, int)> m_onMousePress;
    std::function<void()> m_onResize;
    std::function<void(int)> m_onWheel;
    std::function<void(int, int)> m_onMiddleDrag;
    std::function<void(int, int)> m_onMouseMove;
    std::function<void()> m_onLeave;
    int m_wheelRemainder = 0; // eighths of a degree not yet a whole notch
    QPoint m_dragFrom;        // where the middle button's drag was last reported
    bool m_ratioChangePending = false;
};
