// The root of everything the scene draws: it projects itself and draws on a canvas.
#pragma once

class Canvas;
class QColor;
struct Projection;

class SceneObject {
public:
    SceneObject() = default;
    virtual ~SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    virtual void project(const Projection& projection) = 0;
    // Both draw the image of the latest project().
    virtual void draw(Canvas& canvas) const = 0;
    virtual void drawHighlighted(Canvas& canvas) const = 0;
    // Drawn as usual but in the given colour, two pixels wide: what a replayed step added.
    virtual void drawEmphasized(Canvas& canvas, const QColor& colour) const = 0;
};
