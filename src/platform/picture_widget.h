// SPDX-License-Identifier: GPL-3.0-or-later
// The picture area of the main window: shows its bitmap and reports mouse presses, the keys that pick
// without a mouse, and resizes.
#pragma once

#include "platform/picture.h"

#include <QWidget>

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

  signals:
    // x, y in picture pixels
    void mousePressed(Qt::MouseButton button, int x, int y);
    // Also when the picture must be drawn again at another screen density.
    void resized();
    // Whole notches of the mouse wheel, positive away from the user (fine-grained wheels add up to notches).
    void wheelTurned(int notches);
    // The pointer's movement in picture pixels while the middle button is held.
    void middleDragged(int dx, int dy);
    // The pointer's position in picture pixels whenever it moves over the picture without the middle button,
    // and its leaving the picture: for the preview of what a click would pick.
    void mouseMoved(int x, int y);
    void left();
    // Tab (1) and Shift+Tab (-1) while the picture has the focus: the next or previous place to pick. The
    // receiver that has none moves the focus on itself; Ctrl+Tab and Ctrl+Shift+Tab always move it on.
    void stepRequested(int direction);
    // Enter or Space: pick the place the keys stepped to.
    void pickRequested();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    Bitmap m_bitmap;
    int m_wheelRemainder = 0; // eighths of a degree not yet a whole notch
    QPoint m_dragFrom;        // where the middle button's drag was last reported
    bool m_ratioChangePending = false;
    bool m_keyboardFocus = false; // the focus came or was used by keys: the ring shows
};
