// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface that keeps pen and brush between calls, as the drawing code expects.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QFontMetricsF>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QImage;
class QPainter;

// Rounds a picture coordinate to the nearest pixel, halves to the even neighbour.
// Values that are not finite or far outside any picture are clamped so that they stay drawable.
int roundPixel(double v);

class Canvas {
  public:
    explicit Canvas(QImage* image = nullptr) : m_image(image) {}
    // Draws with a painter that the caller has begun on any paint device (an export, a printer), through the
    // painter's transformation; the painter is not owned, must outlive the drawing, and is left with the
    // canvas's pen and brush.
    explicit Canvas(QPainter* painter) : m_image(nullptr), m_painter(painter) {}

    // Pen and brush persist until changed.
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor& c) { m_penColor = c; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width) { m_penWidth = width; }
    void setBrushSolid(const QColor& c) {
        m_brushColor = c;
        m_brushHollow = false;
    }
    void setBrushHollow() { m_brushHollow = true; }
    // Lines drawn dashed (a hidden edge), until switched off.
    void setPenDashed(bool on) { m_penDashed = on; }
    bool penDashed() const { return m_penDashed; }
    bool brushHollow() const { return m_brushHollow; }
    QColor brushColor() const { return m_brushColor; }

    // Smooth edges, for a picture drawn larger than on screen (a 2× or 4× export): off by default, so that
    // the screen and the 1× export stay pixel for pixel the plain bitmap drawing.
    void setAntialiased(bool on) { m_antialiased = on; }
    bool antialiased() const { return m_antialiased; }

    // Called after every drawing operation (the visible picture repaints itself).
    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
    void setImage(QImage* image) { m_image = image; }
    QImage* image() const { return m_image; }
    QPainter* painter() const { return m_painter; }

    // The rectangle and ellipse cover the box from (x1, y1) up to but not including (x2, y2).
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    // Draws from the pen position to (x, y), which becomes the pen position.
    void lineTo(int x, int y);
    QPoint penPosition() const { return {m_penX, m_penY}; }
    void draw(int x, int y, const QImage& source);
    // Filled with the brush (which may be translucent), without an outline.
    void polygon(const QPolygonF& corners);
    // Texts in the pen's colour in the canvas's font, each box's top left corner at its point; an SVG keeps
    // them as text. All in one go: a painter begun for each would cost more than the drawing.
    void texts(const std::vector<std::pair<QPointF, QString>>& texts);
    // The box that text() covers, from (0, 0).
    QRectF textBox(const QString& text) const;
    void setFontPixelSize(int pixels);
    // Copies the box from (x1, y1) up to (x2, y2) of source (an image of the same picture) onto the same box.
    void drawPart(const QImage& source, int x1, int y1, int x2, int y2);

  private:
    bool drawThinLine(int x1, int y1, int x2, int y2);
    void changed();
    void setUp(QPainter& painter) const;
    // Runs op with the caller's painter, or with one on the image; false when there is nothing to draw on.
    template <class Op> bool paint(Op&& op);

    QImage* m_image;
    QPainter* m_painter = nullptr;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    QColor m_brushColor = Qt::white;
    bool m_brushHollow = false;
    bool m_penDashed = false;
    int m_fontPixels = 13;
    mutable std::unique_ptr<QFontMetricsF> m_metrics; // of the font, made at the first measure
    bool m_antialiased = false;
    int m_penX = 0, m_penY = 0;
    std::function<void()> m_onChange;
};
