// The parallel projection: axis images and origin, rotation, zoom, shift, reset and resize.
#include "scene/scene.h"

#include "platform/picture.h"

#include <QTimer>
#include <cmath>

namespace {
// Default images of the space unit vectors, in pixels.
constexpr Vector2 kDefaultAxisX{0, 7.28286};
constexpr Vector2 kDefaultAxisY{-8, -3};
constexpr Vector2 kDefaultAxisZ{4.8, -5};

constexpr int kTickInterval = 50;               // milliseconds, while a button is held
constexpr double kRotationStep = 0.06981317007977318; // 4 degrees
constexpr double kZoomFactor = 1.1;
} // namespace

// Every change of the view makes the places stale and ends an active tool.
void Scene::viewChanged() {
    m_placesValid = false;
    cancelTool(true);
}

Vector2& Scene::axis(int i) {
    return i == 0 ? m_projection.axisX : i == 1 ? m_projection.axisY : m_projection.axisZ;
}

void Scene::resetAxes() {
    viewChanged();
    m_projection.axisX = kDefaultAxisX;
    m_projection.axisY = kDefaultAxisY;
    m_projection.axisZ = kDefaultAxisZ;
    m_zoomLevel = 0;
}

void Scene::centerOrigin() {
    viewChanged();
    m_projection.origin = {double(m_projection.maxX / 2), double(m_projection.maxY / 2)};
}

void Scene::resizeView() {
    m_placesValid = false;
    m_picture->adoptSize();
    const int oldMaxX = m_projection.maxX;
    const int oldMaxY = m_projection.maxY;
    m_projection.maxX = m_picture->clientWidth() - 1;
    m_projection.maxY = m_picture->clientHeight() - 1;
    m_backBuffer.setSize(m_projection.maxX + 1, m_projection.maxY + 1, m_picture->devicePixelRatio());
    m_projection.origin =
        m_projection.origin + Vector2{(m_projection.maxX - oldMaxX) / 2.0, (m_projection.maxY - oldMaxY) / 2.0};
    cancelTool(true);
    redraw();
}

void Scene::rotateAxes(int first, int second, double angle) {
    viewChanged();
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    Vector2& a = axis(first);
    Vector2& b = axis(second);
    const Vector2 newFirst = a * c + b * s;
    const Vector2 newSecond = b * c + a * -s;
    a = newFirst;
    b = newSecond;
}

bool Scene::isAnimating() const { return m_timer && m_timer->isActive(); }

void Scene::startTimer(void (Scene::*tick)()) {
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(kTickInterval);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this, tick] { (this->*tick)(); });
    m_timer->start();
}

void Scene::startRotation(Axis axis, int direction) {
    stopZoom(); // a press and its release pair up; this only guards a stray second start
    m_rotationAxis = axis;
    m_rotationDirection = direction;
    startTimer(&Scene::rotationTick);
    rotationTick();
}

void Scene::rotationTick() {
    if (m_timer)
        m_timer->stop();
    turnAbout(m_rotationAxis, m_rotationDirection * kRotationStep);
    redraw();
    if (m_timer)
        m_timer->start();
}

void Scene::turnAbout(Axis axis, double angle) {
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

// Across the picture the view turns about z (as the Left and Right keys do), down it about x (as Up and Down).
void Scene::dragTurn(int dx, int dy) {
    constexpr double kAnglePerPixel = kRotationStep / 4; // one degree
    if (dx != 0)
        turnAbout(Axis::Z, -dx * kAnglePerPixel);
    if (dy != 0)
        turnAbout(Axis::X, -dy * kAnglePerPixel);
    redraw();
}

void Scene::stopRotation() {
    m_rotationDirection = 0;
    m_timer.reset();
}

void Scene::startZoom(int direction) {
    stopRotation();
    m_zoomDirection = direction;
    startTimer(&Scene::zoomTick);
    zoomTick();
}

void Scene::zoomTick() {
    if (m_timer)
        m_timer->stop();
    if (m_zoomLevel * m_zoomDirection < kZoomLimit) {
        zoomStep(m_zoomDirection);
        redraw();
        if (m_timer)
            m_timer->start();
    }
}

bool Scene::zoomWithinLimit(int direction) {
    if (direction == 0 || m_zoomLevel * direction >= kZoomLimit)
        return false;
    zoomStep(direction);
    redraw();
    return true;
}

void Scene::zoomStep(int direction) {
    viewChanged();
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

void Scene::stopZoom() {
    m_zoomDirection = 0;
    m_timer.reset();
}

void Scene::panTo(int x, int y) {
    viewChanged();
    const Vector2 centre{m_projection.maxX / 2.0, m_projection.maxY / 2.0};
    m_projection.origin = m_projection.origin - (Vector2{double(x), double(y)} - centre);
    redraw();
}

ViewState Scene::viewState() const {
    const Vector2 centre{double(m_projection.maxX / 2), double(m_projection.maxY / 2)};
    return {m_projection.axisX, m_projection.axisY, m_projection.axisZ, m_projection.origin - centre, m_zoomLevel};
}

void Scene::setViewState(const ViewState& view) {
    viewChanged();
    const Vector2 centre{double(m_projection.maxX / 2), double(m_projection.maxY / 2)};
    m_projection.axisX = view.axisX;
    m_projection.axisY = view.axisY;
    m_projection.axisZ = view.axisZ;
    m_projection.origin = centre + view.originFromCentre;
    m_zoomLevel = view.zoomLevel;
}
