// A point in space, drawn as a small circle: blue for a given point, red for a section point.
#pragma once

#include "geometry/scene_object.h"
#include "geometry/vector.h"

class Point : public SceneObject {
public:
    enum class Kind { Given, Section };

    Point(Vector3 position, Kind kind) : m_position(position), m_kind(kind) {}

    void project(const Projection& projection) override;
    void draw(Canvas& canvas) const override;
    void drawHighlighted(Canvas& canvas) const override;
    void drawEmphasized(Canvas& canvas, const QColor& colour) const override;

    Vector3 position() const { return m_position; }
    Vector2 screen() const { return m_screen; } // pixels, as of the latest project()
    Kind kind() const { return m_kind; }

private:
    Vector3 m_position;
    Vector2 m_screen;
    Kind m_kind;
};
