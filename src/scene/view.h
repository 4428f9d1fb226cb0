// SPDX-License-Identifier: GPL-3.0-or-later
// The view: the parallel projection of space into the picture, turned and zoomed by steps or, while a button
// is held, by the ticks of a timer.
#pragma once

#include "geometry/axis.h"
#include "geometry/default_view.h"
#include "geometry/projection.h"
#include "scene/view_state.h"

#include <functional>
#include <memory>

class QTimer;

class View {
  public:
    // aboutToChange: called before every change of the projection (the places go stale, a tool ends);
    // redraw: called after a change that shows at once (a tick, a step of a held button, a drag, a shift).
    View(std::function<void()> aboutToChange, std::function<void()> redraw);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    const Projection& projection() const { return m_projection; }
    Vector2 toScreen(Vector3 p) const { return m_projection.toScreen(p); }

    // The default axes: the size and turn NORM gives.
    void resetAxes();
    // The axes resetAxes() gives from now on (their origin is not used); the program's turned view of its
    // cube until set.
    void setDefaultAxes(const Projection& axes) { m_defaultAxes = axes; }
    void centerOrigin();
    // The picture is now width × height pixels: its centre keeps its place in space. Calls nothing back.
    void resize(int width, int height);
    // Turns the images of two axes by angle (radians) in their plane.
    void rotateAxes(int first, int second, double angle);
    // Turns about a space axis (0, 1, 2: x, y, z) as the rotate buttons do, direction +1 by a positive angle.
    void turnAbout(Axis axis, double angle);
    // The view turned by a drag of the middle button (picture pixels), and redrawn.
    void dragTurn(int dx, int dy);
    void startRotation(Axis axis, int direction);
    void rotationTick();
    void stopRotation();
    void startZoom(int direction);
    void zoomTick();
    void zoomStep(int direction);
    // One tick of a held zoom button (a notch of the wheel): a step and a redraw unless at the limit.
    bool zoomWithinLimit(int direction);
    void stopZoom();
    void panTo(int x, int y);
    int zoomLevel() const { return m_zoomLevel; }
    ViewState viewState() const;
    void setViewState(const ViewState& view);
    // The repeating turn or zoom while a button is held.
    bool isAnimating() const;

  private:
    void startTimer(void (View::*tick)());
    Vector2& axis(int i);

    std::function<void()> m_aboutToChange;
    std::function<void()> m_redraw;
    Projection m_projection;
    std::unique_ptr<QTimer> m_timer;
    Axis m_rotationAxis = Axis::X;
    int m_rotationDirection = 0;
    int m_zoomLevel = 0;
    Projection m_defaultAxes;
    int m_zoomDirection = 0;
};
