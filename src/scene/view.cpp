// SPDX-License-Identifier: GPL-3.0-or-later
// The parallel projection: axis images and origin, rotation, zoom, shift, reset and resize.
#include "scene/view.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kTickInterval = 50;                     // milliseconds, while a button is held
constexpr double kRotationStep = 0.06981317007977318; // 4 degrees
constexpr double kZoomFactor = 1.1;
// The smaller side of the picture for which the default axes are made (the window's first size); a larger
// picture shows the solid larger in proportion.
constexpr double kDefaultPictureSide = 469;

double smallerSide(const Projection& p) {
    return std::max(1, std::min(p.maxX, p.maxY) + 1);
}
} // namespace

View::View(std::function<void()> aboutToChange, std::function<void()> redraw)
    : m_aboutToChange(std::move(aboutToChange)), m_redraw(std::move(redraw)),
      m_defaultAxes(kindAxes(ViewKind::Turned, 1)) {}

View::~View() = default;

Vector2& View::axis(int i) {
    return i == 0 ? m_projection.axisX : i == 1 ? m_projection.axisY : m_projection.axisZ;
}

void View::resetAxes() {
    m_aboutToChange();
    const double scale = smallerSide(m_projection) / kDefaultPictureSide;
    m_projection.axisX = m_defaultAxes.axisX * scale;
    m_projection.axisY = m_defaultAxes.axisY * scale;
    m_projection.axisZ = m_defaultAxes.axisZ * scale;
    m_zoomLevel = 0;
}

void View::centerOrigin() {
    m_aboutToChange();
    m_projection.origin = {double(m_projection.maxX / 2), double(m_projection.maxY / 2)};
}

void View::resize(int width, int height) {
    const Vector2 oldCentre{m_projection.maxX / 2.0, m_projection.maxY / 2.0};
    const double oldSide = smallerSide(m_projection);
    const bool sized = m_projection.maxX > 0 && m_projection.maxY > 0;
    m_projection.maxX = width - 1;
    m_projection.maxY = height - 1;
    const Vector2 centre{m_projection.maxX / 2.0, m_projection.maxY / 2.0};
    // The first size sets the picture up; later ones scale it, so that the solid keeps its share of it.
    const double factor = sized ? smallerSide(m_projection) / oldSide : 1;
    for (int i = 0; i < 3; ++i)
        axis(i) = axis(i) * factor;
    m_projection.origin = centre + (m_projection.origin - oldCentre) * factor;
}

void View::rotateAxes(int first, int second, double angle) {
    m_aboutToChange();
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    Vector2& a = axis(first);
    Vector2& b = axis(second);
    const Vector2 newFirst = a * c + b * s;
    const Vector2 newSecond = b * c + a * -s;
    a = newFirst;
    b = newSecond;
}

bool View::isAnimating() const {
    return m_timer && m_timer->isActive();
}

void View::startTimer(void (View::*tick)()) {
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(kTickInterval);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this, tick] { (this->*tick)(); });
    m_timer->start();
}

void View::startRotation(Axis axis, int direction) {
    stopZoom(); // a press and its release pair up; this only guards a stray second start
    m_rotationAxis = axis;
    m_rotationDirection = direction;
    startTimer(&View::rotationTick);
    rotationTick();
}

void View::rotationTick() {
    if (m_timer)
        m_timer->stop();
    turnAbout(m_rotationAxis, m_rotationDirection * kRotationStep);
    m_redraw();
    if (m_timer)
        m_timer->start();
}

void View::turnAbout(Axis axis, double angle) {
    switch (axis) {
    case Axis::X:
        rotateAxes(1, 2, angle);
        break;
    case Axis::Y:
        rotateAxes(2, 0, angle);
        break;
    case Axis::Z:
        rotateAxes(0, 1, angle);
        break;
    }
}

// Across the picture the view turns about z (as the Left and Right keys do), down it about x (as Up and
// Down).
void View::dragTurn(int dx, int dy) {
    constexpr double kAnglePerPixel = kRotationStep / 4; // one degree
    if (dx != 0)
        turnAbout(Axis::Z, -dx * kAnglePerPixel);
    if (dy != 0)
        turnAbout(Axis::X, -dy * kAnglePerPixel);
    m_redraw();
}

void View::stopRotation() {
    m_rotationDirection = 0;
    m_timer.reset();
}

void View::startZoom(int direction) {
    stopRotation();
    m_zoomDirection = direction;
    startTimer(&View::zoomTick);
    zoomTick();
}

void View::zoomTick() {
    if (m_timer)
        m_timer->stop();
    if (m_zoomLevel * m_zoomDirection < kZoomLimit) {
        zoomStep(m_zoomDirection);
        m_redraw();
        if (m_timer)
            m_timer->start();
    }
}

bool View::zoomWithinLimit(int direction) {
    if (direction == 0 || m_zoomLevel * direction >= kZoomLimit)
        return false;
    zoomStep(direction);
    m_redraw();
    return true;
}

void View::zoomStep(int direction) {
    m_aboutToChange();
    double factor = 1.0;
    if (direction == 1)
        factor = kZoomFactor;
    if (direction == -1)
        factor = 1.0 / kZoomFactor;
    m_zoomLevel += direction;
    m_projection.axisX = m_projection.axisX * factor;
    m_projection.axisY = m_projection.axisY * factor;
    m_projection.axisZ = m_projection.axisZ * factor;
}

void View::stopZoom() {
    m_zoomDirection = 0;
    m_timer.reset();
}

void View::panTo(int x, int y) {
    m_aboutToChange();
    const Vector2 centre{m_projection.maxX / 2.0, m_projection.maxY / 2.0};
    m_projection.origin = m_projection.origin - (Vector2{double(x), double(y)} - centre);
    m_redraw();
}

ViewState View::viewState() const {
    const Vector2 centre{double(m_projection.maxX / 2), double(m_projection.maxY / 2)};
    return {m_projection.axisX, m_projection.axisY, m_projection.axisZ, m_projection.origin - centre,
            m_zoomLevel};
}

void View::setViewState(const ViewState& view) {
    m_aboutToChange();
    const Vector2 centre{double(m_projection.maxX / 2), double(m_projection.maxY / 2)};
    m_projection.axisX = view.axisX;
    m_projection.axisY = view.axisY;
    m_projection.axisZ = view.axisZ;
    m_projection.origin = centre + view.originFromCentre;
    m_zoomLevel = view.zoomLevel;
}
