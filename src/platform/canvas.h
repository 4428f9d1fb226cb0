// A drawing surface that keeps pen and brush between calls, as the drawing code expects.
#pragma once

#include <QColor>
#include <functional>

class QImage;
class QPainter;

// Rounds a picture coordinate to the nearest pixel, halves to the even neighbour.
// Values that are not finite or far outside any picture are clamped so that they stay drawable.
int RoundPixel(double v);

class TCanvas {
public:
    explicit TCanvas(QImage* image = nullptr) : Image(image) {}

    // Pen and brush persist until changed.
    QColor PenColor = Qt::black;
    int PenWidth = 1;
    QColor BrushColor = Qt::white;
    bool BrushHollow = false;

    // Called after every drawing operation (the visible picture repaints itself).
    std::function<void()> OnChange;

    void SetImage(QImage* image) { Image = image; }
    QImage* GetImage() const { return Image; }

    void SetBrushSolid(const QColor& c) {
        BrushColor = c;
        BrushHollow = false;
    }
    void SetBrushHollow() { BrushHollow = true; }

    // The rectangle and ellipse cover the box from (x1, y1) up to but not including (x2, y2).
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // Draws from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    void Draw(int x, int y, const QImage& source);

    int PenX = 0, PenY = 0;

private:
    bool DrawThinLine(int x1, int y1, int x2, int y2);
    void Changed();
    void Setup(QPainter& painter) const;
    QImage* Image;
};
