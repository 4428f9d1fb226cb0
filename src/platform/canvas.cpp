// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing operations of the canvas on a QImage (or with a caller's painter), without antialiasing, as on a
// plain bitmap, unless asked for it.
#include "platform/canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <utility>

int roundPixel(double v) {
    constexpr double kFar = 1.0e8; // far beyond any picture, still safe for integer arithmetic
    if (!(v == v))
        return -static_cast<int>(kFar);
    if (v > kFar)
        v = kFar;
    if (v < -kFar)
        v = -kFar;
    return static_cast<int>(std::nearbyint(v));
}

// A thin line written straight into the image, pixel for pixel what QPainter draws with the pen of setUp
// (width 1, no antialiasing, flat cap) but without its per-pixel span machinery: a picture full of
// construction lines spends most of its drawing time here. Pixels are chosen by a 16.16 fixed-point walk
// along the longer axis, from the lower end up to but not including the higher one; the shorter coordinate
// starts half a step along when it grows and is truncated. Only for what it is checked against: an RGB32
// image of device pixel ratio 1 whose coordinates fit 16.16, an opaque colour given in 8-bit channels, both
// ends inside the image, and no antialiasing. Returns false otherwise: on a high-density image a line is as
// thick in picture pixels as on any other, which QPainter draws.
bool Canvas::drawThinLine(int x1, int y1, int x2, int y2) {
    constexpr int kFixedLimit = 1 << 15;
    const QRect inside = m_image->rect();
    if (m_penWidth != 1 || m_image->format() != QImage::Format_RGB32 || m_image->devicePixelRatio() != 1.0 ||
        inside.width() > kFixedLimit || inside.height() > kFixedLimit || m_penColor.alpha() != 255 ||
        QColor::fromRgb(m_penColor.rgb()) != m_penColor || m_painter || m_antialiased)
        return false;
    if (!inside.contains(x1, y1) || !inside.contains(x2, y2))
        return false;
    const QRgb colour = m_penColor.rgba();
    uchar* bits = m_image->bits(); // detaches a shared image, as a painter would
    const qsizetype stride = m_image->bytesPerLine();
    auto row = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };

    if (x1 == x2 && y1 == y2) {
        row(y1)[x1] = colour;
        return true;
    }
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    // Along the longer axis: u from u1 to u2 (exclusive), v the other coordinate in 16.16.
    int u1 = steep ? y1 : x1, u2 = steep ? y2 : x2;
    int v1 = steep ? x1 : y1, v2 = steep ? x2 : y2;
    if (u1 > u2) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    const int step = int((static_cast<long long>(v2 - v1) << 16) / (u2 - u1));
    int v = (v1 << 16) + (step > 0 ? step >> 1 : 0);
    if (steep) {
        for (int y = u1; y < u2; ++y, v += step)
            row(y)[v >> 16] = colour;
    } else {
        for (int x = u1; x < u2; ++x, v += step)
            row(v >> 16)[x] = colour;
    }
    return true;
}

void Canvas::setUp(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, m_antialiased);
    QPen pen(m_penColor);
    // In picture pixels on every screen: one device pixel at scale 2 looked faint, dashes most of all.
    pen.setWidth(m_penWidth);
    pen.setCapStyle(Qt::FlatCap);
    if (m_penDashed)
        pen.setDashPattern({4, 3}); // in pen widths: a thin hidden edge is 4 pixels on, 3 off
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    if (m_brushHollow)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(m_brushColor);
}

template <class Op> bool Canvas::paint(Op&& op) {
    if (m_painter) {
        // No save and restore per operation: each would be a group of its own in an SVG file.
        setUp(*m_painter);
        op(*m_painter);
        return true;
    }
    if (!m_image || m_image->isNull())
        return false;
    QPainter painter(m_image);
    setUp(painter);
    op(painter);
    return true;
}

void Canvas::changed() {
    if (m_onChange)
        m_onChange();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    const bool drawn = paint([&](QPainter& painter) {
        if (!m_brushHollow)
            painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), m_brushColor);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
    });
    if (drawn)
        changed();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (paint([&](QPainter& painter) { painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))); }))
        changed();
}

void Canvas::moveTo(int x, int y) {
    m_penX = x;
    m_penY = y;
}

void Canvas::lineTo(int x, int y) {
    if (m_painter || (m_image && !m_image->isNull() && (m_penDashed || !drawThinLine(m_penX, m_penY, x, y))))
        paint([&](QPainter& painter) { painter.drawLine(m_penX, m_penY, x, y); });
    m_penX = x;
    m_penY = y;
    changed();
}

void Canvas::drawPart(const QImage& source, int x1, int y1, int x2, int y2) {
    const QRectF box(x1, y1, x2 - x1, y2 - y1);
    const qreal ratio = source.devicePixelRatio(); // the source's pixels per picture pixel
    const QRectF from(box.x() * ratio, box.y() * ratio, box.width() * ratio, box.height() * ratio);
    if (paint([&](QPainter& painter) { painter.drawImage(box, source, from); }))
        changed();
}

void Canvas::polygon(const QPolygonF& corners) {
    if (paint([&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(corners);
        }))
        changed();
}

namespace {
QFont canvasFont(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}
} // namespace

void Canvas::texts(const std::vector<std::pair<QPointF, QString>>& texts) {
    if (texts.empty())
        return;
    if (paint([&](QPainter& painter) {
            painter.setFont(canvasFont(m_fontPixels));
            for (const auto& [at, text] : texts)
                painter.drawText(QRectF(at, QSizeF(1000, 1000)), Qt::AlignLeft | Qt::AlignTop, text);
        }))
        changed();
}

void Canvas::setFontPixelSize(int pixels) {
    if (pixels == m_fontPixels)
        return;
    m_fontPixels = pixels;
    m_metrics.reset();
}

QRectF Canvas::textBox(const QString& text) const {
    if (!m_metrics)
        m_metrics = std::make_unique<QFontMetricsF>(canvasFont(m_fontPixels));
    return QRectF(0, 0, m_metrics->horizontalAdvance(text), m_metrics->height());
}

void Canvas::draw(int x, int y, const QImage& source) {
    if (paint([&](QPainter& painter) { painter.drawImage(x, y, source); }))
        changed();
}
