// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of lines, segments, points and marks, every colour and width taken from the style.
#include "scene/renderer.h"

#include "platform/canvas.h"
#include "scene/drawn_objects.h"
#include "scene/school_drawing.h"

namespace {
// Only moves and draws: the colour, width and dash are whatever the caller set on the canvas
// beforehand. Both ends are rounded to whole pixels.
void drawPiece(Canvas& canvas, const Line& line, const Projection& projection) {
    const ScreenEnds ends = screenEnds(line, projection);
    canvas.moveTo(roundPixel(ends.a.x), roundPixel(ends.a.y));
    canvas.lineTo(roundPixel(ends.b.x), roundPixel(ends.b.y));
}
} // namespace

// What is painted later covers what was painted earlier, so the order of the blocks is the
// stacking order. When school is given, its dashed list is indexed by line and must hold at least
// objects.lineCount() entries, as annotate sizes it for the same objects.
void Renderer::drawScene(Canvas& canvas, const DrawnObjects& objects, const Projection& projection,
                         const Annotations* school) const {
    // Pen and brush share the colour, so the rectangle shows no outline.
    canvas.setBrushSolid(m_style.background);
    canvas.setPenColor(m_style.background);
    // One past the last pixel each way, so that column maxX and row maxY are painted too.
    canvas.rectangle(0, 0, projection.maxX + 1, projection.maxY + 1);
    if (school && !school->fill.isEmpty()) {
        // fromRgba keeps the alpha of the style's value, which the QColor constructor from a QRgb
        // ignores.
        canvas.setBrushSolid(QColor::fromRgba(m_style.sectionFill));
        canvas.polygon(school->fill);
    }
    for (int i = 0; i < objects.lineCount(); ++i)
        drawLine(canvas, objects.line(i), projection, school && school->dashed[size_t(i)]);
    // Auxiliary points go first, so a given or section point at the same place has its ring on
    // top.
    for (int k = 0; k < objects.auxiliaryPointCount(); ++k)
        drawPoint(canvas, objects.auxiliaryPoint(k), projection);
    for (int i = 0; i < objects.pointCount(); ++i)
        drawPoint(canvas, objects.point(i), projection);
    if (!school)
        return;
    // Must be the size the names were measured at (Scene::annotations sets the same one), or the
    // texts would not fit their boxes.
    canvas.setFontPixelSize(m_style.nameSize);
    // Two passes, vertex names and then point names: each group has one pen colour and goes to the
    // canvas in a single call.
    for (const bool ofPoint : {false, true}) {
        std::vector<std::pair<QPointF, QString>> texts;
        for (const Annotations::Name& name : school->names)
            if (name.ofPoint == ofPoint)
                texts.push_back({name.box.topLeft(), name.text});
        canvas.setPenColor(ofPoint ? m_style.pointName : m_style.vertexName);
        canvas.texts(texts);
    }
}

// A construction line keeps the pen's base width; the others set theirs and return the pen to it.
void Renderer::drawLine(Canvas& canvas, const DrawnLine& line, const Projection& projection,
                        bool dashed) const {
    if (dashed) {
        // Emphasis beats the kind here too: a hidden edge that is emphasized fails the first test
        // and takes emphasizedLine, still dashed.
        const Stroke& stroke = line.kind == DrawnLine::Kind::Edge && !line.emphasized ? m_style.hiddenEdge
                               : line.emphasized                                      ? m_style.emphasizedLine
                                                 : m_style.sectionSegment;
        canvas.setPenColor(stroke.colour);
        canvas.setPenWidth(stroke.width);
        canvas.setPenDashed(true);
        drawPiece(canvas, *line.line, projection);
        // No other method here resets the dash, so leaving it on would dash the rings and lines
        // drawn next.
        canvas.setPenDashed(false);
        canvas.setPenWidth(m_style.basePenWidth);
        return;
    }
    // Relies on every other method leaving the pen at basePenWidth. An emphasized construction
    // line goes on to the code below, which sets a width.
    if (line.kind == DrawnLine::Kind::Construction && !line.emphasized) {
        canvas.setPenColor(m_style.constructionLine.colour);
        drawPiece(canvas, *line.line, projection);
        return;
    }
    const Stroke& stroke = line.emphasized                      ? m_style.emphasizedLine
                           : line.kind == DrawnLine::Kind::Edge ? m_style.edge
                                                                : m_style.sectionSegment;
    canvas.setPenColor(stroke.colour);
    canvas.setPenWidth(stroke.width);
    drawPiece(canvas, *line.line, projection);
    canvas.setPenWidth(m_style.basePenWidth);
}

// Takes a position in space and projects it; drawRing expects picture pixels. Emphasis is tested
// before the kind.
void Renderer::drawPoint(Canvas& canvas, const DrawnPoint& point, const Projection& projection) const {
    const Ring& ring = point.emphasized                            ? m_style.emphasizedPoint
                       : point.kind == DrawnPoint::Kind::Given     ? m_style.givenPoint
                       : point.kind == DrawnPoint::Kind::Auxiliary ? m_style.auxiliaryPoint
                                                                   : m_style.sectionPoint;
    drawRing(canvas, projection.toScreen(point.position), ring);
}

// A line is highlighted at the pen's width, a segment at its own.
void Renderer::drawHighlighted(Canvas& canvas, const DrawnLine& line, const Projection& projection) const {
    if (line.line->isSegment())
        canvas.setPenWidth(m_style.highlightedSegmentWidth);
    canvas.setPenColor(m_style.highlight);
    drawPiece(canvas, *line.line, projection);
    canvas.setPenWidth(m_style.basePenWidth);
}

// The centre is rounded before the whole-number radius is applied, so the ring keeps its size
// wherever it falls: centre 10 and radius 3 give 7 to 13.
void Renderer::drawRing(Canvas& canvas, Vector2 at, const Ring& ring) const {
    const int x = roundPixel(at.x);
    const int y = roundPixel(at.y);
    const int r = ring.radius;
    canvas.setPenColor(ring.colour);
    canvas.setPenWidth(ring.width);
    // Hollow, so the lines under the ring stay visible inside it. The brush is left so; drawScene
    // sets a solid one before it fills.
    canvas.setBrushHollow();
    canvas.ellipse(x - r, y - r, x + r, y + r);
    canvas.setPenWidth(m_style.basePenWidth);
}

void Renderer::drawMarker(Canvas& canvas, Vector2 at) const {
    drawRing(canvas, at, m_style.marker);
    const int x = roundPixel(at.x);
    const int y = roundPixel(at.y);
    constexpr int kRayX[4] = {-1, 1, -1, 1};
    constexpr int kRayY[4] = {-1, -1, 1, 1};
    // drawRing has put the width back to the base, so it is set again; the ring's colour is still
    // on the pen and serves the rays.
    canvas.setPenWidth(m_style.marker.width);
    // Four diagonal rays, one per sign pair: k = 1 has signs (1, -1) and runs from (x + from, y -
    // from) to (x + to, y - to).
    for (int k = 0; k < 4; ++k) {
        canvas.moveTo(x + m_style.markerRayFrom * kRayX[k], y + m_style.markerRayFrom * kRayY[k]);
        canvas.lineTo(x + m_style.markerRayTo * kRayX[k], y + m_style.markerRayTo * kRayY[k]);
    }
    canvas.setPenWidth(m_style.basePenWidth);
}

void Renderer::drawRemovedPoint(Canvas& canvas, Vector2 at) const {
    drawRing(canvas, at, m_style.removedPoint);
    const int x = roundPixel(at.x);
    const int y = roundPixel(at.y);
    const int arm = m_style.removedCrossArm;
    // The cross likewise takes its colour from the pen drawRing left, and shares the ring's
    // rounded centre.
    canvas.setPenWidth(m_style.removedPoint.width);
    canvas.moveTo(x - arm, y - arm);
    canvas.lineTo(x + arm, y + arm);
    canvas.moveTo(x + arm, y - arm);
    canvas.lineTo(x - arm, y + arm);
    canvas.setPenWidth(m_style.basePenWidth);
}
