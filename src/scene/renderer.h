// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the scene's objects and the tools' marks on a canvas with a style: the only drawing code of the
// scene.
#pragma once

#include "geometry/projection.h"
#include "geometry/vector.h"
#include "scene/style.h"

class Canvas;
class DrawnObjects;
struct Annotations;
struct DrawnLine;
struct DrawnPoint;

class Renderer {
  public:
    explicit constexpr Renderer(const Style& style = kStyle) : m_style(style) {}

    // The background over the whole picture, then every object in the drawing order; with the school's
    // drawing, the section's fill under the lines, dashed lines where it says, and the names over everything.
    void drawScene(Canvas& canvas, const DrawnObjects& objects, const Projection& projection,
                   const Annotations* school = nullptr) const;
    void drawLine(Canvas& canvas, const DrawnLine& line, const Projection& projection,
                  bool dashed = false) const;
    void drawPoint(Canvas& canvas, const DrawnPoint& point, const Projection& projection) const;

    // The marks of the tools and of the preview, in picture pixels.
    void drawHighlighted(Canvas& canvas, const DrawnLine& line, const Projection& projection) const;
    void drawMarker(Canvas& canvas, Vector2 at) const;
    void drawRing(Canvas& canvas, Vector2 at, const Ring& ring) const;
    // A ring with a cross over it: the given point a click would remove.
    void drawRemovedPoint(Canvas& canvas, Vector2 at) const;

    const Style& style() const { return m_style; }

  private:
    const Style& m_style;
};
