// Drawing operations of the canvas on a QImage, without antialiasing, as on a plain bitmap.
#include "platform/canvas.h"

#include <QImage>
#include <QPainter>
#include <cmath>

int RoundPixel(double v) {
    constexpr double kFar = 1.0e8; // far beyond any picture, still safe for integer arithmetic
    if (!(v == v))
        return -static_cast<int>(kFar);
    if (v > kFar)
        v = kFar;
    if (v < -kFar)
        v = -kFar;
    return static_cast<int>(std::nearbyint(v));
}

void TCanvas::Setup(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(PenColor);
    pen.setWidth(PenWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    if (BrushHollow)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(BrushColor);
}

void TCanvas::Changed() {
    if (OnChange)
        OnChange();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!Image || Image->isNull())
        return;
    {
        QPainter painter(Image);
        if (!BrushHollow)
            painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), BrushColor);
        Setup(painter);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
    }
    Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (!Image || Image->isNull())
        return;
    {
        QPainter painter(Image);
        Setup(painter);
        painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    }
    Changed();
}

void TCanvas::MoveTo(int x, int y) {
    PenX = x;
    PenY = y;
}

void TCanvas::LineTo(int x, int y) {
    if (Image && !Image->isNull()) {
        QPainter painter(Image);
        Setup(painter);
        painter.drawLine(PenX, PenY, x, y);
    }
    PenX = x;
    PenY = y;
    Changed();
}

void TCanvas::Draw(int x, int y, const QImage& source) {
    if (!Image || Image->isNull())
        return;
    {
        QPainter painter(Image);
        painter.drawImage(x, y, source);
    }
    Changed();
}
