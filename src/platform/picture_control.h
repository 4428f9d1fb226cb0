// The picture area of the main window: shows its bitmap and reports mouse presses and resizes.
#pragma once

#include "platform/picture.h"

#include <QWidget>
#include <functional>

class TImage : public QWidget, public TPicture {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    TCanvas& Canvas() override { return Bitmap.Canvas; }
    const QImage& Image() const override { return Bitmap.Image; }
    int ClientWidth() const override { return width(); }
    int ClientHeight() const override { return height(); }
    void AdoptSize() override;

    // button, x, y in picture pixels
    std::function<void(Qt::MouseButton, int, int)> OnMouseDown;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TBitmap Bitmap;
};
