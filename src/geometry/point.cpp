// Projection and drawing of points, and the marker of a picked place.
#include "geometry/point.h"

#include "geometry/marker.h"
#include "geometry/projection.h"
#include "platform/canvas.h"

// Stores where a point falls in the picture and draws circles there, rounded to whole pixels. The
// drawing methods read only the stored position, so project() must run first and again after the
// view changes. Each drawing sets its own pen and leaves the width at 1, but the colour and the
// hollow brush stay set.
void Point::project(const Projection& projection) { m_screen = projection.toScreen(m_position); }

void Point::draw(Canvas& canvas) const {
    const int x = roundPixel(m_screen.x);
    const int y = roundPixel(m_screen.y);
    const int r = m_kind == Kind::Given ? 4 : 3;
    canvas.setPenColor(m_kind == Kind::Given ? QColor(0, 0, 255) : QColor(255, 0, 0));
    canvas.setPenWidth(2);
    canvas.setBrushHollow();
    canvas.ellipse(x - r, y - r, x + r, y + r);
    canvas.setPenWidth(1);
}

void Point::drawHighlighted(Canvas& canvas) const { drawMarker(canvas, m_screen); }

// The radius is 4 for both kinds, so a section point grows from 3.
void Point::drawEmphasized(Canvas& canvas, const QColor& colour) const {
    const int x = roundPixel(m_screen.x);
    const int y = roundPixel(m_screen.y);
    canvas.setPenColor(colour);
    canvas.setPenWidth(2);
    canvas.setBrushHollow();
    canvas.ellipse(x - 4, y - 4, x + 4, y + 4);
    canvas.setPenWidth(1);
}

void drawMarker(Canvas& canvas, Vector2 at) {
    const int x = roundPixel(at.x);
    const int y = roundPixel(at.y);
    canvas.setPenColor(QColor(0, 255, 0));
    canvas.setPenWidth(2);
    canvas.setBrushHollow();
    canvas.ellipse(x - 4, y - 4, x + 4, y + 4);
    constexpr int kRayX[4] = {-1, 1, -1, 1};
    constexpr int kRayY[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        // The rays run along the diagonals; offset 3 on both axes is about 4.2 pixels from the
        // centre, just outside the circle of radius 4.
        canvas.moveTo(x + 3 * kRayX[k], y + 3 * kRayY[k]);
        canvas.lineTo(x + 10 * kRayX[k], y + 10 * kRayY[k]);
    }
    canvas.setPenWidth(1);
}
